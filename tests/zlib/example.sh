# example.sh: zlib's own example program from the source package, built unchanged as a client,
# passes every check it makes (it exits non-zero and prints "error" on the first that fails).
src=${EMBER_CACHE:-$HOME/.cache/ember}/zlib/source
[ -f "$src/test/example.c" ] || { echo "no zlib source in $src (make fetches it)"; exit 1; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_CC -O2 -w -o "$tmp/example" "$src/test/example.c" || exit 1
out=$(cd "$tmp" && $EMBER_RUN ./example "$tmp/foo.gz" 2>&1)
status=$?
echo "$out"
[ $status = 0 ] || { echo "example exited with $status"; exit 1; }
case $out in *error*|*warning*) exit 1 ;; esac
# The version the library reports is the one of the source package it was built from.
want=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$src/zlib.h")
for line in "zlib version $want = " "uncompress(): hello, hello!" "gzread(): hello, hello!" \
	"gzgets() after gzseek:  hello!" "inflate(): hello, hello!" "large_inflate(): OK" \
	"after inflateSync(): hello, hello!" "inflate with dictionary: hello, hello!"; do
	case $out in *"$line"*) ;; *) echo "missing: $line"; exit 1 ;; esac
done
