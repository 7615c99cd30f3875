# dash.sh DASH: Debian's dash, built with ember-cc, runs our scripts (tests/real/scripts/*.sh)
# and must print, byte for byte, what the machine's own dash printed for them: the expected
# outputs beside the scripts (NAME.out, standard output and error together, then the exit
# status) were made with /bin/dash by `sh tests/real/dash.sh --expect`. Each script runs in a
# fresh directory with a small fixed environment; DASH names the shell under test, which the
# scripts start as a child in pipelines and substitutions, so those need the kernel's rule that
# hands ARM programs to the emulator (tools/arm-binfmt.sh); without it they are skipped.
here=$(cd "$(dirname "$0")" && pwd)
if [ "$1" = --expect ]; then
	shell=/bin/dash run=
else
	[ -n "$1" ] && [ -f "$1" ] || { echo "dash did not build (make real builds it)"; exit 1; }
	shell=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") run=$EMBER_RUN
	why=$(sh "$here/../../tools/arm-binfmt.sh") || no_exec=yes
fi
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

fail=0 ran=0
for script in "$here"/scripts/*.sh; do
	name=$(basename "$script" .sh)
	if [ -n "$no_exec" ] && grep -q '\$DASH' "$script"; then
		echo "SKIP $name: no ARM client can start another here: $why"
		continue
	fi
	rm -rf "$tmp/run" && mkdir -p "$tmp/run/home" && cp "$script" "$tmp/run/$name.sh" || exit 1
	(cd "$tmp/run" && env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$tmp/run/home" LC_ALL=C \
		DASH="$shell" QEMU_LD_PREFIX="$QEMU_LD_PREFIX" $run "$shell" "./$name.sh" \
		>"$tmp/out" 2>&1 </dev/null
	 echo "exit status $?" >>"$tmp/out")
	if [ "$1" = --expect ]; then
		cp "$tmp/out" "$here/scripts/$name.out"
		continue
	fi
	ran=$((ran + 1))
	if cmp -s "$tmp/out" "$here/scripts/$name.out"; then
		echo "ok $name"
	else
		echo "FAIL $name: the output differs from /bin/dash's"
		diff -u "$here/scripts/$name.out" "$tmp/out" | head -n 40
		fail=1
	fi
done
[ "$1" = --expect ] || [ $ran -gt 0 ] || { echo "no script ran"; exit 1; }
exit $fail
