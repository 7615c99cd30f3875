# findfs -p against the machine's blkid on small images made by the host's tools: the type,
# UUID and label of ext2/3/4, vfat (FAT12, FAT16, FAT32), squashfs, swap and a hibernation
# image in swap (and btrfs and xfs where their tools are installed); the table type, its id
# and each partition's PARTUUID of MBR and GPT disks. A tool the machine lacks is a SKIP line.
. "$(dirname "$0")/helpers"
PATH=$PATH:/sbin:/usr/sbin
command -v blkid >/dev/null || { echo "SKIP: no blkid on this machine"; exit 0; }
img=$tmp/img

# same FILE [N]: findfs -p agrees with blkid on every key blkid reports among those findfs knows.
same() {
	run findfs -p "$@"
	[ "$status" = 0 ] || { fail "status $status"; return; }
	blkid -p -o export "$1" | grep -E '^(TYPE|UUID|LABEL|PTTYPE|PTUUID)=' | sed 's/\\ / /g' |
		sort > "$tmp/want"
	if [ -n "$2" ]; then
		echo "PARTUUID=$(partx -g -o UUID -n "$2" "$1")" >> "$tmp/want"
		sort -o "$tmp/want" "$tmp/want"
	fi
	sort "$tmp/out" > "$tmp/got"
	cmp -s "$tmp/got" "$tmp/want" || { fail "differs from blkid"; diff "$tmp/want" "$tmp/got"; }
	grep -q '^TYPE=\|^PTTYPE=' "$tmp/got" || fail "nothing recognised"
}

# image TOOL ARGS...: runs a maker of images on a fresh $img (unless the tool's input keeps
# it), or says SKIP when the machine has no TOOL.
image() {
	[ "$1" = sfdisk ] || rm -f "$img"
	command -v "$1" >/dev/null || { echo "SKIP: no $1 on this machine"; return 1; }
	"$@" >/dev/null 2>&1 || { fail "$* failed"; return 1; }
}

for t in ext2 ext3 ext4; do
	image mke2fs -q -t $t -L "disk $t" "$img" 2M && same "$img"
done
image mke2fs -q -t ext4 "$img" 2M && same "$img"
image mke2fs -q -t ext4 -O ^metadata_csum,^extent,^64bit,^flex_bg,^huge_file,^dir_nlink,^extra_isize "$img" 2M &&
	same "$img"
for fat in 12 16 32; do
	image mkfs.vfat -F $fat -n "FAT$fat DISK" -i 1a2b3c4d -C "$img" 40000 && same "$img"
done
image mkfs.vfat -C "$img" 2000 && same "$img"
mkdir -p "$tmp/sq" && echo squash > "$tmp/sq/file"
image mksquashfs "$tmp/sq" "$img" -quiet -noappend && same "$img"
truncate -s 1M "$img.s"
image mkswap -L swapdisk "$img.s" && { mv "$img.s" "$img"; same "$img"; }
truncate -s 1M "$img.s"
if image mkswap "$img.s"; then
	mv "$img.s" "$img"
	printf 'S1SUSPEND\0' | dd of="$img" bs=1 seek=4086 conv=notrunc status=none
	same "$img"
	grep -qx TYPE=swsuspend "$tmp/got" || fail "no hibernation image: $(cat "$tmp/got")"
fi
truncate -s 120M "$img.b"
image mkfs.btrfs -L btr "$img.b" && { mv "$img.b" "$img"; same "$img"; }
truncate -s 300M "$img.x"
image mkfs.xfs -L xf "$img.x" && { mv "$img.x" "$img"; same "$img"; }

# Partition tables: the table's id and each partition's PARTUUID.
for label in gpt dos; do
	rm -f "$img" && truncate -s 4M "$img"
	if image sfdisk -q "$img" <<END
label: $label
start=2048, size=2048
start=4096, size=2048
END
	then
		same "$img" 1
		same "$img" 2
		run findfs -p "$img" 3; expect 1 "$(sed '/PARTUUID/d' "$tmp/got")
"
	fi
done

rm -f "$img" && : > "$img"
run findfs -p "$img";  expect 1 ""
expect_error "findfs: $img: nothing recognised"
run findfs -p "$tmp/none"; expect 1 ""
expect_error "No such file or directory"
for args in "" "-p" "-x y" "-p a 0" "a b"; do
	run findfs $args; expect 2 ""
	expect_error "usage: findfs"
done
finish
