#!/bin/sh
# initramfs.sh OUT SYSROOT PROGRAMS MODULES MKROMFS DASH SASH: writes the newc cpio archive OUT
# holding the ember image at its interpreter path, the programs in /bin (init also as /init),
# DASH as /bin/sh and SASH as /bin/sash, the kernel modules in /lib/modules, boot/initramfs/etc
# in /etc, and /lib/root.romfs: a romfs image (made by the command MKROMFS) of a real root with
# the image, the same programs, init as /sbin/init and boot/realroot/etc, which /etc/rc copies
# into a RAM disk for init to switch to. Owners are recorded as root, so no privilege is
# needed; neither tree holds device nodes (init finds them in devtmpfs).
set -e
out=$1 sysroot=$2 programs=$3 modules=$4 mkromfs=$5 dash=$6 sash=$7
here=$(dirname "$0")
interp=$(cat "$sysroot/lib/ember.interp")

# populate DIR ETC: the directories, the image, the programs and the files of ETC.
populate() {
	rm -rf "$1"
	mkdir -p "$1/bin" "$1/sbin" "$1/dev" "$1/proc" "$1/sys" "$1/tmp" "$1/etc" "$1/lib"
	cp "$sysroot$interp" "$1$interp"
	cp "$programs"/* "$1/bin/"
	ln -s gzip "$1/bin/gunzip"
	cp "$dash" "$1/bin/sh"
	cp "$sash" "$1/bin/sash"
	cp "$2"/* "$1/etc/"
}

real=$out.realroot
populate "$real" "$here/realroot/etc"
ln -s ../bin/init "$real/sbin/init"

root=$out.d
populate "$root" "$here/initramfs/etc"
ln -s bin/init "$root/init"
mkdir -p "$root/lib/modules" "$root/newroot"
cp "$modules"/*.ko "$root/lib/modules/"
$mkromfs "$root/lib/root.romfs" "$real"

(cd "$root" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) > "$out.tmp"
mv "$out.tmp" "$out"
