# busybox.sh BUSYBOX: the toolbox's commands against fixed expectations (tests/real/lib/smoke.sh),
# then the fast part of its own suite against static musl's results (tests/real/lib/fast.sh).
# timeout: 3000
sh "$(dirname "$0")/lib/smoke.sh" busybox "$1" || exit 1
exec bash "$(dirname "$0")/lib/fast.sh" busybox "$1"
