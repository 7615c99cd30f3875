# The handler runs and ends the process with 0; without the signal main would return 2 or 3.
out=$($EMBER_RUN "$1") || exit 1
[ "$out" = "SIGFPE" ]
