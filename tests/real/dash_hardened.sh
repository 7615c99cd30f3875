# dash_hardened.sh DASH: the dash built with Debian's flags and every hardening feature
# (tests/real/real.mk) passes the same script checks as the plain build.
exec sh "$(dirname "$0")/dash.sh" "$@"
