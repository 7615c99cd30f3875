# Every tool that writes to standard output checks that it was all written: into a full device
# or a closed descriptor, the tool says so and exits with status 1, whatever it did before.
. "$(dirname "$0")/helpers"
mkdir -p "$tmp/root/lib" "$tmp/root/proc" "$tmp/d"
cp "$top"/build/sysroot/lib/ember-* "$tmp/root/lib/"
printf 'rootfs / rootfs rw 0 0\n' > "$tmp/root/proc/mounts"
printf 'brd 16384 0 - Live 0x00000000\n' > "$tmp/root/proc/modules"
printf 'one\n' > "$tmp/d/a"
printf 'two\n' > "$tmp/d/b"
gzip -c "$tmp/d/a" > "$tmp/d/a.gz"

# fails_into TARGET TOOL ARGS...: the tool writes into TARGET ("full" or "closed").
fails_into() {
	target=$1; shift
	what="$* into a $target output"
	tool=$1; shift
	case $target in
	full)   qemu-arm -L "$tmp/root" "$programs/$tool" "$@" </dev/null >/dev/full 2>"$tmp/err" ;;
	closed) qemu-arm -L "$tmp/root" "$programs/$tool" "$@" </dev/null >&- 2>"$tmp/err" ;;
	esac
	status=$?
	[ $status = 1 ] || fail "status $status, expected 1"
	expect_error "^$tool: "
}

if [ -w /dev/full ]; then
	fails_into full echo hello
	fails_into full ls "$tmp/d"
	fails_into full ls -l "$tmp/d"
	fails_into full cat "$tmp/d/a"
	fails_into full cmp "$tmp/d/a" "$tmp/d/b"
	fails_into full mount
	fails_into full lsmod
	fails_into full gzip -c "$tmp/d/a"
	fails_into full gzip -dc "$tmp/d/a.gz"
fi
fails_into closed echo hello
fails_into closed ls "$tmp/d"
fails_into closed mount
# Written in full, the same tools still succeed.
run ls "$tmp/d"; expect 0 "a
a.gz
b
"
finish
