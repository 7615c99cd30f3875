# The start-up step itself (internal calls), then an ordinary start with descriptor 2 closed,
# which a process that is not secure keeps as it was.
bin=$1
$EMBER_RUN "$bin" || exit 1
$EMBER_RUN "$bin" closed 2>&- || { echo "an ordinary start opened the closed descriptor 2"; exit 1; }
