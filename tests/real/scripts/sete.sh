# set -e: which failures end the script and which do not.
set -e
false || echo "a failure on the left of || is allowed"
if false; then echo no; else echo "a failing condition is allowed"; fi
! true; echo "a negated command is allowed"
while false; do :; done; echo "a failing loop condition is allowed"
false && echo no; echo "a failure on the left of && is allowed"
f() { false; echo "in a condition, -e is off inside the function too"; }
if f; then echo "f succeeded"; fi
(set +e; false; echo "set +e in a subshell")
"$DASH" -c 'set -e; echo child starts; false; echo not reached'; echo "not reached either" || true
echo "not printed"
