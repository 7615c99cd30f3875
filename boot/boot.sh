#!/bin/sh
# timeout: 900
# boot.sh: boots the kernel with the initramfs under qemu-system-arm and shows the console. The
# command line names the RAM disk that the initramfs's /etc/rc fills as the real root, so init
# switches to it after its work, and the init started there powers off at the end. Succeeds
# only when the console shows both /etc/rc files run to their end without a failure, the shell
# script /etc/rc.sh (run by dash) saying in both roots that every step succeeded, init's
# records read back from the log (dmesg -r -u) under the user facility, the switch, and the
# kernel powering down. qemu exits 0 even after a panic, so its status proves nothing.
# `boot.sh --check CONSOLE` only judges a console kept from a run.
fail() { echo "boot: FAILED: $*"; exit 1; }

# check CONSOLE: the verdict on a console log; does not return on a failure.
check() {
	grep -q 'Kernel panic' "$1" && fail "the kernel panicked"
	grep -q 'init: switching to the root /dev/ram0' "$1" || fail "init did not switch root"
	[ "$(grep -c 'init: /etc/rc done: [0-9]* commands, all succeeded' "$1")" = 2 ] ||
		fail "not both /etc/rc files (initramfs, real root) finished without a failure"
	[ "$(grep -c '^rc\.sh: every step succeeded' "$1")" = 2 ] ||
		fail "/etc/rc.sh did not succeed in both roots (initramfs, real root)"
	grep -q '^<14>\[.*\] init: mounted proc on /proc' "$1" ||
		fail "no record of init read back from the log with priority 14 (user facility, level 6)"
	grep -q 'reboot: Power down' "$1" || fail "the kernel did not power down (in time)"
	echo "boot: the initramfs did its work, switched to the real root, and the machine powered down"
}

if [ "$1" = --check ]; then
	check "$2"
	exit 0
fi

top=$(cd "$(dirname "$0")/.." && pwd)
kernel=$(cat "$top/build/boot/kernel.dir" 2>/dev/null)/zImage
initramfs=$top/build/boot/initramfs.cpio
console=$top/build/boot/console.log
limit=${EMBER_BOOT_TIMEOUT:-600}

for f in "$kernel" "$initramfs"; do
	[ -f "$f" ] || fail "$f is missing (make boot-files)"
done
command -v qemu-system-arm >/dev/null || fail "qemu-system-arm is missing"

timeout "$limit" qemu-system-arm -M virt -m 256 -nic none -nographic -no-reboot \
	-kernel "$kernel" -initrd "$initramfs" \
	-append "console=ttyAMA0 cryptomgr.notests=1 panic=-1 printk.devkmsg=on root=/dev/ram0 rootfstype=romfs" \
	</dev/null 2>&1 | sed -u 's/\r$//' | tee "$console"
check "$console"
