# ls lists a directory sorted by byte value without the dot names (all of them with -a), names
# other files as given, shows type, mode, links, owner, group, size and link target with -l,
# and reports a missing path with status 1 while listing the rest.
. "$(dirname "$0")/helpers"
d=$tmp/d
mkdir -p "$d/dir" "$d/other"
printf 'hello' > "$d/a"
: > "$d/b"; : > "$d/B"; : > "$d/.hidden"; : > "$d/other/x"
chmod 640 "$d/a"
chmod 4755 "$d/b"
ln -s a "$d/link"
u=$(id -u) g=$(id -g)

run ls "$d";           expect 0 "B
a
b
dir
link
other
"
run ls -a "$d";        expect 0 ".
..
.hidden
B
a
b
dir
link
other
"
run ls -l "$d/a";      expect 0 "$(printf '%s %3u %5u %5u %8u %s' -rw-r----- 1 "$u" "$g" 5 "$d/a")
"
run ls -l "$d/link";   expect 0 "$(printf '%s %3u %5u %5u %8u %s' lrwxrwxrwx 1 "$u" "$g" 1 "$d/link -> a")
"
run ls -la "$d";
grep -qx -- "$(printf '%s %3u %5u %5u %8u %s' -rwsr-xr-x 1 "$u" "$g" 0 b)" "$tmp/out" || fail "no set-user-id line for b"
grep -q '^drwx' "$tmp/out" || fail "no directory lines"
[ "$(wc -l < "$tmp/out")" = 9 ] || fail "$(wc -l < "$tmp/out") lines, expected 9"
run ls "$d/other" "$d/missing" "$d/dir"; expect 1 "$d/other:
x

$d/dir:
"
expect_error "ls: $d/missing: No such file or directory"
# In a directory whose path is near the limit, an entry whose path does not fit is an error of
# its own; it is never shown with the status of the file its cut path would name.
long=$(printf '%0200d' 0)
deep=d
while [ ${#deep} -lt 4000 ]; do deep=$deep/$long; done
name=$(printf '%0250d' 0)
mkdir -p "$tmp/$deep"
(
	cd "$tmp/$deep" || exit 1
	printf 'seven\n' > "$name"
	: > "$(printf "%0$((4095 - ${#deep} - 1))d" 0)"
	printf 'x' > short
)
(cd "$tmp" && $EMBER_RUN "$programs/ls" -l "$deep" >"$tmp/out" 2>"$tmp/err"); status=$?
what="ls -l in a directory of ${#deep} bytes"
[ $status = 1 ] || fail "status $status, expected 1"
expect_error "$name: File name too long"
grep -q " 1 short\$" "$tmp/out" || fail "the short name is not listed"
grep -q "$name" "$tmp/out" && fail "the long name is listed: $(grep "$name" "$tmp/out" | cut -c1-50)"
[ "$(wc -l < "$tmp/out")" = 2 ] || fail "$(wc -l < "$tmp/out") lines, expected 2"
run ls -z;             expect 2 ""
expect_error "usage: ls"
finish
