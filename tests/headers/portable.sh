#!/bin/sh
# portable.sh BINARY: the portable-headers client as built for the tests (gnu11), then built
# again as strict C11 and as C++11 and C++17, each without a warning, and run.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
tests=$(cd .. && pwd)
$EMBER_RUN "$1" || exit 1
cp portable.c "$tmp/portable.cpp"
"$EMBER_CC" -std=c11 -pedantic-errors -Wall -Wextra -Werror -Wno-unused-function -I"$tests" -o "$tmp/c11" portable.c &&
	$EMBER_RUN "$tmp/c11" || { echo "C11 failed"; exit 1; }
for std in c++11 c++17; do
	"$EMBER_CC" -std=$std -pedantic-errors -Wall -Wextra -Werror -Wno-unused-function -I"$tests" \
		-o "$tmp/$std" "$tmp/portable.cpp" && $EMBER_RUN "$tmp/$std" || { echo "$std failed"; exit 1; }
done
echo "gnu11, C11, C++11 and C++17 pass"
