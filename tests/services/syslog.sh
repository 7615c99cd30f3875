# syslog.sh BINARY: runs the logger's client in a private sysroot whose dev/kmsg is a plain file
# (or a directory), so the machine's kernel log is never written; reads the kernel call trace to
# see that each message leaves in one write.
bin=$1
qemu=${EMBER_RUN%% *}
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/root/dev" && cp -R "$QEMU_LD_PREFIX/lib" "$tmp/root/" || exit 1
run() {
	$qemu -L "$tmp/root" "$@"
}
fail=0

: > "$tmp/root/dev/kmsg"
run "$bin" lines "$tmp/root" "$tmp/capture" || { echo "lines: failed"; fail=1; }

mkdir "$tmp/root/dev/kmsg.dir" && rm "$tmp/root/dev/kmsg" && mv "$tmp/root/dev/kmsg.dir" "$tmp/root/dev/kmsg"
run "$bin" fallback "$tmp/root" "$tmp/capture" || { echo "fallback: failed"; fail=1; }

rm -rf "$tmp/root/dev/kmsg" && : > "$tmp/root/dev/kmsg"
run -strace "$bin" trace "$tmp/root" "$tmp/capture" 2>"$tmp/trace" >/dev/null || { echo "trace: client failed"; fail=1; }
section() {
	sed -n "/ close(-100$1) /,/ close(-100$(($1 + 1))) /p" "$tmp/trace"
}
expect() {
	section "$1" | grep -q -e "$2" || { echo "step $1: no line matching: $2"; fail=1; }
}
count() {
	got=$(section "$1" | grep -c -e "$2")
	[ "$got" = "$3" ] || { echo "step $1: $got lines matching $2, want $3"; fail=1; }
}
# openlog opens the device for writing and makes it close-on-exec.
expect 1 'open("/dev/kmsg",O_WRONLY|O_LARGEFILE) = 3$'
expect 1 'fcntl64(3,F_SETFD,1)'
# Three messages, three writes to the device; the long one is cut to 1024 bytes, the last one
# goes to the standard error stream too, without its 3-byte prefix.
count 2 ' write(3,' 3
expect 2 ' write(3,0x[0-9a-f]*,18) = 18$'
expect 2 ' write(3,0x[0-9a-f]*,1024) = 1024$'
expect 2 ' write(3,0x[0-9a-f]*,11) = 11$'
# The client's own standard error shares the trace, so the stream write is matched by its start.
expect 2 ' write(2,0x[0-9a-f]*,8)'
count 2 ' write(' 4
count 2 ' open(' 0
expect 3 ' close(3) = 0$'
[ $fail = 0 ] || sed 's/^/    trace: /' "$tmp/trace" | cut -c1-200
exit $fail
