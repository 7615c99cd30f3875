#!/bin/bash
# suite.sh NAME TREE PROGRAM [COMMAND...]: runs the test suite of toybox or busybox (NAME) from
# its built TREE against PROGRAM, one command at a time (every command with tests when none is
# named), under the emulator through the kernel's binfmt rule (tools/arm-binfmt.sh; the ember
# interpreter is found through QEMU_LD_PREFIX). Prints one line per command,
#   COMMAND PASSED FAILED
# then "total PASSED FAILED", and leaves each command's log in TREE/.ember-suite/COMMAND.log.
# A command gets SUITE_TIMEOUT seconds (default 600) in all; cases it did not reach count as
# neither passed nor failed. Exits 0 when no case failed.
name=$1 tree=$(cd "$2" && pwd) program=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
shift 3
top=$(cd "$(dirname "$0")/../../.." && pwd)
why=$(sh "$top/tools/arm-binfmt.sh") || { echo "SKIP the suite needs ARM programs to start others: $why"; exit 0; }
export QEMU_LD_PREFIX=${QEMU_LD_PREFIX:-$top/build/sysroot}
limit=${SUITE_TIMEOUT:-600}
# The harness runs in the machine's own shells and timeout: the command directory first on the
# PATH holds the toolbox's sh, bash and timeout.
host_bash=$(command -v bash) host_sh=$(command -v sh) host_timeout=$(command -v timeout)
# The emulator's QEMU_LD_PREFIX redirects every absolute path that exists under the prefix,
# "/" included, so a command that walks up from "/" (toybox's tar -x resolving its target)
# lands in the sysroot and fails there. The program's interpreter is therefore put where it
# names it on the machine itself, as root (the place `make install` would give it; taken away
# after), and the prefix is dropped; a static program needs none. Without root the prefix
# stays, and cases that clear the environment (env -i) or walk up from "/" fail.
interp=$("${CROSS:-arm-linux-gnueabihf-}readelf" -l "$program" 2>/dev/null |
	sed -n 's/.*program interpreter: \(.*\)]$/\1/p')
if [ -z "$interp" ]; then
	unset QEMU_LD_PREFIX
elif [ -e "$interp" ]; then
	unset QEMU_LD_PREFIX	# the name's hash is of the exported addresses: the same build
elif [ -e "$QEMU_LD_PREFIX$interp" ] && [ "$(id -u)" = 0 ]; then
	ln -s "$QEMU_LD_PREFIX$interp" "$interp" && trap 'rm -f "$interp"' EXIT && unset QEMU_LD_PREFIX
fi
# Cases of kill, pkill, killall and the like signal processes by name or by session: as root
# each command runs in its own process namespace (with its own /proc), so that they see only
# the suite's processes and never the machine's.
sandbox=
[ "$(id -u)" = 0 ] && unshare --pid --fork --mount-proc true 2>/dev/null &&
	sandbox="$(command -v unshare) --pid --fork --mount-proc"
logs=$tree/.ember-suite
rm -rf "$logs" && mkdir -p "$logs"
# Each command also starts with every signal at its default disposition (tests/real/lib/sigdfl.c,
# built with the machine's cc): a starter's ignored signals would otherwise reach the cases that
# look at them (GNU make hands its commands signals 32 and 33 ignored).
cc -O2 -o "$logs/sigdfl" "$top/tests/real/lib/sigdfl.c" 2>/dev/null &&
	sandbox="$sandbox $logs/sigdfl"

# The program lists its commands when run under its own name with no arguments.
case $name in
toybox)
	commands=$("$program" | tr -s ' \n' '\n\n' | grep -v '^$')
	bin=$tree/generated/testdir
	rm -rf "$bin" && mkdir -p "$bin/testdir" && cp "$program" "$bin/toybox"
	for c in $commands; do ln -sf toybox "$bin/$c"; done
	[ $# -gt 0 ] || set -- $(cd "$tree/tests" && ls *.test | sed 's/\.test$//')
	;;
busybox)
	commands=$("$program" --list)
	bin=$tree
	cp "$program" "$tree/busybox"
	[ $# -gt 0 ] || set -- $(cd "$tree/testsuite" && { echo ash; ls -d */ | tr -d /; ls *.tests | sed 's/\.tests$//'; } | sort -u)
	;;
esac

# run_toybox COMMAND: what toybox's scripts/test.sh does for one command, continuing after a
# failed case (VERBOSE=all) so that every case is counted.
run_toybox() {
	rm -rf "$bin/testdir" && mkdir "$bin/testdir" || return
	(cd "$tree" && export FILES="$tree/tests/files" TOPDIR="$tree" CMDNAME=$1 \
		C="$bin/$1" TESTDIR="$bin" VERBOSE="all quiet" LC_COLLATE=C CC=cc \
		OPTIONFLAGS=:$(sed -nr 's/^#define CFG_(.*) 1$/\1/p' generated/config.h | tr '\n' :) \
		PATH="$bin:$PATH" &&
	 $sandbox "$host_timeout" "$limit" "$host_bash" -c 'source scripts/runtest.sh; source scripts/portability.sh
		cd "$TESTDIR/testdir" && . "$TOPDIR/tests/$CMDNAME.test"' </dev/null)
}

# run_busybox APPLET: busybox's testsuite/runtest for one applet, as its `make check` runs it;
# for ash, then also the shell's own suite (shell/ash_test/run-all, whose helper programs
# printenv, recho and zecho it compiles with the machine's cc), its "DIR/TEST: ok" lines
# turned into PASS lines.
run_busybox() {
	(cd "$tree/testsuite" && export bindir="$tree" tsdir="$tree/testsuite" VERBOSE=1 &&
	 $sandbox "$host_timeout" "$limit" "$host_sh" ./runtest -v "$1" </dev/null)
	[ "$1" = ash ] || return
	(cd "$tree/shell/ash_test" && rm -f ash && ln -s ../../busybox ash &&
	 $sandbox "$host_timeout" "$limit" "$host_sh" ./run-all </dev/null) 2>&1 |
		sed -e 's/^\(ash-[^:]*\): ok$/PASS: ash \1/' -e 's/^\(ash-[^:]*\): fail$/FAIL: ash \1/'
}

total_pass=0 total_fail=0
for c in "$@"; do
	case " $(echo $commands) " in
	*" $c "*) ;;
	*) continue ;;
	esac
	run_$name "$c" >"$logs/$c.log" 2>&1
	pass=$(grep -ac '^PASS: ' "$logs/$c.log")
	fail=$(grep -ac '^FAIL: ' "$logs/$c.log")
	[ "$pass" -gt 0 ] || [ "$fail" -gt 0 ] || continue
	echo "$c $pass $fail"
	total_pass=$((total_pass + pass)) total_fail=$((total_fail + fail))
done
echo "total $total_pass $total_fail"
[ "$total_fail" = 0 ]
