# busybox.sh BUSYBOX: the toolbox's commands against fixed expectations (tests/real/lib/smoke.sh).
exec sh "$(dirname "$0")/lib/smoke.sh" busybox "$1"
