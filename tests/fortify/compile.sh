# What the checked forms find while compiling: open or openat with O_CREAT and no mode, or with
# more than a mode after the flags, fails to compile; without _FORTIFY_SOURCE, or without
# optimisation, the same source compiles as it always did.
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail=0
try() { # want(ok|error) source flags...
	want=$1 source=$2
	shift 2
	printf '#include <fcntl.h>\nint main(void) { return %s; }\n' "$source" > "$tmp/t.c"
	if $EMBER_CC "$@" -c -o "$tmp/t.o" "$tmp/t.c" 2>"$tmp/err"; then got=ok; else got=error; fi
	[ $got = "$want" ] || { echo "$source with $*: $got, want $want"; cat "$tmp/err"; fail=1; }
	if [ "$want" = error ] && ! grep -q 'attribute error: open and openat' "$tmp/err"; then
		echo "$source with $*: not the checked form's message"; cat "$tmp/err"; fail=1
	fi
}
for call in 'open("f", O_CREAT | O_WRONLY)' 'openat(AT_FDCWD, "f", O_TMPFILE | O_RDWR)' 'open("f", O_RDONLY, 0, 1)'; do
	try error "$call" -O2 -D_FORTIFY_SOURCE=2
	try ok "$call" -O2
	try ok "$call" -O0 -D_FORTIFY_SOURCE=2
done
try ok 'open("f", O_CREAT | O_WRONLY, 0600) + open("f", O_RDONLY)' -O2 -D_FORTIFY_SOURCE=3
exit $fail
