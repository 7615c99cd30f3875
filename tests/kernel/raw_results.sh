# raw_results.sh BINARY: the answers of times and fcntl(F_GETOWN) that the client printed are
# the kernel's, as the call trace shows them.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_RUN -strace -D "$tmp/trace" "$1" >"$tmp/out" </dev/null || { echo "client failed"; exit 1; }
fail=0
# same NAME CALL: the client's NAME= line equals the result of the first CALL line in the trace.
same() {
	want=$(grep -m1 -E "^[0-9]+ $2" "$tmp/trace" | sed -n 's/.* = \(-*[0-9]*\)$/\1/p')
	got=$(sed -n "s/^$1=//p" "$tmp/out")
	[ -n "$want" ] && [ "$got" = "$want" ] || { echo "$1: printed '$got', kernel answered '$want'"; fail=1; }
}
same times 'times\(0,'
same owner 'fcntl64\([0-9]+,F_GETOWN\)'
[ $fail = 0 ] || cat "$tmp/trace"
exit $fail
