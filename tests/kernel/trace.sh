# trace.sh BINARY: reads the kernel call trace of trace.c, step by step, and checks what
# the adapted functions hand the kernel.
bin=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_RUN -strace "$bin" 2>"$tmp/trace" >/dev/null </dev/null || { echo "client failed"; exit 1; }

fail=0
# The trace lines from step n to step n + 1.
section() {
	sed -n "/ close(-$((1000 + $1))) /,/ close(-$((1001 + $1))) /p" "$tmp/trace"
}
expect() {
	section "$1" | grep -q -e "$2" || { echo "step $1: no line matching: $2"; fail=1; }
}
count() {
	got=$(section "$1" | grep -c -e "$2")
	[ "$got" = "$3" ] || { echo "step $1: $got lines matching $2, want $3"; fail=1; }
}

# open adds O_LARGEFILE (creat too, through open); openat passes the flags as they are.
expect 1 'open("trace-probe",O_RDONLY|O_LARGEFILE)'
expect 1 'openat(AT_FDCWD,"trace-probe",O_RDONLY)'
count 1 'openat(.*LARGEFILE' 0
expect 1 'open("trace-no-dir/probe",O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC,0644)'
# Offsets that are not a multiple of 4096, negative or too large never reach the kernel.
count 2 'mmap' 0
count 2 '^[0-9]* [a-z_0-9]*(' 2
# The whole unit count: 8192 -> 2, 4 GiB -> 0x100000, 5 GiB - 4 KiB -> 0x13ffff.
expect 3 'mmap2(.*,-1,0x2) '
expect 3 'mmap2(.*,-1,0x100000) '
expect 3 'mmap2(.*,-1,0x13ffff) '
expect 3 'mmap2(.*,-1,0xfffffffe) '
# Both entries are the same kernel call.
count 4 '^[0-9]* fdatasync(1) ' 2
# lseek splits 5 GiB into high 1 and low 2^30; statfs passes the record size 88.
expect 5 '_llseek(-1,1,1073741824,.*SEEK_SET)'
expect 5 'statfs64("/",0x0*58)'
expect 5 'fstatfs64(0,0x0*58)'
# Signal calls pass the set size 8; the stat family asks statx for the basic fields.
expect 6 'rt_sigprocmask(SIG_BLOCK,NULL,'
expect 6 'rt_sigpending([0-9]*,8,'
expect 6 'statx(AT_FDCWD,"/",AT_NO_AUTOMOUNT,STATX_BASIC_STATS,'
expect 6 'statx(AT_FDCWD,"/",AT_NO_AUTOMOUNT|AT_SYMLINK_NOFOLLOW,STATX_BASIC_STATS,'
expect 6 'statx(0,"",AT_EMPTY_PATH|AT_NO_AUTOMOUNT,STATX_BASIC_STATS,'
# reboot puts the two magic numbers (0xfee1dead shown signed) before the command.
expect 7 'reboot(-18751827,672274793,195890093,0'
# The sleeping and waiting functions use the 64-bit time calls only.
expect 8 'syscall 407\|clock_nanosleep_time64('
expect 8 'syscall 413\|pselect6_time64('
expect 8 'syscall 414\|ppoll_time64('
count 8 'nanosleep(\|select(\|poll(' 0
# Microseconds out of range are refused before any kernel call.
count 9 '^[0-9]* [a-z_0-9]*(' 2

# The nice entry passes on what the kernel answered.
$EMBER_RUN -strace "$bin" nice 2>"$tmp/nice" >/dev/null </dev/null
status=$?
answer=$(sed -n 's/.* nice(1[,)].* = \([0-9]*\)$/\1/p' "$tmp/nice")
[ -n "$answer" ] && [ "$answer" = "$status" ] || { echo "nice answered '$answer', returned $status"; fail=1; }

[ $fail = 0 ] || sed 's/^/    trace: /' "$tmp/trace"
exit $fail
