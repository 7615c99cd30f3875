# gzrecover.sh GZRECOVER: gzrt's gzrecover, built with ember-cc from its original tarball,
# gives back the whole of an undamaged gzip file, and from one we damage on purpose in the
# middle of its compressed data it recovers a part that begins with the original's bytes: as
# many of them as the machine's gzip can read before it stops at the damage, less at most one
# 64 KB buffer of output (a program may keep back what it decoded last before an error).
# (gzrecover goes on decoding after the end of the compressed data, so what it writes may end
# in a byte or two taken from the trailer; it does the same built with other libraries.)
[ -n "$1" ] && [ -f "$1" ] || { echo "gzrecover did not build (make real builds it)"; exit 1; }
command -v gzip >/dev/null || { echo "gzip is missing (sh tools/setup.sh installs it)"; exit 1; }
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1

# Lines of pseudo-random numbers: many deflate blocks, about 800 KB compressed.
awk 'BEGIN { srand(7); for (i = 0; i < 40000; i++) { printf "record %d:", i
	for (j = 0; j < 6; j++) printf " %x", int(rand() * 65536); printf "\n" } }' > orig
gzip -9c < orig > good.gz
size=$(wc -c < good.gz)
[ "$size" -gt 100000 ] || { echo "the fixture did not come out as expected"; exit 1; }

# same_prefix A B: how many leading bytes A and B have in common.
same_prefix() {
	cmp "$1" "$2" 2>&1 | sed -n -e 's/.* differ: byte \([0-9]*\),.*/\1 - 1/p' \
		-e 's/.*EOF on [^ ]* after byte \([0-9]*\).*/\1/p' -e 's/.*EOF on [^ ]* which is empty.*/0/p' |
		{ read -r e && echo $(($e)); }
}

fail=0
total=$(wc -c < orig)
$EMBER_RUN "$tool" -o whole good.gz || { echo "gzrecover failed on an undamaged file"; fail=1; }
[ "$(same_prefix whole orig)" = "$total" ] && [ "$(wc -c < whole)" -le $((total + 8)) ] &&
	echo "ok an undamaged file comes back whole" ||
	{ echo "FAIL the undamaged file did not come back whole"; fail=1; }

# Sixteen bytes of 0xff halfway through the compressed data.
cp good.gz bad.gz
printf '\377\377\377\377\377\377\377\377\377\377\377\377\377\377\377\377' |
	dd of=bad.gz bs=1 seek=$((size / 2)) conv=notrunc 2>/dev/null
gzip -dc < bad.gz > readable 2>/dev/null && { echo "the damage went unnoticed by gzip"; exit 1; }
readable=$(wc -c < readable)
[ "$readable" -gt 0 ] && [ "$(same_prefix readable orig)" = "$readable" ] ||
	{ echo "gzip's readable part is not a prefix of the original"; exit 1; }

$EMBER_RUN "$tool" -o recovered bad.gz || { echo "gzrecover failed on the damaged file"; fail=1; }
[ -f recovered ] || { echo "FAIL no recovered file"; exit 1; }
kept=$(same_prefix recovered orig)
echo "original $total bytes; gzip reads $readable before the damage; gzrecover's output begins with $kept of them"
if [ "$kept" -ge $((readable - 65536)) ] && [ "$kept" -lt "$total" ] && [ $((kept * 10)) -gt $((total * 4)) ]; then
	echo "ok the recovered part matches the original's prefix"
else
	echo "FAIL the recovered part does not match enough of the original's prefix"; fail=1
fi
exit $fail
