# entries.sh: every exported kernel entry of syscalls/entries.list is declared by the public
# headers and reachable by a client, at its own address in the table of 8-byte entries.
top=$(cd "$(dirname "$0")/../.." && pwd)
list=$top/syscalls/entries.list
include=$(dirname "$EMBER_CC")/../sysroot/include
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

names=$(awk '!/^[ \t]*(#|$)/ && $1 !~ /^sys_/ { print $1 }' "$list")
[ -n "$names" ] || { echo "no entries in $list"; exit 1; }
{
	(cd "$include" && find . -name '*.h' ! -path './bits/*' | sed 's|^\./||' | sort) |
		sed 's/.*/#include <&>/'
	echo '#include "check.h"'
	echo "#define ALL_ENTRIES $(awk '!/^[ \t]*(#|$)/' "$list" | wc -l)"
	echo 'typedef void (*entry)(void);'
	echo 'static const entry entries[] = {'
	for n in $names; do echo "	(entry)&$n,"; done
	echo '};'
	echo 'static const char *const names[] = {'
	for n in $names; do echo "	\"$n\","; done
	echo '};'
	cat <<'END'
int main(void)
{
	unsigned n = sizeof entries / sizeof entries[0];
	for (unsigned i = 0; i < n; i++) {
		unsigned long here = (unsigned long)entries[i];
		/* In table order, each a whole number of 8-byte entries after the one before. */
		int ok = here != 0 && (i == 0 || (here > (unsigned long)entries[i - 1] &&
		                                  (here - (unsigned long)entries[i - 1]) % 8 == 0));
		if (!CHECK(ok)) {
			check_put("    entry ");
			check_put(names[i]);
			check_put("\n");
		}
	}
	CHECK((unsigned long)entries[n - 1] - (unsigned long)entries[0] < 8 * ALL_ENTRIES);
	return check_done();
}
END
} > "$tmp/entries.c"

"$EMBER_CC" -std=gnu11 -Wall -Werror -Wno-unused-function -I"$top/tests" -o "$tmp/entries" "$tmp/entries.c" ||
	{ echo "a client taking the address of every exported entry does not build"; exit 1; }
$EMBER_RUN "$tmp/entries"
