# The order of the C client's start-up and exit tables; built again with -z relro, the tables
# are read-only in main.
bin=$1
want() { # first-line-of-preinit extra-line
	printf '%s\n' "$1" 'constructor 200' 'constructor 300' 'constructor' 'main 1' ${2:+"$2"} \
		'handler from a constructor' 'destructor' 'destructor 300' 'destructor 200'
}
out=$($EMBER_RUN "$bin" x) || { echo "status $?"; exit 1; }
[ "$out" = "$(want 'preinit 2 x 1')" ] || { printf 'got:\n%s\nwant:\n%s\n' "$out" "$(want 'preinit 2 x 1')"; exit 1; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
$EMBER_CC -O2 -Wl,-z,relro -Wl,-z,now -o "$tmp/relro" priorities.c || exit 1
out=$($EMBER_RUN "$tmp/relro" relro) || { echo "status $?"; exit 1; }
lines=$(want 'preinit 2 relro 1' 'the table is read-only')
[ "$out" = "$lines" ] || { printf 'got:\n%s\nwant:\n%s\n' "$out" "$lines"; exit 1; }
