# socket_timeouts.sh BINARY: the timeout options reach the kernel first as its 64-bit-time
# options (66 and 67) with their 16-byte record; only a kernel that does not know them
# (ENOPROTOOPT, as older kernels and the emulator) is asked for the 32-bit forms (20, 21).
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_RUN -strace -D "$tmp/trace" "$1" </dev/null || { echo "client failed"; cat "$tmp/trace"; exit 1; }
grep -E '^[0-9]+ setsockopt\([0-9]+,1,(20|21|66|67),' "$tmp/trace" > "$tmp/set"
fail=0
first=$(head -n 1 "$tmp/set")
echo "$first" | grep -qE 'setsockopt\([0-9]+,1,66,[0-9]+,16,' || { echo "first: $first"; fail=1; }
# Each older call follows a refusal of the newer one.
prev=
while read -r line; do
	case $line in
	*",1,20,"*|*",1,21,"*)
		echo "$prev" | grep -q 'errno=92' || { echo "older option without a refusal: $line"; fail=1; } ;;
	esac
	prev=$line
done < "$tmp/set"
[ $fail = 0 ] || cat "$tmp/set"
exit $fail
