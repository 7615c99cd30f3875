# lookups.sh BINARY: runs the look-up client in a sysroot of its own whose /etc holds the
# test's hosts, services, resolv.conf, networks and ethers files (the emulator opens those in
# place of the machine's); the client answers its own DNS queries.
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d) || exit 1
trap 'rm -rf "$root"' EXIT
ln -s "$QEMU_LD_PREFIX/lib" "$root/lib"
cp -R "$here/etc" "$root/etc"
qemu-arm -L "$root" "$1"
