#!/bin/sh
# fetch-kernel.sh CACHE MODULE...: puts the current 32-bit ARM kernel of the distribution's
# armmp flavour into CACHE/kernel-<abi>/ (zImage and the named modules, nothing else) and
# prints that directory. The package is only unpacked, never installed.
set -e
cache=$1; shift
abi=$(apt-cache depends linux-image-armmp:armhf 2>/dev/null |
	sed -n 's/.*Depends: linux-image-\(.*-armmp\):armhf.*/\1/p' | head -n 1)
if [ -z "$abi" ]; then
	dir=$(ls -d "$cache"/kernel-*-armmp 2>/dev/null | sort -V | tail -n 1)
	if [ -n "$dir" ] && [ -f "$dir/zImage" ]; then
		echo "fetch-kernel: apt-cache names no armmp kernel; using the cached $dir" >&2
		echo "$dir"
		exit 0
	fi
	echo "fetch-kernel: apt-cache names no linux-image-*-armmp for armhf" >&2
	echo "fetch-kernel: run 'dpkg --add-architecture armhf && apt-get update' (tools/setup.sh does)" >&2
	exit 1
fi
dir=$cache/kernel-$abi
have=yes
[ -f "$dir/zImage" ] || have=
for m do [ -f "$dir/$m.ko" ] || have=; done
if [ -n "$have" ]; then echo "$dir"; exit 0; fi

work=$(mktemp -d "$cache/.fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"   # apt fetches as its own user
echo "fetch-kernel: downloading linux-image-$abi:armhf" >&2
(cd "$work" && apt-get download -q "linux-image-$abi:armhf" >&2)
dpkg-deb -x "$work"/linux-image-*.deb "$work/root"
mkdir -p "$work/keep"
cp "$work/root/boot/vmlinuz-$abi" "$work/keep/zImage"
for m do
	ko=$(find "$work/root/lib/modules" -name "$m.ko" -o -name "$m.ko.xz" | head -n 1)
	[ -n "$ko" ] || { echo "fetch-kernel: no module $m in the package" >&2; exit 1; }
	case $ko in
	*.xz) xz -dc "$ko" > "$work/keep/$m.ko" ;;
	*) cp "$ko" "$work/keep/$m.ko" ;;
	esac
	# The package has no modules.dep and init loads files as they are: a module must stand alone.
	deps=$(${OBJCOPY:-arm-linux-gnueabihf-objcopy} -O binary --only-section=.modinfo \
		"$work/keep/$m.ko" /dev/stdout | tr '\0' '\n' | sed -n 's/^depends=//p')
	[ -z "$deps" ] || { echo "fetch-kernel: module $m needs $deps" >&2; exit 1; }
done
rm -rf "$dir"
mv "$work/keep" "$dir"
for old in "$cache"/kernel-*-armmp; do
	[ "$old" = "$dir" ] || rm -rf "$old"
done
echo "$dir"
