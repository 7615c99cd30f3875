#!/bin/sh
# fast.sh NAME PROGRAM [--expect TREE]: the part of a toolbox's own suite that `make check`
# runs: its shell, sed, grep, find, tar and gzip. Every case that the same configuration built
# against static musl passes (tests/real/lib/NAME.expected, one case name a line, written by
# `--expect` from a run of the musl build in TREE) must pass, except those named in
# tests/real/lib/NAME.differences (after "# reason" lines), which ember's documented
# differences or the emulator's speed explain. Cases musl fails too are not required.
name=$1
[ -n "$2" ] && [ -f "$2" ] || { echo "$name did not build (make toolboxes builds it)"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
case $name in
toybox) commands="sh sed grep find tar gzip" ;;
busybox) commands="ash sed grep find tar gzip gunzip" ;;
esac
tree=$top/build/real/$name
[ "$3" = --expect ] && tree=$(cd "$4" && pwd)
# A slow machine gets time: the shells' suites take minutes under the emulator.
out=$(SUITE_TIMEOUT=${SUITE_TIMEOUT:-1500} bash "$here/suite.sh" $name "$tree" "$2" $commands)
echo "$out"
case $out in SKIP*) exit 0 ;; esac
if [ "$3" = --expect ]; then
	for c in $commands; do
		sed -n 's/^PASS: //p' "$tree/.ember-suite/$c.log" 2>/dev/null
	done | sort -u > "$here/$name.expected"
	exit 0
fi
for c in $commands; do sed -n 's/^PASS: //p' "$tree/.ember-suite/$c.log" 2>/dev/null; done |
	sort -u > "$tree/.ember-suite/passed"
allowed=$(grep -v '^#' "$here/$name.differences" 2>/dev/null)
fail=0
while IFS= read -r case_name; do
	grep -qxF -- "$case_name" "$tree/.ember-suite/passed" && continue
	if printf '%s\n' "$allowed" | grep -qxF -- "$case_name"; then
		echo "known difference: $case_name"
	else
		echo "FAIL (static musl passes it): $case_name"
		fail=1
	fi
done < "$here/$name.expected"
[ "$(echo "$out" | tail -n 1 | cut -d' ' -f2)" -gt 0 ] || { echo "no case passed"; exit 1; }
exit $fail
