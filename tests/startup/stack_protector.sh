# A client built with the stack protector links, runs with a guard from the kernel's random
# bytes (different in two runs, low byte zero), and an overrun of a local array ends it by
# SIGABRT with the report on descriptor 2.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_CC -O2 -fstack-protector-all -I.. -o "$tmp/guarded" stack_protector.c || exit 1
first=$($EMBER_RUN "$tmp/guarded") || { echo "the guarded client failed"; exit 1; }
second=$($EMBER_RUN "$tmp/guarded") || exit 1
[ "$first" != "$second" ] || { echo "two runs had the same guard $first"; exit 1; }
$EMBER_RUN "$tmp/guarded" smash >"$tmp/out" 2>"$tmp/err"
status=$?
[ $status = 134 ] || { echo "the overrun ended with status $status, want 134 (SIGABRT)"; exit 1; }
line=$(head -n 1 "$tmp/err")
[ "$line" = "guarded: *** stack smashing detected ***: terminated" ] || { echo "report: '$line'"; exit 1; }
# The report goes out in one write, so processes sharing descriptor 2 cannot split it.
writes=$(qemu-arm -strace -L "$QEMU_LD_PREFIX" "$tmp/guarded" smash 2>&1 >/dev/null | grep -o 'write(2,0x[0-9a-f]*,[0-9]*)')
[ "$(echo "$writes" | sed 's/0x[0-9a-f]*//')" = "write(2,,53)" ] || { echo "the report was not one write: $writes"; exit 1; }
