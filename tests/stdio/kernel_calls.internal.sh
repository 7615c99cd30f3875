#!/bin/sh
# kernel_calls.internal.sh BINARY: runs each case of the client under the tracer and checks
# the kernel calls the streams made on its behalf.
bin=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() { echo "FAIL $case: $*"; failures=$((failures + 1)); }

# run CASE: traces the client; its stdout lands in $tmp/out, the trace in $tmp/trace.
run() {
	case=$1
	rm -f "$tmp/file" "$tmp/trace"
	$EMBER_RUN -strace -D "$tmp/trace" "$bin" "$case" "$tmp/file" >"$tmp/out" </dev/null
	status=$?
	[ $status -eq 0 ] || fail "exit status $status"
}

# value NAME: a number the client reported, in decimal.
value() { echo $(( $(sed -n "s/^$1=//p" "$tmp/out") )); }

# calls NAME FD: every call NAME on descriptor FD, one per line as "ARGUMENTS = RESULT".
calls() { sed -n -E "s/^[0-9]+ $1\(($2,.*)\) = (.*)$/\1 = \2/p" "$tmp/trace"; }

# expect_calls NAME FD PATTERN...: the calls match the extended patterns, one each, in order.
expect_calls() {
	name=$1 fd=$2
	shift 2
	calls "$name" "$fd" > "$tmp/calls"
	[ "$(wc -l < "$tmp/calls")" -eq $# ] || { fail "$name on $fd: want $# calls, got:"; cat "$tmp/calls"; return; }
	n=1
	for pattern do
		sed -n "${n}p" "$tmp/calls" | grep -qxE "$pattern" || fail "$name call $n: got $(sed -n "${n}p" "$tmp/calls"), want $pattern"
		n=$((n + 1))
	done
}

# A line-buffered stream writes up to the last newline at once and keeps the rest.
run line
fd=$(value fd)
expect_calls write "$fd" "$fd,0x[0-9a-f]+,4 = 4"

# A request of a whole buffer or more goes out in one write from the caller's memory ...
run big
fd=$(value fd)
expect_calls write "$fd" "$fd,$(sed -n 's/^source=//p' "$tmp/out"),20000 = 20000"

# ... after whatever was pending.
run big_pending
fd=$(value fd)
expect_calls write "$fd" "$fd,0x[0-9a-f]+,5 = 5" "$fd,$(sed -n 's/^source=//p' "$tmp/out"),16384 = 16384"

# One byte from a fresh stream costs one read of a whole buffer.
run read1
fd=$(value fd)
expect_calls read "$fd" "$fd,0x[0-9a-f]+,16384 = 100"

# Bytes put one at a time: a line-buffered stream writes a line at its newline, an unbuffered
# one each byte at once, a fully buffered one a whole buffer when one more byte comes.
run putc_line
fd=$(value fd)
expect_calls write "$fd" "$fd,0x[0-9a-f]+,3 = 3"
run putc_unbuffered
fd=$(value fd)
expect_calls write "$fd" "$fd,0x[0-9a-f]+,1 = 1" "$fd,0x[0-9a-f]+,1 = 1"
run putc_full
fd=$(value fd)
expect_calls write "$fd" "$fd,0x[0-9a-f]+,16384 = 16384"

# Lines from a fresh stream cost one read of a whole buffer between them.
run gets1
fd=$(value fd)
expect_calls read "$fd" "$fd,0x[0-9a-f]+,16384 = 100"

# stderr is unbuffered and perror formats its line in one piece.
run perror
length=$(value length)
expect_calls write 2 "2,0x[0-9a-f]+,$length = $length"
run perror_null
length=$(value length)
expect_calls write 2 "2,0x[0-9a-f]+,$length = $length"

# Reading stdin does not flush stdout.
run read_no_flush
expect_calls read 0 "0,0x[0-9a-f]+,16384 = 0"
expect_calls write 1

# Output pending at the end of main is written by exit; abort drops it.
case=print_exit
$EMBER_RUN "$bin" print_exit | cat > "$tmp/out"
[ "$(cat "$tmp/out")" = abc ] || fail "got '$(cat "$tmp/out")'"

# run_abort CASE OUT ERR: the case ends by SIGABRT with exactly OUT on its stdout and ERR on
# its stderr, both files, in one kernel write (stderr is unbuffered). The emulator's own
# report of the signal follows on stderr.
run_abort() {
	case=$1
	$EMBER_RUN -strace -D "$tmp/trace" "$bin" "$case" >"$tmp/out" 2>"$tmp/err" </dev/null
	status=$?
	[ $status -eq 134 ] || fail "exit status $status, want 134 (SIGABRT)"
	printf "$2" > "$tmp/want"
	cmp -s "$tmp/out" "$tmp/want" || fail "stdout: got '$(cat "$tmp/out")'"
	printf "$3" > "$tmp/want"
	length=$(wc -c < "$tmp/want")
	head -c "$length" "$tmp/err" | cmp -s - "$tmp/want" || fail "stderr: got '$(cat "$tmp/err")'"
	if [ "$length" -gt 0 ]; then
		expect_calls write 2 "2,0x[0-9a-f]+,$length = $length"
	else
		expect_calls write 2
	fi
	expect_calls write 1
}
run_abort print_abort '' ''
# A failed assertion is seen whatever standard output is.
run_abort assert_line '' 'Assertion x > 0 failed, file t.c, line 12\n'
run_abort assert_full '' 'Assertion x > 0 failed, file t.c, line 12\n'

[ $failures -eq 0 ]
