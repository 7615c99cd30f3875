#!/bin/sh
# temp.sh BINARY: the client's own checks, under a trace of its kernel calls: every file it
# creates is opened with O_EXCL, and the names come from the kernel's getrandom.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_RUN -strace "$1" 2>"$tmp/trace" || { grep -v '^[0-9]* ' "$tmp/trace"; exit 1; }
creates=$(grep -c 'open[a-z]*(.*O_CREAT' "$tmp/trace")
exclusive=$(grep 'open[a-z]*(.*O_CREAT' "$tmp/trace" | grep -c 'O_EXCL')
echo "$creates files created, $exclusive of them with O_EXCL"
[ "$creates" -ge 9 ] && [ "$creates" = "$exclusive" ] || exit 1
grep -q 'getrandom(' "$tmp/trace" || { echo "no getrandom call"; exit 1; }
