# sash.sh SASH: sash, built with ember-cc from its original tarball, runs its built-in commands
# on files in a scratch directory: -mkdir, -ls, -cp, -mv, -rm, -rmdir, -grep, -find, -cmp,
# -gzip and -gunzip. What they print, and what they leave on disk (looked at with the
# machine's own tools), must be what is written here; -gzip's files must be what the machine's
# gzip takes back, and -gunzip must take back what the machine's gzip writes.
[ -n "$1" ] && [ -f "$1" ] || { echo "sash did not build (make real builds it)"; exit 1; }
command -v gzip >/dev/null || { echo "gzip is missing (sh tools/setup.sh installs it)"; exit 1; }
sash=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
umask 022

fail=0
# check NAME EXPECTED COMMAND: runs one sash command; its output (sorted when NAME starts with
# "sorted") and exit status must be as expected.
check() {
	name=$1 want=$2
	out=$($EMBER_RUN "$sash" -c "$3" 2>&1; echo "status $?")
	case $name in sorted*) out=$(printf '%s\n' "$out" | sort) ;; esac
	if [ "$out" = "$want" ]; then
		echo "ok $name"
	else
		printf 'FAIL %s: %s\n--- wanted\n%s\n--- got\n%s\n' "$name" "$3" "$want" "$out"
		fail=1
	fi
}
# state NAME: the shell test that follows must hold.
state() {
	name=$1; shift
	if "$@"; then echo "ok $name"; else echo "FAIL $name: $*"; fail=1; fi
}

printf 'alpha\nbeta gamma\nAlpha three\nno match here\n' > words
awk 'BEGIN { for (i = 0; i < 3000; i++) printf "line %d of the big file, %d\n", i, i * 7919 % 1000 }' > big
cp big big.orig

check mkdir "status 0" "-mkdir d1 d2 d1/sub"
state mkdir-made test -d d1 -a -d d2 -a -d d1/sub
check ls ".
..
big
big.orig
d1
d2
words
status 0" "-ls"
check ls-F "./
../
big
big.orig
d1/
d2/
words
status 0" "-ls -F"
check ls-dir ".
..
sub
status 0" "-ls d1"
check cp "status 0" "-cp words d1/copy"
state cp-same cmp -s words d1/copy
check cp-into "status 0" "-cp words big d2"
state cp-into-same sh -c 'cmp -s words d2/words && cmp -s big d2/big'
check mv "status 0" "-mv d1/copy d1/sub/moved"
state mv-moved sh -c '[ ! -e d1/copy ] && cmp -s words d1/sub/moved'
out=$($EMBER_RUN "$sash" -c "-ls -l d1/sub/moved" 2>&1)
case $out in
"-rw-r--r--  1 "*" 43 "*" moved") echo "ok ls-l" ;;
*) echo "FAIL ls-l: $out"; fail=1 ;;
esac
check grep "alpha
status 0" "-grep alpha words"
check grep-i "words: alpha
words: Alpha three
d1/sub/moved: alpha
d1/sub/moved: Alpha three
status 0" "-grep -i alpha words d1/sub/moved"
check sorted-find ".
./big
./big.orig
./d1
./d1/sub
./d1/sub/moved
./d2
./d2/big
./d2/words
./words
status 0" "-find ."
check sorted-find-name "./d2/words
./words
status 0" "-find . -name *o*d*"
check sorted-find-type ".
./d1
./d1/sub
./d2
status 0" "-find . -type d"
check cmp-same "Files are identical
status 0" "-cmp words d2/words"
check rm "status 0" "-rm d2/words d2/big"
state rm-removed sh -c '[ ! -e d2/words ] && [ ! -e d2/big ]'
check rmdir "status 0" "-rmdir d2"
state rmdir-removed test ! -e d2

# -gzip replaces the file by FILE.gz; the machine's gzip reads it back.
check gzip "status 0" "-gzip big"
state gzip-replaced sh -c '[ ! -e big ] && [ -s big.gz ] && [ $(wc -c < big.gz) -lt $(wc -c < big.orig) ]'
state gzip-read-by-gzip sh -c 'gzip -dc < big.gz | cmp -s - big.orig'
check gunzip "status 0" "-gunzip big.gz"
state gunzip-round-trip sh -c '[ ! -e big.gz ] && cmp -s big big.orig'
gzip -9c < words > host.gz
check gunzip-host "status 0" "-gunzip host.gz -o fromhost"
state gunzip-host-same cmp -s fromhost words
exit $fail
