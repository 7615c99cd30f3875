#!/bin/sh
# initramfs.sh OUT SYSROOT PROGRAMS MODULES ETC: writes the newc cpio archive OUT holding the
# ember image at its interpreter path, the programs in /bin (init also as /init), the kernel
# modules in /lib/modules and the files of ETC in /etc. Owners are recorded as root, so no
# privilege is needed; the archive holds no device nodes (init finds them in devtmpfs).
set -e
out=$1 sysroot=$2 programs=$3 modules=$4 etc=$5
root=$out.d
rm -rf "$root"
mkdir -p "$root/bin" "$root/dev" "$root/proc" "$root/sys" "$root/tmp" "$root/etc" \
	"$root/lib/modules" "$root/newroot"
interp=$(cat "$sysroot/lib/ember.interp")
cp "$sysroot$interp" "$root$interp"
cp "$programs"/* "$root/bin/"
ln -s bin/init "$root/init"
[ ! -e "$root/bin/gzip" ] || ln -s gzip "$root/bin/gunzip"
cp "$modules"/*.ko "$root/lib/modules/"
cp "$etc"/* "$root/etc/"
(cd "$root" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) > "$out.tmp"
mv "$out.tmp" "$out"
