# depmod and modprobe on a fixture tree of small module files (.modinfo sections only), and
# depmod on the kernel package's tree when the cache holds it. The emulator shows the tools a
# root of the test's own (-L) with a stand-in /proc/cmdline and /proc/modules, and reports the
# release 9.9.9-test. modprobe -n -v shows the order of loading: soft pre-dependencies,
# dependencies (needed first, first), the module with its options, soft post-dependencies.
. "$(dirname "$0")/helpers"
objcopy=${CROSS:-arm-linux-gnueabihf-}objcopy
release=9.9.9-test
root=$tmp/root
tree=$root/lib/modules/$release
mkdir -p "$root/lib" "$root/proc" "$tree/kernel/fs" "$tree/kernel/lib" "$tree/kernel/crypto" \
	"$tree/kernel/drivers" "$tree/kernel/misc"
cp "$top"/build/sysroot/lib/ember-* "$root/lib/"
ln -s /nowhere "$tree/build"

# module PATH INFO...: a module file whose .modinfo holds the INFO strings.
module() {
	path=$1; shift
	: > "$tmp/info"
	for s do printf '%s\0' "$s" >> "$tmp/info"; done
	$objcopy -I binary -O elf32-littlearm -B arm --rename-section .data=.modinfo \
		"$tmp/info" "$tree/$path"
}
module kernel/fs/top.ko name=top depends=mid,leaf-dash alias=fs-top "softdep=pre: crypto-sum post: extra"
module kernel/lib/mid.ko name=mid depends=leaf_dash
module kernel/lib/leaf-dash.ko name=leaf_dash depends=
module kernel/crypto/sum_a.ko name=sum_a alias=crypto-sum depends=
module kernel/crypto/sum_b.ko name=sum_b alias=crypto-sum 'alias=cpu:type:*:feature:*0021*' depends=
module kernel/drivers/bus.ko name=bus 'alias=of:N*T*Cvirtio,mmio' depends=
module kernel/drivers/disk.ko name=disk 'alias=virtio:d00000002v*' depends=
module kernel/misc/extra.ko name=extra depends=
module kernel/misc/banned.ko name=banned alias=devthing depends=
module kernel/misc/broken.ko name=broken depends=absent
printf '%s\n' kernel/lib/leaf-dash.ko kernel/lib/mid.ko kernel/fs/top.ko kernel/crypto/sum_a.ko \
	kernel/crypto/sum_b.ko > "$tree/modules.order"
echo kernel/fs/inside.ko > "$tree/modules.builtin"
printf 'inside.alias=fs-inside\0inside.parmtype=x:int\0other.alias=thing-*\0' > "$tree/modules.builtin.modinfo"
echo 'quiet top.debug=1 leaf-dash.level=2 modprobe.blacklist=banned,other' > "$root/proc/cmdline"
: > "$root/proc/modules"
EMBER_RUN="qemu-arm -L $root -r $release"

run depmod -b "$root" "$release"
expect 1 ""
expect_error "depmod: broken needs absent, which is not in the tree"
what="modules.dep"
cat > "$tmp/want" <<'END'
kernel/lib/leaf-dash.ko:
kernel/lib/mid.ko: kernel/lib/leaf-dash.ko
kernel/fs/top.ko: kernel/lib/mid.ko kernel/lib/leaf-dash.ko
kernel/crypto/sum_a.ko:
kernel/crypto/sum_b.ko:
kernel/drivers/bus.ko:
kernel/drivers/disk.ko:
kernel/misc/banned.ko:
kernel/misc/broken.ko:
kernel/misc/extra.ko:
END
cmp -s "$tree/modules.dep" "$tmp/want" || { fail "differs"; diff "$tmp/want" "$tree/modules.dep"; }
what="modules.alias"
cat > "$tmp/want" <<'END'
# Aliases extracted from modules themselves.
alias fs-top top
alias crypto-sum sum_a
alias crypto-sum sum_b
alias cpu:type:*:feature:*0021* sum_b
alias of:N*T*Cvirtio,mmio bus
alias virtio:d00000002v* disk
alias devthing banned
END
cmp -s "$tree/modules.alias" "$tmp/want" || { fail "differs"; diff "$tmp/want" "$tree/modules.alias"; }
what="modules.softdep and modules.builtin.alias"
grep -qx 'softdep top pre: crypto-sum post: extra' "$tree/modules.softdep" || fail "no softdep line"
printf 'alias fs-inside inside\nalias thing-* other\n' > "$tmp/want"
cmp -s "$tree/modules.builtin.alias" "$tmp/want" || fail "builtin aliases differ"
for args in "-x" "a b" "-b"; do
	run depmod $args; expect 2 ""
	expect_error "usage: depmod"
done

