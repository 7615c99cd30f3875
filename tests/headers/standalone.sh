# Every public header compiles on its own, twice included, as C (gnu11) and as C++, without
# warnings; and a C and a C++ translation unit that include them all link together, also with
# the checked forms of every _FORTIFY_SOURCE level.
root=$(dirname "$EMBER_CC")/../sysroot/include
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cd "$root" || exit 1
headers=$(find . -name '*.h' ! -path './bits/*' | sed 's|^\./||' | sort)
fail=0
for h in $headers; do
	printf '#include <%s>\n#include <%s>\n' "$h" "$h" > "$tmp/one.c"
	cp "$tmp/one.c" "$tmp/one.cpp"
	"$EMBER_CC" -std=gnu11 -Wall -Wextra -Werror -c -o "$tmp/c.o" "$tmp/one.c" || { echo "C: $h"; fail=1; }
	"$EMBER_CC" -std=c++17 -Wall -Wextra -Werror -c -o "$tmp/cpp.o" "$tmp/one.cpp" || { echo "C++: $h"; fail=1; }
done
for h in $headers; do printf '#include <%s>\n' "$h"; done > "$tmp/all.h"
printf '#include "all.h"\nint from_c(void) { return 1; }\n' > "$tmp/a.c"
printf '#include "all.h"\nextern "C" int from_c(void);\nint main() { return from_c() - 1; }\n' > "$tmp/b.cpp"
"$EMBER_CC" -Wall -Werror -c -o "$tmp/a.o" "$tmp/a.c" &&
	"$EMBER_CC" -Wall -Werror -c -o "$tmp/b.o" "$tmp/b.cpp" &&
	"$EMBER_CC" -o "$tmp/ab" "$tmp/a.o" "$tmp/b.o" || { echo "C and C++ together"; fail=1; }
for level in 1 2 3; do
	for std in gnu11 c99; do
		"$EMBER_CC" -std=$std -O2 -D_FORTIFY_SOURCE=$level -Wall -Wextra -Werror -c -o "$tmp/a.o" "$tmp/a.c" ||
			{ echo "C ($std) at _FORTIFY_SOURCE=$level"; fail=1; }
	done
	"$EMBER_CC" -O2 -D_FORTIFY_SOURCE=$level -Wall -Wextra -Werror -c -o "$tmp/b.o" "$tmp/b.cpp" &&
		"$EMBER_CC" -o "$tmp/ab$level" "$tmp/a.o" "$tmp/b.o" || { echo "C++ at _FORTIFY_SOURCE=$level"; fail=1; }
done
[ $fail = 0 ] && $EMBER_RUN "$tmp/ab"
