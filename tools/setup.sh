#!/bin/sh
# setup.sh: installs from Debian's packages whatever the build, the tests, the benchmarks and
# the boot need and this machine lacks; on a machine that has everything it installs nothing.
# Source packages (zlib, and the real programs the tests build) need the archive's source
# lists, and the ARM kernel and the peer libraries of the benchmarks need the armhf architecture.
set -e
if [ "$(id -u)" = 0 ]; then sudo=; else sudo=sudo; fi
export DEBIAN_FRONTEND=noninteractive

need= update=
have() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }

have make || need="$need make"
have arm-linux-gnueabihf-g++ || need="$need g++-arm-linux-gnueabihf"
have qemu-arm || need="$need qemu-user"
have qemu-system-arm || need="$need qemu-system-arm"
have awk || need="$need gawk"
have sha256sum || need="$need coreutils"
have gzip || need="$need gzip"
have cc || need="$need gcc"
have cpio || need="$need cpio"
have autoreconf || need="$need autoconf"
have automake || need="$need automake"
have dpkg-source || need="$need dpkg-dev"
have_pkg qemu-user-binfmt || need="$need qemu-user-binfmt"
# The boot's disk images and the prober's tests: file systems made without mounting.
have mke2fs || [ -x /sbin/mke2fs ] || need="$need e2fsprogs"
have_pkg fdisk || need="$need fdisk"
have_pkg dosfstools || need="$need dosfstools"
have_pkg squashfs-tools || need="$need squashfs-tools"
have_pkg btrfs-progs || need="$need btrfs-progs"
have_pkg xfsprogs || need="$need xfsprogs"
have blkid || [ -x /sbin/blkid ] || need="$need util-linux"

if ! dpkg --print-foreign-architectures | grep -qx armhf; then
	$sudo dpkg --add-architecture armhf
	update=yes
fi
have_pkg musl-dev:armhf || need="$need musl-dev:armhf"
have_pkg dietlibc-dev:armhf || need="$need dietlibc-dev:armhf"

# Turn every binary source of the archive into a binary-and-source one (the hosts stay as the
# machine has them).
if [ -z "$(apt-cache showsrc zlib 2>/dev/null)" ]; then
	for f in /etc/apt/sources.list.d/*.sources; do
		[ -f "$f" ] && $sudo sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
	done
	for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
		[ -f "$f" ] || continue
		grep -q '^deb-src ' "$f" || sed -n 's/^deb /deb-src /p' "$f" | $sudo tee -a "$f" >/dev/null
	done
	update=yes
fi

[ -z "$need$update" ] && exit 0
echo "setup: installing$need"
$sudo apt-get update -qq
[ -n "$need" ] && $sudo apt-get install -y -qq --no-install-recommends $need >/dev/null
exit 0
