# make install puts the wrapper, headers, link files and image where a user expects them, and
# the installed ember-cc builds a client that starts from the installed image.
top=$(cd ../.. && pwd)
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
make -s -C "$top" install DESTDIR="$tmp/root" PREFIX=/usr >/dev/null || exit 1
for f in usr/bin/ember-cc usr/bin/ember-run usr/lib/ember/include/stdio.h usr/lib/ember/include/zlib.h \
	usr/lib/ember/include/zconf.h \
	usr/lib/ember/lib/ember.syms usr/lib/ember/lib/ember.exports usr/lib/ember/lib/ember-interp.o; do
	[ -e "$tmp/root/$f" ] || { echo "missing $f"; exit 1; }
done
interp=$(cat "$tmp/root/usr/lib/ember/lib/ember.interp")
[ -x "$tmp/root$interp" ] || { echo "image $interp not installed"; exit 1; }

cat > "$tmp/hi.c" <<'C'
#include <unistd.h>
int main(void) { write(1, "installed\n", 10); return 5; }
C
"$tmp/root/usr/bin/ember-cc" -O2 -o "$tmp/hi" "$tmp/hi.c" || exit 1
out=$(qemu-arm -L "$tmp/root" "$tmp/hi")
status=$?
[ "$out" = installed ] && [ $status = 5 ] || { echo "got '$out' status $status"; exit 1; }
