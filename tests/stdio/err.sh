#!/bin/sh
# err.sh BINARY: runs the client under a name of its own, which its messages must carry; then
# traces three messages (warn, warnx, psignal), each of which must be one write to descriptor 2.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
ln -s "$1" "$tmp/tool-name" && $EMBER_RUN "$tmp/tool-name" || exit 1
$EMBER_RUN -strace "$tmp/tool-name" trace 2>"$tmp/trace" || exit 1
writes=$(grep -c '^[0-9]* write(2,' "$tmp/trace")
messages=$(grep -c 'traced' "$tmp/trace")
echo "$messages messages in $writes writes"
[ "$writes" = 3 ] && [ "$messages" = 3 ]
