#!/bin/sh
# table.sh BUILD [--reuse]: runs the whole test suites of toybox and busybox
# (tests/real/lib/suite.sh) against the ember builds (BUILD/NAME, programs in build/tests/real/)
# and the static musl builds (BUILD/NAME-musl, programs in BUILD/peer/), and prints one table of
# passed cases per toolbox and library with the stripped sizes, then every case musl passes and
# ember does not, each marked with the documented difference that explains it
# (tests/real/lib/NAME.differences) or as unexplained. The table is left in
# BUILD/toolbox-table.md. It fails only when a suite cannot run at all. With --reuse it prints
# the table from the counts and logs of an earlier run (BUILD/NAME-LIB.counts).
build=$1 reuse=$2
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
		if [ "$reuse" != --reuse ] || [ ! -f "$build/$name-$lib.counts" ]; then
			echo "running the $name suite against $lib ..."
			bash "$here/suite.sh" $name "$tree" "$program" > "$build/$name-$lib.counts"
		fi
		grep -q '^SKIP' "$build/$name-$lib.counts" && { cat "$build/$name-$lib.counts"; exit 1; }
		set -- $(grep '^total ' "$build/$name-$lib.counts")
		echo "| $name | $lib | $(wc -c < "$program") | $2 | $3 |" >> "$out.head"
	done
	# Every case musl passes and ember does not, command by command, with its explanation: the
	# first line of the "#" paragraph before its group in NAME.differences, up to a ";".
	sort "$build/$name-ember.counts" > "$build/e" && sort "$build/$name-musl.counts" > "$build/m"
	join "$build/e" "$build/m" | while read -r c ep ef mp mf; do
		[ "$c" = total ] && continue
		grep -a '^PASS: ' "$build/$name-musl/.ember-suite/$c.log" | sort -u > "$build/m.pass"
		grep -a '^PASS: ' "$build/$name/.ember-suite/$c.log" | sort -u | comm -23 "$build/m.pass" - |
			sed 's/^PASS: //' > "$build/lost"
		[ -s "$build/lost" ] || continue
		echo "- $name $c: ember $ep, musl $mp"
		awk -v dfile="$here/$name.differences" '
			BEGIN {
				while ((getline line < dfile) > 0) {
					if (line == "#") {
						incomment = 0
					} else if (line ~ /^#/) {
						if (!incomment) { label = substr(line, 3); sub(/;.*/, "", label) }
						incomment = 1
					} else {
						incomment = 0
						if (line != "") why[line] = label
					}
				}
			}
			{ print "    - " $0 " (" ($0 in why ? why[$0] : "UNEXPLAINED") ")" }' "$build/lost"
	done >> "$out.diff"
	rm -f "$build/e" "$build/m" "$build/m.pass" "$build/lost"
done
{
	cat "$out.head"
	echo
	if [ -s "$out.diff" ]; then
		echo "Cases musl passes and ember does not: $(grep -c '^    - ' "$out.diff"), of which" \
			"$(grep -c '(UNEXPLAINED)$' "$out.diff") not explained by a documented difference."
		echo
		cat "$out.diff"
	else
		echo "ember passes every case musl passes."
	fi
} > "$out"
rm -f "$out.head" "$out.diff"
cat "$out"
