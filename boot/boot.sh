#!/bin/sh
# timeout: 600
# boot.sh [VARIANT]: boots the kernel with the ember initramfs under qemu-system-arm and a
# virtio disk, shows the console and judges it. The initramfs loads the disk's modules
# (coldplug), finds the root the command line names, mounts it, deletes its own files as it
# switches, and starts the root's init; the init of the ember root runs its /etc/rc and
# /etc/rc.sh and powers off. VARIANT picks the disk and the command line:
#   uuid (the default)  root=UUID=... rootwait
#   label               root=LABEL=... resume=UUID=..., a second disk of swap whose
#                       signature claims a hibernation image: init hands it to the kernel
#                       before mounting, the kernel finds no image, and the boot goes on
#   path                root=/dev/vda rootfstype=ext4
#   partuuid            root=PARTUUID=... on a GPT disk
#   missing             root=/dev/vdb rootdelay=3, a disk that is not there: init must give
#                       the reason and end (a panic, and the machine resets); never a hang
#   busybox             root=UUID=... of a root made from Debian's busybox-static
# qemu exits 0 even after a panic, so its status proves nothing: the console decides.
# `boot.sh --check CONSOLE [VARIANT]` only judges a console kept from a run.
fail() { echo "boot: FAILED: $*"; exit 1; }

# check CONSOLE VARIANT: the verdict on a console log; does not return on a failure.
check() {
	c=$1
	if [ "$2" = missing ]; then
		grep -q 'init: no block device holds /dev/vdb after 3 seconds' "$c" ||
			fail "init did not say that /dev/vdb never came"
		grep -q 'init: no root file system; init ends' "$c" || fail "init did not end"
		grep -q 'Attempted to kill init' "$c" || fail "the boot did not end with init"
		echo "boot: the missing root was reported and the boot ended"
		return
	fi
	grep -q 'Kernel panic' "$c" && fail "the kernel panicked"
	for m in virtio_mmio virtio_blk; do
		grep -q "init: coldplug loaded module $m\$" "$c" || fail "coldplug did not load $m"
	done
	grep -q 'init: modprobe loaded module ext4$' "$c" || fail "modprobe did not load ext4"
	grep -q 'init: modprobe loaded module crc32c_generic$' "$c" ||
		fail "modprobe did not load crc32c_generic (soft dependency of ext4)"
	grep -q 'init: root [^ ]* is /dev/vd[a-z]1\? (type ext4' "$c" || fail "init did not find the root"
	grep -q 'init: mounted /dev/vd[a-z]1\? on /newroot read-only' "$c" || fail "init did not mount the root"
	if [ "$2" = label ]; then
		grep -q 'init: resume: restoring the hibernation image in /dev/vd[a-z] ([0-9]*:[0-9]*)' "$c" ||
			fail "init did not hand the swap disk to the kernel"
		grep -q 'init: resume: the image in /dev/vd[a-z] was not restored' "$c" ||
			fail "init did not go on after the kernel found no image"
	fi
	grep -q 'init: deleted [1-9][0-9]* files of the initramfs' "$c" ||
		fail "the initramfs's files were not deleted at the switch"
	if [ "$2" = busybox ]; then
		grep -q '^rc\.busybox: every step succeeded' "$c" || fail "busybox's root did not do its work"
	else
		grep -q 'init: /etc/rc done: [0-9]* commands, all succeeded' "$c" ||
			fail "the real root's /etc/rc did not finish without a failure"
		grep -q '^rc\.sh: every step succeeded' "$c" || fail "the real root's /etc/rc.sh did not succeed"
		grep -q '^<14>\[.*\] init: mounted proc on /proc' "$c" ||
			fail "no record of init read back from the log with priority 14 (user facility, level 6)"
	fi
	grep -q 'reboot: Power down' "$c" || fail "the kernel did not power down (in time)"
	echo "boot: the initramfs found and mounted the root, switched to it, and the machine powered down"
}

if [ "$1" = --check ]; then
	check "$2" "${3:-uuid}"
	exit 0
fi

variant=${1:-uuid}
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$top/build/boot
kernel=$(cat "$dir/kernel.dir" 2>/dev/null)/zImage
initramfs=$dir/initramfs.cpio
console=$dir/console${1:+-$1}.log
limit=${EMBER_BOOT_TIMEOUT:-300}

for f in "$kernel" "$initramfs" "$dir/disks.env"; do
	[ -f "$f" ] || fail "$f is missing (make boot-files)"
done
command -v qemu-system-arm >/dev/null || fail "qemu-system-arm is missing"
. "$dir/disks.env"

disk=$dir/root.img swap=
case $variant in
uuid) root="root=UUID=$uuid rootwait" ;;
label) root="root=LABEL=$label resume=UUID=$swap_uuid" swap=$dir/swap.img ;;
path) root="root=/dev/vda rootfstype=ext4" ;;
partuuid) root="root=PARTUUID=$partuuid rootwait" disk=$dir/part.img ;;
missing) root="root=/dev/vdb rootdelay=3" ;;
busybox) root="root=UUID=$busybox_uuid rootwait" disk=$dir/busybox.img ;;
*) fail "no variant $variant" ;;
esac
# The disk is a copy, so the images stay as they were made.
cp "$disk" "$dir/disk-$variant.img"
second=
if [ -n "$swap" ]; then
	cp "$swap" "$dir/swap-$variant.img"
	second="-drive if=none,file=$dir/swap-$variant.img,format=raw,id=s -device virtio-blk-device,drive=s"
fi
timeout "$limit" qemu-system-arm -M virt -m 256 -nic none -nographic -no-reboot \
	-kernel "$kernel" -initrd "$initramfs" \
	-drive if=none,file="$dir/disk-$variant.img",format=raw,id=d -device virtio-blk-device,drive=d $second \
	-append "console=ttyAMA0 cryptomgr.notests=1 panic=-1 printk.devkmsg=on $root" \
	</dev/null 2>&1 | sed -u 's/\r$//' | tee "$console"
rm -f "$dir/disk-$variant.img" "$dir/swap-$variant.img"
check "$console" "$variant"
