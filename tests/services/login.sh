# login.sh BINARY: the client's own checks, then again in a private sysroot whose /etc holds a
# shells file with comments, blank lines and stray blanks, and a host id file.
bin=$1
qemu=${EMBER_RUN%% *}
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_RUN "$bin" || exit 1
mkdir -p "$tmp/root/etc" && cp -R "$QEMU_LD_PREFIX/lib" "$tmp/root/" || exit 1
printf '# login shells\n/bin/sh\n  /bin/bash   # the usual one\n\n\t\n/usr/bin/zsh\t\n#/bin/csh\n/bin/dash' \
	> "$tmp/root/etc/shells"
printf '\170\126\064\022' > "$tmp/root/etc/hostid"
$qemu -L "$tmp/root" "$bin" 0x12345678 /bin/sh /bin/bash /usr/bin/zsh /bin/dash
