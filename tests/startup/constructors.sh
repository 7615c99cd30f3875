# The C++ client's output, destructors included, in the order C++ gives.
bin=$1
out=$($EMBER_RUN "$bin") || { echo "status $?"; exit 1; }
want='construct first 1
construct second 2
derived sees 12
main: 2 constructed
construct local 3
at-exit handler
destroy local
destroy derived
destroy second
destroy first'
[ "$out" = "$want" ] || { printf 'got:\n%s\nwant:\n%s\n' "$out" "$want"; exit 1; }
