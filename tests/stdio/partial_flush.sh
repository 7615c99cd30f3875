#!/bin/sh
# partial_flush.sh BINARY: runs the client with a file-size limit of one block, so that its
# flush is cut short by the kernel; the size signal is ignored so that write reports EFBIG.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
(ulimit -f 1 && trap '' XFSZ && exec $EMBER_RUN "$1" "$tmp/file")
