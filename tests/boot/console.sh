# The boot's verdict on a console: a good run passes; a panic, a module that coldplug or
# modprobe did not load, a root not found or not mounted, the initramfs's files not deleted,
# a failed command in the real root's /etc/rc, no success line of its /etc/rc.sh, no record
# read back with priority 14, or no power-down (as after a timeout) fails, even when everything
# else is there. With resume= (variant label) init must hand the swap disk to the kernel and go
# on; a missing disk's console passes only with the reason and the end of init.
top=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0

cat > "$tmp/console" <<'END'
[    2.33] Run /init as init process
[    2.35] init: mounted proc on /proc
[    2.49] init: coldplug loaded module virtio_mmio
[    2.57] init: coldplug loaded module virtio_blk
[    2.62] init: looking for the root UUID=61aa4d26-5069-4372-8434-52e3efba1b04 (rootwait)
[    2.69] init: root UUID=61aa4d26-5069-4372-8434-52e3efba1b04 is /dev/vda (type ext4, UUID 61aa4d26-5069-4372-8434-52e3efba1b04, label ember-root)
modprobe: crc32_arm_ce: No such device
[    3.22] init: modprobe loaded module crc32c_generic
[    3.23] init: modprobe loaded module ext4
[    3.33] init: mounted /dev/vda on /newroot read-only
[    3.34] init: switching to the root /dev/vda, starting /sbin/init
[    3.38] init: deleted 75 files of the initramfs; starting /sbin/init
<14>[    2.35] init: mounted proc on /proc
[    3.65] init: /etc/rc done: 20 commands, all succeeded
rc.sh: every step succeeded (pipes, loops, command substitution, sash built-ins)
[    5.71] init: /etc/rc.sh exited with status 0
[    5.71] init: powering off
[    5.71] reboot: Power down
END

cat > "$tmp/missing.console" <<'END'
[    2.33] Run /init as init process
[    2.63] init: looking for the root /dev/vdb
[    5.70] init: no block device holds /dev/vdb after 3 seconds
[    5.71] init: no root file system; init ends, and with it the boot
[    5.72] Kernel panic - not syncing: Attempted to kill init! exitcode=0x00000100
END

# verdict EXPECTED NAME SED-SCRIPT [CONSOLE VARIANT]: judges a good console as the script
# changes it.
verdict() {
	sed "$3" "$tmp/${4:-console}" > "$tmp/$2"
	sh "$top/boot/boot.sh" --check "$tmp/$2" ${5:-uuid} > "$tmp/out" 2>&1
	status=$?
	if { [ "$1" = pass ] && [ $status != 0 ]; } || { [ "$1" = fail ] && [ $status = 0 ]; }; then
		echo "FAIL: $2: expected to $1, status $status"
		sed 's/^/    /' "$tmp/out"
		failures=$((failures + 1))
	fi
}

verdict pass good ''
verdict fail panic '/powering off/a [    5.72] Kernel panic - not syncing: Attempted to kill init!'
verdict fail no-coldplug '/coldplug loaded module virtio_blk/d'
verdict fail no-softdep '/loaded module crc32c_generic/d'
verdict fail no-ext4 '/loaded module ext4/d'
verdict fail not-found '/init: root UUID/d'
verdict fail not-mounted '/on \/newroot read-only/d'
verdict fail nothing-deleted 's/deleted 75 files/deleted 0 files/'
verdict fail rc-failed 's/20 commands, all succeeded/1 of 20 commands failed/'
verdict fail rc.sh-failed 's/^rc\.sh: every.*/rc.sh: FAILED: cmp lines copy/'
verdict fail rc.sh-source-shown 's/^rc\.sh: every.*/\techo "&"/'
verdict fail no-user-facility 's/^<14>/<6>/'
verdict fail timeout '/reboot: Power down/d'
verdict fail empty 'd'
handed='/looking for the root/i [    2.60] init: resume: restoring the hibernation image in /dev/vdb (254:16)'
resumed="$handed\\
[    2.70] init: resume: the image in /dev/vdb was not restored"
verdict pass label-resume "$resumed" console label
verdict fail label-no-resume '' console label
verdict fail label-resume-stuck "$handed" console label
verdict pass busybox 's/^rc\.sh: every.*/rc.busybox: every step succeeded/' console busybox
verdict fail busybox-failed '' console busybox
verdict pass missing '' missing.console missing
verdict fail missing-no-reason '/no block device holds/d' missing.console missing
verdict fail missing-hang '/init ends/,$d' missing.console missing
verdict fail missing-as-good '' console missing
[ $failures = 0 ] && echo "all passed"
[ $failures = 0 ]
