# The boot's verdict on a console: a good run passes; a panic, a failed command in either
# /etc/rc, a missing success line of /etc/rc.sh in either root, no switch of root, no record
# read back with priority 14, or no power-down (as after a timeout) fails, even when
# everything else is there.
top=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0

cat > "$tmp/console" <<'END'
[    1.75] Run /init as init process
[    1.80] init: mounted proc on /proc
[    2.31] init: /etc/rc done: 19 commands, all succeeded
<14>[    1.80] init: mounted proc on /proc
rc.sh: every step succeeded (pipes, loops, command substitution, sash built-ins)
[    2.40] init: /etc/rc.sh exited with status 0
[    2.42] init: switching to the root /dev/ram0, starting /sbin/init
[    2.47] init: /etc/rc done: 4 commands, all succeeded
rc.sh: every step succeeded (pipes, loops, command substitution, sash built-ins)
[    2.60] init: /etc/rc.sh exited with status 0
[    2.61] init: powering off
[    2.49] reboot: Power down
END

# verdict EXPECTED NAME SED-SCRIPT: judges the good console as the script changes it.
verdict() {
	sed "$3" "$tmp/console" > "$tmp/$2"
	sh "$top/boot/boot.sh" --check "$tmp/$2" > "$tmp/out" 2>&1
	status=$?
	if { [ "$1" = pass ] && [ $status != 0 ]; } || { [ "$1" = fail ] && [ $status = 0 ]; }; then
		echo "FAIL: $2: expected to $1, status $status"
		sed 's/^/    /' "$tmp/out"
		failures=$((failures + 1))
	fi
}

verdict pass good ''
verdict fail panic '/powering off/a [    2.50] Kernel panic - not syncing: Attempted to kill init!'
verdict fail first-rc-failed 's/19 commands, all succeeded/1 of 19 commands failed/'
verdict fail second-rc-failed 's/4 commands, all succeeded/1 of 4 commands failed/'
verdict fail first-rc.sh-failed '0,/^rc\.sh: every/s/^rc\.sh: every.*/rc.sh: FAILED: cmp lines copy/'
verdict fail second-rc.sh-missing '/^\[    2\.47\]/,$ { /^rc\.sh: every/d; }'
verdict fail rc.sh-source-shown 's/^rc\.sh: every.*/\techo "&"/'
verdict fail no-switch '/switching to the root/d'
verdict fail no-user-facility 's/^<14>/<6>/'
verdict fail timeout '/reboot: Power down/d'
verdict fail empty 'd'
[ $failures = 0 ] && echo "all passed"
[ $failures = 0 ]
