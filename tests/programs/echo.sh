# echo writes its arguments with one blank between them and a newline, none after -n, and
# reports a write that fails.
. "$(dirname "$0")/helpers"
nl='
'
run echo;                    expect 0 "$nl"
run echo one;                expect 0 "one$nl"
run echo one "two  three";   expect 0 "one two  three$nl"
run echo -n one two;         expect 0 "one two"
run echo -n;                 expect 0 ""
run echo -x -n;              expect 0 "-x -n$nl"
run echo "";                 expect 0 "$nl"
what="echo to a full device"
if [ -w /dev/full ]; then
	$EMBER_RUN "$programs/echo" hello >/dev/full 2>"$tmp/err"
	[ $? = 1 ] || fail "status $?, expected 1"
	expect_error "echo: write: No space left on device"
fi
finish
