#!/bin/sh
# table.sh BUILD: runs the whole test suites of toybox and busybox (tests/real/lib/suite.sh)
# against the ember builds (BUILD/NAME, programs in build/tests/real/) and the static musl
# builds (BUILD/NAME-musl, programs in BUILD/peer/), and prints one table of passed cases per
# toolbox and library, the commands whose counts differ, and the stripped sizes. The table is
# left in BUILD/toolbox-table.md. It fails only when a suite cannot run at all.
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$build/toolbox-table.md

{
	echo "| toolbox | library | stripped bytes | cases passed | cases failed |"
	echo "|---|---|--:|--:|--:|"
} > "$out.head"
: > "$out.diff"
for name in toybox busybox; do
	for lib in ember musl; do
		if [ $lib = ember ]; then
			tree=$build/$name program=$build/../tests/real/$name
		else
			tree=$build/$name-musl program=$build/peer/$name
		fi
		[ -f "$program" ] || { echo "$name: no $lib build ($program)"; exit 1; }
		echo "running the $name suite against $lib ..."
		bash "$here/suite.sh" $name "$tree" "$program" > "$build/$name-$lib.counts"
		grep -q '^SKIP' "$build/$name-$lib.counts" && { cat "$build/$name-$lib.counts"; exit 1; }
		set -- $(grep '^total ' "$build/$name-$lib.counts")
		echo "| $name | $lib | $(wc -c < "$program") | $2 | $3 |" >> "$out.head"
	done
	# Commands where ember passes fewer cases than musl, with the cases musl passes and ember not.
	sort "$build/$name-ember.counts" > "$build/e" && sort "$build/$name-musl.counts" > "$build/m"
	join "$build/e" "$build/m" | while read -r c ep ef mp mf; do
		[ "$c" = total ] && continue
		[ "$ep" -lt "$mp" ] || continue
		echo "- $name $c: ember $ep, musl $mp:"
		grep '^PASS: ' "$build/$name-musl/.ember-suite/$c.log" | sort > "$build/m.pass"
		grep '^PASS: ' "$build/$name/.ember-suite/$c.log" | sort | comm -23 "$build/m.pass" - |
			sed 's/^PASS: /    - /'
	done >> "$out.diff"
	rm -f "$build/e" "$build/m" "$build/m.pass"
done
{
	cat "$out.head"
	echo
	if [ -s "$out.diff" ]; then
		echo "Cases musl passes and ember does not:"
		cat "$out.diff"
	else
		echo "ember passes every case musl passes."
	fi
} > "$out"
rm -f "$out.head" "$out.diff"
cat "$out"
