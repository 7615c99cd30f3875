#!/bin/sh
# disks.sh DIR SYSROOT PROGRAMS DASH SASH CACHE: makes the boot's disk images in DIR without
# mounting anything: root.img, an ext4 file system (mke2fs -d) holding a real root (the ember
# image, the programs, DASH as /bin/sh, SASH as /bin/sash, init as /sbin/init and
# boot/realroot/etc); part.img, a GPT disk with that file system as its one partition; and
# busybox.img, a root made from Debian's busybox-static:armhf (fetched into CACHE/busybox) with
# /sbin/init linked to busybox; and swap.img, a swap disk marked as holding a hibernation image.
# DIR/disks.env names their UUID, LABEL and PARTUUID for the boot.
set -e
dir=$1 sysroot=$2 programs=$3 dash=$4 sash=$5 cache=$6
here=$(dirname "$0")
interp=$(cat "$sysroot/lib/ember.interp")
label=ember-root
PATH=$PATH:/sbin:/usr/sbin

real=$dir/root.d
rm -rf "$real"
mkdir -p "$real/bin" "$real/sbin" "$real/dev" "$real/proc" "$real/sys" "$real/run" \
	"$real/tmp" "$real/etc" "$real/lib"
cp "$sysroot$interp" "$real$interp"
cp "$programs"/* "$real/bin/"
ln -s gzip "$real/bin/gunzip"
ln -s poweroff "$real/bin/reboot"
ln -s ../bin/init "$real/sbin/init"
cp "$dash" "$real/bin/sh"
cp "$sash" "$real/bin/sash"
cp "$here"/realroot/etc/* "$real/etc/"
rm -f "$dir/root.img"
mke2fs -q -F -t ext4 -L "$label" -E root_owner=0:0 -d "$real" "$dir/root.img" 16M

# The same file system as partition 1 of a GPT disk, 1 MiB in.
rm -f "$dir/part.img"
truncate -s 18M "$dir/part.img"
printf 'label: gpt\nstart=2048, size=32768, type=linux\n' | sfdisk -q "$dir/part.img"
dd if="$dir/root.img" of="$dir/part.img" bs=1M seek=1 conv=notrunc status=none

# busybox-static, unpacked as it is.
deb=$(ls "$cache"/busybox/busybox-static_*_armhf.deb 2>/dev/null | tail -n 1)
if [ -z "$deb" ]; then
	mkdir -p "$cache/busybox"
	chmod 755 "$cache/busybox"   # apt fetches as its own user
	(cd "$cache/busybox" && apt-get download -q busybox-static:armhf >&2)
	deb=$(ls "$cache"/busybox/busybox-static_*_armhf.deb | tail -n 1)
fi
bb=$dir/busybox.d
rm -rf "$bb"
dpkg-deb -x "$deb" "$bb"
mkdir -p "$bb/sbin" "$bb/dev" "$bb/proc" "$bb/sys" "$bb/run" "$bb/tmp" "$bb/etc"
ln -sf /bin/busybox "$bb/sbin/init"
ln -sf busybox "$bb/bin/sh"
cp "$here/busybox/inittab" "$here/busybox/rc.busybox" "$bb/etc/"
rm -f "$dir/busybox.img"
mke2fs -q -F -t ext4 -L busybox-root -E root_owner=0:0 -d "$bb" "$dir/busybox.img" 8M

# A swap disk whose signature says a hibernation image is in it (there is none).
rm -f "$dir/swap.img"
truncate -s 1M "$dir/swap.img"
mkswap -q -L ember-swap "$dir/swap.img" 2>/dev/null
printf 'S1SUSPEND\0' | dd of="$dir/swap.img" bs=1 seek=4086 conv=notrunc status=none

{
	echo "swap_uuid=$(blkid -p -o value -s UUID "$dir/swap.img")"
	echo "uuid=$(blkid -p -o value -s UUID "$dir/root.img")"
	echo "label=$label"
	echo "partuuid=$(sfdisk --part-uuid "$dir/part.img" 1)"
	echo "busybox_uuid=$(blkid -p -o value -s UUID "$dir/busybox.img")"
} > "$dir/disks.env"
