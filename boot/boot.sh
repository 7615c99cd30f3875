#!/bin/sh
# timeout: 900
# boot.sh: boots the kernel with the initramfs under qemu-system-arm, shows the console and
# succeeds only when the console shows that /etc/rc ran to its end without a failure, that
# init's records read back from the log (dmesg -r -u in /etc/rc) under the user facility, and
# that the kernel powered down. qemu exits 0 even after a panic, so its status proves nothing.
top=$(cd "$(dirname "$0")/.." && pwd)
kernel=$(cat "$top/build/boot/kernel.dir" 2>/dev/null)/zImage
initramfs=$top/build/boot/initramfs.cpio
console=$top/build/boot/console.log
limit=${EMBER_BOOT_TIMEOUT:-600}

for f in "$kernel" "$initramfs"; do
	[ -f "$f" ] || { echo "boot: $f is missing (make boot-files)"; exit 1; }
done
command -v qemu-system-arm >/dev/null || { echo "boot: qemu-system-arm is missing"; exit 1; }

timeout "$limit" qemu-system-arm -M virt -m 256 -nic none -nographic -no-reboot \
	-kernel "$kernel" -initrd "$initramfs" \
	-append "console=ttyAMA0 cryptomgr.notests=1 panic=-1 printk.devkmsg=on" \
	</dev/null 2>&1 | tr -d '\r' | tee "$console"
status=$?

fail() { echo "boot: FAILED: $*"; exit 1; }
grep -q 'Kernel panic' "$console" && fail "the kernel panicked"
grep -q 'init: /etc/rc done: [0-9]* commands, all succeeded' "$console" ||
	fail "no line saying /etc/rc finished without a failure"
grep -q '^<14>\[.*\] init: mounted proc on /proc' "$console" ||
	fail "no record of init read back from the log with priority 14 (user facility, level 6)"
grep -q 'reboot: Power down' "$console" || fail "the kernel did not power down (timeout ${limit}s?)"
echo "boot: the initramfs did its work and the machine powered down"
