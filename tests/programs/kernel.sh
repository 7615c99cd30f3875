# kmsg, lsmod and insmod against stand-ins: the emulator shows the tools a file of the test's
# own root as /dev/kmsg and as /proc/modules. kmsg writes one line with its level and tag;
# lsmod prints the module list as a table; bad arguments get the usage, a missing module file
# is reported.
. "$(dirname "$0")/helpers"
mkdir -p "$tmp/root/lib" "$tmp/root/dev" "$tmp/root/proc"
cp "$top"/build/sysroot/lib/ember-* "$tmp/root/lib/"
: > "$tmp/root/dev/kmsg"
cat > "$tmp/root/proc/modules" <<'END'
romfs 20480 0 - Live 0x00000000
brd 16384 1 romfs, Live 0x00000000
END
EMBER_RUN="qemu-arm -L $tmp/root"

# kmsg_has LINE: the stand-in holds exactly LINE (each open writes from its start).
kmsg_has() {
	printf '%s\n' "$1" > "$tmp/want"
	cmp -s "$tmp/root/dev/kmsg" "$tmp/want" || { fail "wrote $(cat "$tmp/root/dev/kmsg")"; }
	: > "$tmp/root/dev/kmsg"
}
run kmsg hello world;                   expect 0 ""
kmsg_has "<6>kmsg: hello world"
run kmsg -p 3 -t tool one "two  three"; expect 0 ""
kmsg_has "<3>tool: one two  three"
for args in "" "-p" "-p 8 x" "-p 12 x" "-x y"; do
	run kmsg $args; expect 2 ""
	expect_error "usage: kmsg"
done

run lsmod;                        expect 0 "$(printf '%-20s %8s  %s\n%-20s %8s  %s %s\n%-20s %8s  %s %s' \
	Module Size 'Used by' romfs 20480 0 '' brd 16384 1 romfs,)
"
run lsmod -a;                     expect 2 ""
expect_error "usage: lsmod"
run insmod;                       expect 2 ""
expect_error "usage: insmod"
run insmod "$tmp/missing.ko" x=1; expect 1 ""
expect_error "insmod: $tmp/missing.ko: No such file or directory"
finish
