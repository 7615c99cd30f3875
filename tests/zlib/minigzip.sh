# minigzip.sh: zlib's own minigzip from the source package, built unchanged as a client, round-
# trips files byte for byte (empty, one byte, 100 KB of text, 1 MB of random bytes); the
# machine's gzip takes what it writes, and it takes what the machine's gzip writes.
src=${EMBER_CACHE:-$HOME/.cache/ember}/zlib/source
[ -f "$src/test/minigzip.c" ] || { echo "no zlib source in $src (make fetches it)"; exit 1; }
command -v gzip >/dev/null || { echo "gzip is missing (sh tools/setup.sh installs it)"; exit 1; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_CC -O2 -w -o "$tmp/minigzip" "$src/test/minigzip.c" || exit 1
cd "$tmp" || exit 1
mkdir in
: > in/empty
printf x > in/one
awk 'BEGIN { for (i = 0; i < 2000; i++)
	printf "line %d: the quick brown fox jumps over the lazy dog, %d\n", i, i * 7919 % 1000 }' |
	head -c 102400 > in/text
head -c 1048576 /dev/urandom > in/random
[ "$(wc -c < in/text)" = 102400 ] && [ "$(wc -c < in/random)" = 1048576 ] || exit 1

fail=0
for f in empty one text random; do
	# minigzip FILE writes FILE.gz and removes FILE; -d reverses it.
	cp in/$f $f
	$EMBER_RUN ./minigzip $f && [ -f $f.gz ] && [ ! -e $f ] ||
		{ echo "$f: minigzip did not compress"; fail=1; continue; }
	gzip -dc < $f.gz | cmp -s - in/$f || { echo "$f: gzip -d does not give it back"; fail=1; }
	$EMBER_RUN ./minigzip -d $f.gz && cmp -s $f in/$f ||
		{ echo "$f: minigzip -d does not give it back"; fail=1; }
	# Through the standard streams, at the fastest level, from the machine's gzip.
	$EMBER_RUN ./minigzip -1 < in/$f > $f.1.gz && gzip -dc < $f.1.gz | cmp -s - in/$f ||
		{ echo "$f: minigzip -1 as a filter"; fail=1; }
	gzip -9c < in/$f > $f.gzip.gz && $EMBER_RUN ./minigzip -d < $f.gzip.gz | cmp -s - in/$f ||
		{ echo "$f: minigzip -d of gzip's output"; fail=1; }
	rm -f $f $f.gz $f.1.gz $f.gzip.gz
done
# The random bytes do not shrink, the text does.
$EMBER_RUN ./minigzip < in/text > text.gz && [ "$(wc -c < text.gz)" -lt 51200 ] ||
	{ echo "text did not shrink"; fail=1; }
exit $fail
