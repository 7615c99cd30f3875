#!/bin/sh
# err.sh BINARY: runs the client under a name of its own, which its messages must carry.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
ln -s "$1" "$tmp/tool-name" && $EMBER_RUN "$tmp/tool-name"
