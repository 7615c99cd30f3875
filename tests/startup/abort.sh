# Default and blocked: killed by SIGABRT (shell status 134). Ignored or caught: _exit(255).
bin=$1
for case in default:134 blocked:134 ignored:255 caught:255; do
	how=${case%%:*} want=${case#*:}
	out=$($EMBER_RUN "$bin" "$how" 2>/dev/null)
	$EMBER_RUN "$bin" "$how" >/dev/null 2>&1
	status=$?
	[ "$status" = "$want" ] || { echo "$how: status $status, want $want"; exit 1; }
	[ -z "$out" ] || { echo "$how: abort flushed '$out'"; exit 1; }
done
