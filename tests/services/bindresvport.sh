# bindresvport.sh BINARY: runs the client in a network namespace of its own, so that no
# other process holds a port of the ring, and counts its bind calls by step.
bin=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
private=
for way in "unshare -n" "unshare -rn"; do
	if $way true 2>/dev/null; then
		private=$way
		break
	fi
done
if [ -z "$private" ]; then
	echo "SKIP: no private network namespace can be made here (needs unshare and privilege)"
	exit 0
fi
$private $EMBER_RUN -strace "$bin" 2>"$tmp/trace" || {
	grep -v '^[0-9]* ' "$tmp/trace"
	echo "client failed"
	exit 1
}

fail=0
section() {
	sed -n "/ close(-100$1) /,/ close(-100$(($1 + 1))) /p" "$tmp/trace"
}
count() {
	got=$(section "$1" | grep -c ' bind(')
	[ "$got" = "$2" ] || { echo "step $1: $got bind calls, want $2"; fail=1; }
}
count 1 0
count 2 1
# The first socket finds the ring's port free (the wildcard socket is closed); each
# later one tries the port just bound, then the next.
count 3 511
count 4 256
count 5 256
count 6 102
[ $fail = 0 ] || grep ' bind(' "$tmp/trace" | head -20 | sed 's/^/    trace: /'
exit $fail
