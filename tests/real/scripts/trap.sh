# trap: handlers for signals and EXIT, ignoring, resetting and listing.
trap 'echo "caught USR1"' USR1
kill -USR1 $$
echo "after USR1"
trap 'echo "caught TERM"; n=$((n + 1))' TERM
n=0; kill -TERM $$; kill -TERM $$; echo "TERM twice: $n"
trap
trap '' HUP; kill -HUP $$; echo "HUP ignored"
trap - USR1 TERM HUP
trap
("$DASH" -c 'trap "echo child exit trap" EXIT; echo child body')
("$DASH" -c 'trap "echo handled INT; exit 9" INT; kill -INT $$; echo not reached'); echo "child status $?"
("$DASH" -c 'kill -TERM $$; echo not reached'); echo "killed child status $?"
(trap 'echo "subshell EXIT trap, status $?"' EXIT; false)
echo "subshell ended with $?"
f() { trap 'echo "trap set in a function"' USR2; }
f; kill -USR2 $$
trap 'echo "EXIT trap runs last"' EXIT
echo "end of script"
exit 4
