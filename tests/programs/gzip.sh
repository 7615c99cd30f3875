# gzip and gunzip round trips agree with the host's gzip; bad input (truncated, a wrong check
# sum, not gzip data, a wrong name, an output that exists) fails with status 1, leaves no output
# behind and the input as it was; the input goes only once the output is complete.
. "$(dirname "$0")/helpers"
ln -s "$programs/gzip" "$tmp/gunzip"
seq 1 30000 > "$tmp/orig"
cd "$tmp" || exit 1
same() { cmp -s "$1" "$2" || fail "$1 differs from $2"; }
absent() { for f do [ ! -e "$f" ] || fail "$f was left behind"; done; }

cp orig f; chmod 640 f
run gzip -k f;          expect 0 ""
same f orig
gzip -dc f.gz > host.out && same host.out orig
run gzip f;             expect 1 ""
expect_error "gzip: f.gz: File exists"
same f orig
rm f.gz
run gzip f;             expect 0 ""
absent f
what="gunzip by its name"
$EMBER_RUN -0 gunzip "$programs/gzip" f.gz 2>"$tmp/err" || fail "status $?"
absent f.gz
same f orig
[ "$(stat -c %a f)" = 640 ] || fail "mode $(stat -c %a f), expected 640"

gzip -c orig > host.gz
run gzip -d -c host.gz; expect 0 "$(cat orig)
"
same host.gz host.gz
cp orig in
run gzip
[ $status = 0 ] || fail "status $status"
gzip -dc < out > filtered && same filtered orig
rm in
: > empty
run gzip -k empty;      expect 0 ""
run gzip -c -d empty.gz; expect 0 ""

head -c 3000 host.gz > cut.gz
run gzip -d cut.gz;     expect 1 ""
expect_error "gzip: cut.gz: "
absent cut
size=$(stat -c %s host.gz)
cp host.gz crc.gz
printf '\377' | dd of=crc.gz bs=1 seek=$((size - 8)) conv=notrunc 2>/dev/null
cp crc.gz crc.copy
run gzip -d crc.gz;     expect 1 ""
absent crc
same crc.gz crc.copy
echo plain > plain.gz
run gzip -d plain.gz;   expect 1 ""
expect_error "not in gzip format"
absent plain
: > void.gz
run gzip -d void.gz;    expect 1 ""
expect_error "not in gzip format"
absent void
echo plain > in
run gzip -d;            expect 1 ""
expect_error "standard input: not in gzip format"
rm in
run gzip -d orig;       expect 1 ""
expect_error "does not end in .gz"
run gzip -d missing.gz; expect 1 ""
expect_error "missing.gz: No such file or directory"
run gzip -x;            expect 2 ""
expect_error "usage: gzip"
finish
