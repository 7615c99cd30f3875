#!/bin/sh
# fetch-kernel.sh CACHE: puts the current 32-bit ARM kernel of the distribution's armmp flavour
# into CACHE/linux-<abi>/: the zImage and the package's module tree lib/modules/<release>
# (the .ko files with modules.order and modules.builtin*, as the package ships them, without
# indexes). Prints that directory. The package is only unpacked, never installed.
set -e
cache=$1
abi=$(apt-cache depends linux-image-armmp:armhf 2>/dev/null |
	sed -n 's/.*Depends: linux-image-\(.*-armmp\):armhf.*/\1/p' | head -n 1)
if [ -z "$abi" ]; then
	dir=$(ls -d "$cache"/linux-*-armmp 2>/dev/null | sort -V | tail -n 1)
	if [ -n "$dir" ] && [ -f "$dir/zImage" ] && [ -d "$dir/lib/modules" ]; then
		echo "fetch-kernel: apt-cache names no armmp kernel; using the cached $dir" >&2
		echo "$dir"
		exit 0
	fi
	echo "fetch-kernel: apt-cache names no linux-image-*-armmp for armhf" >&2
	echo "fetch-kernel: run 'dpkg --add-architecture armhf && apt-get update' (tools/setup.sh does)" >&2
	exit 1
fi
dir=$cache/linux-$abi
if [ -f "$dir/zImage" ] && [ -f "$dir/lib/modules/$abi/modules.order" ]; then
	echo "$dir"
	exit 0
fi

work=$(mktemp -d "$cache/.fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"   # apt fetches as its own user
echo "fetch-kernel: downloading linux-image-$abi:armhf" >&2
(cd "$work" && apt-get download -q "linux-image-$abi:armhf" >&2)
dpkg-deb -x "$work"/linux-image-*.deb "$work/root"
mkdir -p "$work/keep/lib/modules"
cp "$work/root/boot/vmlinuz-$abi" "$work/keep/zImage"
mv "$work/root/lib/modules/$abi" "$work/keep/lib/modules/"
# Compressed modules would need a decompressor in the initramfs: the tree is kept plain.
find "$work/keep/lib/modules" -name '*.ko.xz' -exec xz -d {} +
rm -rf "$dir"
mv "$work/keep" "$dir"
for old in "$cache"/linux-*-armmp; do
	[ "$old" = "$dir" ] || rm -rf "$old"
done
echo "$dir"
