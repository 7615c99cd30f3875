# smoke.sh NAME PROGRAM: a toolbox (toybox or busybox), built unchanged with ember-cc
# (tests/real/lib/toolbox.sh), runs a handful of its commands in a scratch directory: the
# shell, sed, grep, find, tar, gzip, dd, tr, expr, sort and wc, each against a fixed
# expectation, and its gzip and tar against the machine's own. The whole suites are
# `make toolbox-tests`.
[ -n "$2" ] && [ -f "$2" ] || { echo "$1 did not build (make toolboxes builds it)"; exit 1; }
command -v gzip >/dev/null || { echo "gzip is missing (sh tools/setup.sh installs it)"; exit 1; }
program=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1

fail=0
# check NAME EXPECTED INPUT COMMAND...: the command's output and status, given INPUT.
check() {
	name=$1 want=$2 input=$3
	shift 3
	out=$(printf '%b' "$input" | $EMBER_RUN "$program" "$@" 2>&1; echo "status $?")
	if [ "$out" = "$(printf '%b' "$want")" ]; then
		echo "ok $name"
	else
		printf 'FAIL %s: %s\n--- wanted\n%b\n--- got\n%s\n' "$name" "$*" "$want" "$out"
		fail=1
	fi
}

check sh '6 main\nstatus 3' '' sh -c 'x=0; for i in 1 2 3; do x=$((x + i)); done; p=/a/main; echo $x ${p##*/}; exit 3'
check sh-pipe 'B\nstatus 0' '' sh -c 'echo abc | cut -c2 | tr b B'
check sed '1a\n2b\nstatus 0' 'a1\nb2\n' sed -n 's/\([a-z]\)\([0-9]\)/\2\1/p'
check grep 'bar\nbaz\nstatus 0' 'foo\nbar\nbaz\n' grep -E '^ba[rz]$'
check grep-none 'status 1' 'foo\n' grep -q bar
check tr 'HELLO\nstatus 0' 'hello\n' tr a-z A-Z
check expr '42\nstatus 0' '' expr 6 '*' 7
check sort-wc '3\nstatus 0' 'b\na\nb\nc\n' sh -c 'sort -u | wc -l'
check dd '0123status 0' '0123456789\n' dd bs=4 count=1 status=none
mkdir -p tree/sub && echo one > tree/a.txt && echo two > tree/sub/b.txt && echo x > tree/c.dat
check find 'tree/a.txt\ntree/sub/b.txt\nstatus 0' '' sh -c 'find tree -name "*.txt" | sort'

# gzip and gunzip both ways against the machine's gzip, and a tar round trip through both.
seq 1 2000 > lines
$EMBER_RUN "$program" gzip -c lines > lines.gz && gzip -dc lines.gz | cmp -s - lines &&
	gzip -c lines | $EMBER_RUN "$program" gunzip -c | cmp -s - lines &&
	echo "ok gzip" || { echo "FAIL gzip: the round trips differ"; fail=1; }
# (Extraction by the toolbox is left to its suite: under qemu-arm -L toybox's path resolution
# opens "/" as the sysroot.)
$EMBER_RUN "$program" tar -czf tree.tgz tree && mkdir out && tar -xzf tree.tgz -C out &&
	diff -r tree out/tree && tar -czf host.tgz tree &&
	[ "$($EMBER_RUN "$program" tar -tzf host.tgz | sort)" = "$(tar -tzf host.tgz | sort)" ] &&
	echo "ok tar" || { echo "FAIL tar: the archives do not agree"; fail=1; }
exit $fail
