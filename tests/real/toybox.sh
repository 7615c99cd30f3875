# toybox.sh TOYBOX: the toolbox's commands against fixed expectations (tests/real/lib/smoke.sh).
exec sh "$(dirname "$0")/lib/smoke.sh" toybox "$1"
