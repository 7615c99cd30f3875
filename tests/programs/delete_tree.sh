# switch_root's deletion on a scratch tree: files, nested directories and a symbolic link to a
# directory outside go; what the link points to stays, and so does everything behind a mount
# point inside the tree (a bind mount of the same file system, which only the mount, not the
# device number, tells apart). Where the test may not mount, that part is skipped.
. "$(dirname "$0")/helpers"
client=$1
tree=$tmp/tree
mkdir -p "$tree/d/e" "$tree/mnt" "$tmp/outside" "$tmp/source"
echo a > "$tree/a"
echo b > "$tree/d/b"
echo c > "$tree/d/e/c"
echo keep > "$tmp/outside/keep"
echo kept > "$tmp/source/kept"
ln -s "$tmp/outside" "$tree/link"
mounted=
if mount --bind "$tmp/source" "$tree/mnt" 2>/dev/null; then
	mounted=yes
	trap 'umount "$tree/mnt" 2>/dev/null; rm -rf "$tmp"' EXIT
else
	echo "SKIP: no bind mount allowed here; the deletion runs without a mount point"
	rmdir "$tree/mnt"
fi

what="delete_tree $tree"
out=$($EMBER_RUN "$client" "$tree" 2>"$tmp/err")
[ "$out" = 6 ] || fail "deleted $out names, expected 6 (a, d/b, d/e/c, d/e, d, link)"
[ -f "$tmp/outside/keep" ] || fail "followed the link out of the tree"
if [ -n "$mounted" ]; then
	[ -f "$tree/mnt/kept" ] || fail "crossed into the bind mount"
	[ "$(ls "$tree")" = mnt ] || fail "left $(ls "$tree")"
	umount "$tree/mnt"
else
	[ -z "$(ls "$tree")" ] || fail "left $(ls "$tree")"
fi
[ -f "$tmp/source/kept" ] || fail "deleted the bind mount's source"
finish
