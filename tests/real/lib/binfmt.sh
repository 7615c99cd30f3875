# binfmt.sh: sourced by the checks whose clients start other ARM clients. arm_exec_ready PROG
# makes sure the kernel hands ARM programs to the emulator (the rule of Debian's
# qemu-user-binfmt, registered if it is missing and this may be done) and answers whether PROG,
# an ARM client that exits with status 0 when run without arguments' help, can be started
# directly. The emulator finds the clients' interpreter under QEMU_LD_PREFIX.
arm_exec_ready() {
	misc=/proc/sys/fs/binfmt_misc
	[ -e $misc/register ] || mount -t binfmt_misc binfmt_misc $misc 2>/dev/null
	if [ ! -e $misc/qemu-arm ] && [ -w $misc/register ]; then
		rule=/usr/lib/binfmt.d/qemu-arm.conf
		[ -r $rule ] && cat $rule > $misc/register 2>/dev/null
	fi
	"$@" >/dev/null 2>&1
}
