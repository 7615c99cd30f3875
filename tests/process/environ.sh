# The client starts with a known environment, so that it can tell the start-up array apart.
env -i HOME=/root HOMEX=1 FOOBAR=2 EMBER_LAST=z $EMBER_RUN "$1"
