# The status passes through, and the output shows the handler order and the final flush.
# A handler that calls exit(7) hands the rest of the walk, and the status, to that call; a walk
# that starts over instead never ends, hence the time limit.
bin=$1
for case in ":3:main:C3:B3+arg:A:" "again:7:main:C3:again3:B7+arg:A:"; do
	arg=${case%%:*} rest=${case#*:}
	want_status=${rest%%:*} want_out=${rest#*:}
	out=$(timeout 20 $EMBER_RUN "$bin" $arg | head -c 200)
	status=$(timeout 20 $EMBER_RUN "$bin" $arg >/dev/null; echo $?)
	[ "$status" = "$want_status" ] || { echo "${arg:-plain}: exit status $status, want $want_status"; exit 1; }
	[ "$out" = "$want_out" ] || { echo "${arg:-plain}: output '$out', want '$want_out'"; exit 1; }
done
