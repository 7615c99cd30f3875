#!/bin/sh
# fast.sh NAME PROGRAM: the part of a toolbox's own suite that `make check` runs: its shell,
# sed, grep, find, tar and gzip. Every case must pass except those named in
# tests/real/lib/NAME.differences (one case name a line, after "# reason" lines), which ember's
# documented differences or the emulator's speed explain; a listed case that passes is fine.
name=$1
[ -n "$2" ] && [ -f "$2" ] || { echo "$name did not build (make toolboxes builds it)"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
case $name in
toybox) commands="sh sed grep find tar gzip" ;;
busybox) commands="ash sed grep find tar gunzip" ;;
esac
tree=$top/build/real/$name
out=$(bash "$here/suite.sh" $name "$tree" "$2" $commands)
echo "$out"
case $out in SKIP*) exit 0 ;; esac
allowed=$(grep -v '^#' "$here/$name.differences" 2>/dev/null)
fail=0
for c in $commands; do
	[ -f "$tree/.ember-suite/$c.log" ] || continue
	sed -n 's/^FAIL: //p' "$tree/.ember-suite/$c.log" > "$tree/.ember-suite/$c.failed"
	while IFS= read -r case_name; do
		if printf '%s\n' "$allowed" | grep -qxF -- "$case_name"; then
			echo "known difference: $case_name"
		else
			echo "FAIL $c: $case_name"
			fail=1
		fi
	done < "$tree/.ember-suite/$c.failed"
done
[ "$(echo "$out" | tail -n 1 | cut -d' ' -f2)" -gt 0 ] || { echo "no case passed"; exit 1; }
exit $fail
