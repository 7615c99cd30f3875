# ember-cc builds a client whose interpreter is the current image build, and ember-run runs it
# with its arguments and passes its exit status through; a main in ARM code is entered as such.
top=$(cd ../.. && pwd)
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cat > "$tmp/status.c" <<'C'
#include <stdlib.h>
int main(int argc, char **argv) { return argc > 1 ? atoi(argv[argc - 1]) : 99; }
C
"$top/build/bin/ember-cc" -c -o "$tmp/status.o" "$tmp/status.c" &&
	"$top/build/bin/ember-cc" -o "$tmp/status" "$tmp/status.o" || exit 1
interp=$(arm-linux-gnueabihf-readelf -l "$tmp/status" | sed -n 's/.*interpreter: \(.*\)]/\1/p')
[ "$interp" = "$(cat "$top/build/sysroot/lib/ember.interp")" ] || { echo "interpreter '$interp'"; exit 1; }
"$top/build/bin/ember-cc" -marm -o "$tmp/status-arm" "$tmp/status.c" || exit 1
for n in 0 1 42 255; do
	for prog in status status-arm; do
		"$top/build/bin/ember-run" "$tmp/$prog" x "$n"
		status=$?
		[ $status = "$n" ] || { echo "$prog: status $status, want $n"; exit 1; }
	done
done
