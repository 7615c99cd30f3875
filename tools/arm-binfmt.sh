#!/bin/sh
# arm-binfmt.sh: lets a client start another ARM client under the emulator, by registering the
# arm rule of Debian's qemu-user-binfmt with the kernel's binfmt_misc (mounting binfmt_misc and,
# as root, installing the package when needed). The started client finds its interpreter
# through QEMU_LD_PREFIX, which the caller sets to the sysroot. Exits 0 when the rule is in
# place; otherwise prints why not and exits 1.
misc=/proc/sys/fs/binfmt_misc
rule=/usr/share/binfmts/qemu-arm
root=$(id -u)

if [ ! -e "$misc/register" ]; then
	[ "$root" = 0 ] && mount -t binfmt_misc binfmt_misc "$misc" 2>/dev/null
	[ -e "$misc/register" ] || { echo "binfmt_misc is not mounted and cannot be"; exit 1; }
fi

if [ -e "$misc/qemu-arm" ]; then
	grep -qx enabled "$misc/qemu-arm" && exit 0
	echo 1 > "$misc/qemu-arm" 2>/dev/null && exit 0
	echo "the qemu-arm rule is registered but disabled, and cannot be enabled"
	exit 1
fi

if [ ! -f "$rule" ] && [ "$root" = 0 ] && command -v apt-get >/dev/null; then
	DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
		-o DPkg::Lock::Timeout=300 qemu-user-binfmt >/dev/null 2>&1
fi
[ -f "$rule" ] || { echo "$rule is missing (package qemu-user-binfmt)"; exit 1; }

# The package describes the rule as "key value" lines; the kernel wants one line of fields.
value() { sed -n "s/^$1 //p" "$rule"; }
flags=
[ "$(value preserve)" = yes ] && flags=${flags}P
[ "$(value credentials)" = yes ] && flags=${flags}C
[ "$(value fix_binary)" = yes ] && flags=${flags}F
line=":qemu-arm:M:$(value offset):$(value magic):$(value mask):$(value interpreter):$flags"
if ! printf '%s' "$line" > "$misc/register" 2>/dev/null; then
	# Another process may have registered it meanwhile.
	[ -e "$misc/qemu-arm" ] && exit 0
	echo "the kernel refused the qemu-arm rule"
	exit 1
fi
exit 0
