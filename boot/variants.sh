#!/bin/sh
# timeout: 1500
# variants.sh: the boot with each other way of naming the root (boot.sh label, path, partuuid),
# a missing disk, and a root made from Debian's busybox-static; each judged from its console
# (build/boot/console-VARIANT.log). Fails when any fails.
top=$(cd "$(dirname "$0")/.." && pwd)
failed=
for variant in label path partuuid missing busybox; do
	if EMBER_BOOT_TIMEOUT=240 sh "$top/boot/boot.sh" "$variant" > "$top/build/boot/boot-$variant.out" 2>&1; then
		echo "$variant: $(tail -n 1 "$top/build/boot/boot-$variant.out")"
	else
		echo "$variant: $(tail -n 1 "$top/build/boot/boot-$variant.out"); the console's end:"
		tail -n 30 "$top/build/boot/console-$variant.log" | sed 's/^/    /'
		failed="$failed $variant"
	fi
done
[ -z "$failed" ] || { echo "failed:$failed"; exit 1; }
