# The status passes through, and the output shows the handler order and the final flush.
bin=$1
out=$($EMBER_RUN "$bin" | cat)
status=$($EMBER_RUN "$bin" >/dev/null; echo $?)
[ "$status" = 3 ] || { echo "exit status $status, want 3"; exit 1; }
[ "$out" = "main:C3:B3+arg:A:" ] || { echo "output '$out'"; exit 1; }
