# mount without arguments prints the mount table, read from a fixture that the emulator shows
# the tool as /proc/mounts; option words it does not know and bad arguments get the usage.
. "$(dirname "$0")/helpers"
mkdir -p "$tmp/root/lib" "$tmp/root/proc"
cp "$top"/build/sysroot/lib/ember-* "$tmp/root/lib/"
cat > "$tmp/root/proc/mounts" <<'END'
rootfs / rootfs rw,size=111256k 0 0
devtmpfs /dev devtmpfs rw,nosuid,relatime,mode=755 0 0
# a comment line is skipped
proc /proc proc rw,nosuid,relatime 0 0
tmpfs	/tmp  tmpfs rw,size=4096k
END
EMBER_RUN="qemu-arm -L $tmp/root"
run mount;  expect 0 "rootfs on / type rootfs (rw,size=111256k)
devtmpfs on /dev type devtmpfs (rw,nosuid,relatime,mode=755)
proc on /proc type proc (rw,nosuid,relatime)
tmpfs on /tmp type tmpfs (rw,size=4096k)
"
for args in "-x" "-t" "-t tmpfs" "-t tmpfs none" "a b c"; do
	run mount $args; expect 2 ""
	expect_error "usage: mount"
done
run mount -t nosuchfs none "$tmp"; expect 1 ""
expect_error "mount: none on $tmp: "
run umount; expect 2 ""
expect_error "usage: umount"
run umount "$tmp/not-mounted"; expect 1 ""
expect_error "umount: $tmp/not-mounted: "
finish
