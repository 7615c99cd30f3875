#!/bin/sh
# run-tests.sh UNIT...: runs each test unit (tests/<family>/<name>) and ends with the line
# "N passed, N failed". A unit with a sibling .sh script is run through that script, which
# receives the built client (if any) and may trace its kernel calls; any other unit is run
# under the emulator directly. Exit status 0 is a pass; lines of the log that start with SKIP
# are shown with it. A unit's script may raise its time limit with a line "# timeout: SECONDS".
top=$(pwd)
EMBER_RUN="qemu-arm -L $top/build/sysroot"
EMBER_CC="$top/build/bin/ember-cc"
QEMU_LD_PREFIX="$top/build/sysroot"
export EMBER_RUN EMBER_CC QEMU_LD_PREFIX
limit=${EMBER_TEST_TIMEOUT:-120}

passed=0 failed=0 failures=
for unit do
	bin=$top/build/$unit
	[ -e "$bin" ] || bin=
	if [ -z "$bin" ] && { [ -f "$unit.c" ] || [ -f "$unit.cpp" ]; }; then
		failed=$((failed + 1))
		failures="$failures $unit"
		echo "FAIL $unit (did not build)"
		continue
	fi
	log=$top/build/$unit.log
	mkdir -p "$(dirname "$log")"
	if [ -f "$unit.sh" ]; then
		own=$(sed -n 's/^# timeout: *\([0-9][0-9]*\)$/\1/p' "$unit.sh")
		(cd "$(dirname "$unit")" && timeout "${own:-$limit}" sh "$top/$unit.sh" $bin) >"$log" 2>&1 </dev/null
	else
		(cd "$(dirname "$unit")" && timeout "$limit" $EMBER_RUN "$bin") >"$log" 2>&1 </dev/null
	fi
	status=$?
	if [ $status -eq 0 ]; then
		passed=$((passed + 1))
		echo "PASS $unit"
		# A part the machine could not run is named, never passed over in silence.
		grep '^SKIP' "$log" | sed 's/^/    /'
	else
		failed=$((failed + 1))
		failures="$failures $unit"
		echo "FAIL $unit (status $status)"
		sed 's/^/    /' "$log" | tail -n 40
	fi
done
[ -n "$failures" ] && echo "failed:$failures"
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
