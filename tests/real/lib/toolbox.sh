#!/bin/sh
# toolbox.sh NAME CC SOURCE TREE OUTPUT: builds toybox or busybox (NAME) from the unpacked
# SOURCE with the C compiler CC (ember-cc, or a peer library's for comparison) in TREE, and
# copies the stripped program to OUTPUT. The sources are not changed: the configuration is made
# with the programs' own `make defconfig` and then the changes below, and the kernel's headers
# (linux/, asm/, asm-generic/ and mtd/ of the cross compiler, those directories alone) are searched after
# the library's for the files that include them. A TREE configured alike before is rebuilt
# incrementally; any other is copied afresh.
set -e
name=$1 cc=$2 source=$3 tree=$4 output=$5
here=$(cd "$(dirname "$0")" && pwd)
cross=${CROSS:-arm-linux-gnueabihf-}

# Commands of the configurations that cannot work on ember, turned off with the reason the
# README gives: no password database to check (crypt), or no floating-point output.
toybox_off="MKPASSWD PASSWD LOGIN SU"
busybox_off="ADDGROUP ADDUSER DELGROUP DELUSER CHPASSWD CRYPTPW MKPASSWD PASSWD LOGIN SU SULOGIN VLOCK
AWK BC DC"

# The kernel's headers alone, in a directory of their own.
kernel_headers() {
	kernel=$(echo '#include <linux/loop.h>' | "${cross}gcc" -xc -E -M - | tr ' \\' '\n\n' |
		sed -n 's|/linux/loop\.h$||p')
	rm -rf "$1" && mkdir -p "$1"
	for d in linux asm asm-generic mtd; do ln -s "$kernel/$d" "$1/$d"; done
}

case $name in
toybox)
	settings=$(printf 'CONFIG_%s=y\n' SH INIT MDEV MODPROBE GZIP DD TR EXPR
		echo '# CONFIG_TOYBOX_FLOAT is not set'
		for c in $toybox_off; do echo "# CONFIG_$c is not set"; done) ;;
busybox)
	settings=$(for c in FEATURE_UTMP FEATURE_WTMP UNICODE_SUPPORT $busybox_off; do
		echo "# CONFIG_$c is not set"; done) ;;
*)
	echo "toolbox.sh: toybox or busybox, not $name" >&2; exit 1 ;;
esac
want=$(printf '%s\n%s\n' "$cc" "$settings" | cksum)
if [ ! -f "$tree/.ember-config" ] || [ "$(cat "$tree/.ember-config")" != "$want" ]; then
	rm -rf "$tree" && mkdir -p "$tree"
	cp -a "$source/." "$tree"
	kernel_headers "$tree/.ember-kernel"
	echo "$settings" > "$tree/.ember-settings"
	cd "$tree"
	if [ "$name" = toybox ]; then
		make defconfig KCONFIG_ALLCONFIG=.ember-settings HOSTCC=cc CC="$cc" \
			CFLAGS="-idirafter $tree/.ember-kernel" >config.log 2>&1 || { tail -n 20 config.log; exit 1; }
	else
		make defconfig HOSTCC=cc >config.log 2>&1 || { tail -n 20 config.log; exit 1; }
		for c in $(sed -n 's/^# CONFIG_\(.*\) is not set$/\1/p' .ember-settings); do
			sed -i "s/^CONFIG_$c=.*/# CONFIG_$c is not set/" .config
		done
		yes '' | make oldconfig HOSTCC=cc >>config.log 2>&1 || { tail -n 20 config.log; exit 1; }
	fi
	echo "$want" > .ember-config
fi
cd "$tree"

# Both build on one processor: the machine is shared. Each build links again, since the
# library image the program was linked against may have changed.
if [ "$name" = toybox ]; then
	# toybox rebuilds an object only when its own source is newer: after the library's headers
	# (EMBER_HEADERS) change, every object is made again.
	[ -z "$EMBER_HEADERS" ] || [ ! -d generated/obj ] ||
		[ -z "$(find "$EMBER_HEADERS" -newer generated/obj -name '*.h' | head -n 1)" ] ||
		rm -rf generated/obj
	rm -f toybox generated/unstripped/toybox
	CPUS=1 make toybox HOSTCC=cc CC="$cc" CFLAGS="-idirafter $tree/.ember-kernel" \
		>build.log 2>&1 || { grep -B2 -A8 'error' build.log | head -n 60; tail -n 5 build.log; exit 1; }
	built=generated/unstripped/toybox
else
	rm -f busybox_unstripped
	make busybox HOSTCC=cc CROSS_COMPILE="$cross" CC="$cc -idirafter $tree/.ember-kernel" \
		SKIP_STRIP=y >build.log 2>&1 || { grep -B2 -A8 'error' build.log | head -n 60; tail -n 5 build.log; exit 1; }
	built=busybox_unstripped
fi
mkdir -p "$(dirname "$output")"
"${cross}strip" -o "$output" "$built"