m=/lib/modules/$release/kernel
run modprobe -n -v top x=3
expect 0 "insmod $m/crypto/sum_a.ko
insmod $m/crypto/sum_b.ko
insmod $m/lib/leaf-dash.ko level=2
insmod $m/lib/mid.ko
insmod $m/fs/top.ko debug=1 x=3
insmod $m/misc/extra.ko
"
run modprobe -n fs-top;           expect 0 "insmod $m/crypto/sum_a.ko
insmod $m/crypto/sum_b.ko
insmod $m/lib/leaf-dash.ko level=2
insmod $m/lib/mid.ko
insmod $m/fs/top.ko debug=1
insmod $m/misc/extra.ko
"
run modprobe -n -v leaf_dash;     expect 0 "insmod $m/lib/leaf-dash.ko level=2
"
run modprobe -n -v 'virtio:d00000002v00001AF4'; expect 0 "insmod $m/drivers/disk.ko
"
run modprobe -n -v -a 'of:NvirtioT(null)Cvirtio,mmio' extra; expect 0 "insmod $m/drivers/bus.ko
insmod $m/misc/extra.ko
"
# Blacklisted: through an alias always, by its name only with -b.
run modprobe -n -v devthing;      expect 1 "blacklisted banned
"
run modprobe -n -v banned;        expect 0 "insmod $m/misc/banned.ko
"
run modprobe -n -v -b banned;     expect 1 "blacklisted banned
"
# Built in, by name and by alias: nothing to load.
run modprobe -n -v inside;        expect 0 "builtin inside
"
run modprobe -n -v fs-inside;     expect 0 "builtin fs-inside
"
# Loaded already: passed over, the rest still comes.
echo 'mid 16384 0 - Live 0x00000000' > "$root/proc/modules"
run modprobe -n -v top;           expect 0 "insmod $m/crypto/sum_a.ko
insmod $m/crypto/sum_b.ko
insmod $m/lib/leaf-dash.ko level=2
insmod $m/fs/top.ko debug=1
insmod $m/misc/extra.ko
"
: > "$root/proc/modules"
# A module that failed earlier in this boot is answered at once.
mkdir -p "$root/run/modprobe.failed"
printf 'No such device' > "$root/run/modprobe.failed/extra"
run modprobe -n -v extra;         expect 1 ""
expect_error "modprobe: extra failed earlier in this boot: No such device"
rm -r "$root/run"
# As the kernel runs it, with no descriptor open: the files it opens must not take their place.
what="modprobe -n -v top, descriptors closed"
$EMBER_RUN "$programs/modprobe" -n -v top <&- >&- 2>&-
status=$?
[ $status = 0 ] || fail "status $status"
run modprobe -n nothing;          expect 1 ""
expect_error "modprobe: module nothing not found in /lib/modules/$release"
run modprobe -n -q nothing;       expect 1 ""
[ -s "$tmp/err" ] && fail "-q still reported"
for args in "" "-x top" "top notparam" "-d"; do
	run modprobe $args; expect 2 ""
	expect_error "usage: modprobe"
done

# The kernel package's own tree: the chain of ext4 and its soft dependency come out.
cache=${EMBER_CACHE:-$HOME/.cache/ember}
kernel=$(ls -d "$cache"/linux-*-armmp 2>/dev/null | tail -n 1)
if [ -n "$kernel" ] && [ -d "$kernel/lib/modules" ]; then
	krelease=$(ls "$kernel/lib/modules")
	ktree=$kernel/lib/modules/$krelease
	EMBER_RUN="qemu-arm -L $top/build/sysroot"
	run depmod -b "$kernel" "$krelease"; expect 0 ""
	what="the kernel's modules.dep"
	grep -qx 'kernel/fs/ext4/ext4.ko: kernel/lib/crc16.ko kernel/fs/mbcache.ko kernel/fs/jbd2/jbd2.ko' \
		"$ktree/modules.dep" || fail "ext4's line: $(grep '^kernel/fs/ext4/ext4.ko' "$ktree/modules.dep")"
	grep -qx 'softdep ext4 pre: crypto-crc32c' "$ktree/modules.softdep" || fail "no softdep of ext4"
	grep -qx 'alias crypto-crc32c crc32c_generic' "$ktree/modules.alias" || fail "no crc32c alias"
	run modprobe -n -d "$kernel" -S "$krelease" fs-ext4
	k=$ktree/kernel
	expect 0 "insmod $k/arch/arm/crypto/crc32-arm-ce.ko
insmod $k/crypto/crc32c_generic.ko
insmod $k/fs/jbd2/jbd2.ko
insmod $k/fs/mbcache.ko
insmod $k/lib/crc16.ko
insmod $k/fs/ext4/ext4.ko
"
else
	echo "SKIP: no kernel package in $cache (make boot-files fetches it)"
fi
finish
