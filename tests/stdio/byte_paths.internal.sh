#!/bin/sh
# byte_paths.internal.sh BINARY: runs the client under the tracer and checks that every kernel
# call made on the descriptor of the side under test has its twin, in the same order, with the
# same sizes and results, on the descriptor of the side that takes the general path.
bin=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

$EMBER_RUN -strace -D "$tmp/trace" "$bin" >"$tmp/out" </dev/null || exit 1
a=$(sed -n 's/^a=//p' "$tmp/out")
b=$(sed -n 's/^b=//p' "$tmp/out")
[ -n "$a" ] && [ -n "$b" ] && [ "$a" != "$b" ] || { echo "FAIL: no descriptors reported"; exit 1; }

# calls FD: the calls on FD, one per line, with the descriptor and every address blotted out.
calls() { sed -n -E "s/^[0-9]+ ([a-z0-9_]+)\($1,(.*)$/\1(FD,\2/p" "$tmp/trace" | sed -E 's/0x[0-9a-f]+/ADDR/g'; }
calls "$a" > "$tmp/a"
calls "$b" > "$tmp/b"
n=$(grep -c -E '^(read|write)\(' "$tmp/a")
[ "$n" -gt 1000 ] || { echo "FAIL: only $n reads and writes traced on descriptor $a"; exit 1; }
cmp -s "$tmp/a" "$tmp/b" || { echo "FAIL: kernel calls differ (< on $a, > on $b):"; diff "$tmp/a" "$tmp/b" | head -20; exit 1; }
