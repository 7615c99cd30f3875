# The parsers print nothing, also for unknown options and missing arguments.
out=$($EMBER_RUN "$1" 2>&1); status=$?
printf '%s\n' "$out"
[ $status -eq 0 ] || exit 1
[ -z "$out" ] || { echo "the client printed something"; exit 1; }
