# raw_results.sh BINARY: the tick count that the client printed is the kernel's answer to
# times, as the call trace shows it.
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
[ $fail = 0 ] || cat "$tmp/trace"
exit $fail
