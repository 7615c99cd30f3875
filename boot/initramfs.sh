#!/bin/sh
# initramfs.sh OUT SYSROOT PROGRAMS KERNEL RUN DASH SASH REQUEST...: writes the newc cpio archive
# OUT: the ember image at its interpreter path, the programs in /bin (init also as /init,
# modprobe and depmod in /sbin, where the kernel runs modprobe for its own requests), DASH as
# /bin/sh, SASH as /bin/sash, and the modules of KERNEL's tree (KERNEL/lib/modules/<release>)
# that the REQUESTs (module names or aliases) need, found by modprobe's dry run through the
# indexes depmod writes, with indexes of their own. RUN is the command that runs an ember
# client on this machine. Owners are recorded as root, so no privilege is needed; the tree
# holds no device nodes (init finds them in devtmpfs).
set -e
out=$1 sysroot=$2 programs=$3 kernel=$4 run=$5 dash=$6 sash=$7
shift 7
interp=$(cat "$sysroot/lib/ember.interp")
release=$(ls "$kernel/lib/modules")
tree=$kernel/lib/modules/$release

# The package ships no indexes; they are made once in the cache.
[ "$tree/modules.dep" -nt "$tree/modules.order" ] || $run "$programs/depmod" -b "$kernel" "$release"

root=$out.d
rm -rf "$root"
mkdir -p "$root/bin" "$root/sbin" "$root/dev" "$root/proc" "$root/sys" "$root/run" \
	"$root/newroot" "$root/lib/modules/$release"
cp "$sysroot$interp" "$root$interp"
cp "$programs"/* "$root/bin/"
ln -s gzip "$root/bin/gunzip"
ln -s poweroff "$root/bin/reboot"
for tool in modprobe depmod; do mv "$root/bin/$tool" "$root/sbin/"; done
ln -s bin/init "$root/init"
cp "$dash" "$root/bin/sh"
cp "$sash" "$root/bin/sash"

$run "$programs/modprobe" -n -a -d "$kernel" -S "$release" "$@" > "$out.modules"
sed -n "s|^insmod $tree/\([^ ]*\).*|\1|p" "$out.modules" > "$out.list"
while read -r module; do
	mkdir -p "$root/lib/modules/$release/$(dirname "$module")"
	cp "$tree/$module" "$root/lib/modules/$release/$module"
done < "$out.list"
grep -Fx -f "$out.list" "$tree/modules.order" > "$root/lib/modules/$release/modules.order" || true
cp "$tree"/modules.builtin "$tree"/modules.builtin.modinfo "$root/lib/modules/$release/"
$run "$programs/depmod" -b "$root" "$release"

(cd "$root" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) > "$out.tmp"
mv "$out.tmp" "$out"
