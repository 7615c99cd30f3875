# Arguments and environment reach main in order; an empty environment still finds the
# auxiliary vector right behind its null.
bin=$1
$EMBER_RUN "$bin" || exit 1
env -i EMBER_A=1 EMBER_B=2 $EMBER_RUN "$bin" one two || exit 1
env -i $EMBER_RUN "$bin" empty
