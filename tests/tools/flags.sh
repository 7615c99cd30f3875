# ember-cc and the flags distributions build with: -pie and -fPIE are ignored with a warning
# and the client is a fixed-address executable; -z relro and -z now are accepted; a client
# linked with --gc-sections keeps its interpreter; library names ember takes are dropped, a
# library of the client's own -L directory is linked, and any other name fails clearly, so
# that no other C library's code ever gets in.
top=$(cd ../.. && pwd)
cc=$top/build/bin/ember-cc run=$top/build/bin/ember-run
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }
cat > "$tmp/hello.c" <<'C'
#include <stdio.h>
int main(void) { puts("hello"); return 0; }
C

$cc -O2 -fPIE -c -o "$tmp/pie.o" "$tmp/hello.c" 2>"$tmp/err" || fail "-fPIE: no object"
grep -q "warning: -fPIE ignored: ember clients are position-dependent executables" "$tmp/err" ||
	fail "-fPIE: no warning: $(cat "$tmp/err")"
$cc -pie -o "$tmp/pie" "$tmp/pie.o" 2>"$tmp/err" || fail "-pie: no client"
grep -q "warning: -pie ignored" "$tmp/err" || fail "-pie: no warning: $(cat "$tmp/err")"
arm-linux-gnueabihf-readelf -h "$tmp/pie" | grep -q 'Type: *EXEC' || fail "-pie: not a fixed-address executable"
[ "$($run "$tmp/pie")" = hello ] || fail "-pie: the client did not run"

$cc -O2 -Wl,-z,relro -Wl,-z,now -o "$tmp/relro" "$tmp/hello.c" 2>"$tmp/err" || fail "-z relro, -z now: $(cat "$tmp/err")"
[ -s "$tmp/err" ] && fail "-z relro, -z now: $(cat "$tmp/err")"
[ "$($run "$tmp/relro")" = hello ] || fail "-z relro, -z now: the client did not run"

$cc -Os -ffunction-sections -fdata-sections -Wl,--gc-sections -o "$tmp/gc" "$tmp/hello.c" || fail "--gc-sections: no client"
arm-linux-gnueabihf-readelf -l "$tmp/gc" | grep -q 'Requesting program interpreter' || fail "--gc-sections: the interpreter was dropped"
[ "$($run "$tmp/gc")" = hello ] || fail "--gc-sections: the client did not run"

# A client without constructors keeps main as its entry and carries no start object.
entry=$(arm-linux-gnueabihf-readelf -h "$tmp/gc" | awk '/Entry point/ { print $4 }')
main=$(arm-linux-gnueabihf-nm "$tmp/gc" | awk '$3 == "main" { print $1 }')
[ "$((entry & ~1))" = "$((0x$main))" ] || fail "the entry $entry is not main ($main)"
arm-linux-gnueabihf-nm "$tmp/gc" | grep -q __ember_start && fail "the start object was linked without need"

$cc -O2 -o "$tmp/libs" "$tmp/hello.c" -lm -lrt -lpthread -ldl -lutil -lresolv -l c -lgcc ||
	fail "library names ember takes were not dropped"
[ "$($run "$tmp/libs")" = hello ] || fail "the client with dropped libraries did not run"

# -lm must not bring another library's floor: the call fails to link by its name.
cat > "$tmp/floor.c" <<'C'
double floor(double);
int main(int argc, char **argv) { (void)argv; return (int)floor(argc + 0.5); }
C
$cc -O2 -o "$tmp/floor" "$tmp/floor.c" -lm 2>"$tmp/err" && fail "-lm linked a floor from elsewhere"
grep -q "undefined reference to .floor" "$tmp/err" || fail "-lm: $(cat "$tmp/err")"

for lib in crypt ssl; do
	$cc -O2 -o "$tmp/x" "$tmp/hello.c" -l$lib 2>"$tmp/err" && fail "-l$lib was linked"
	grep -q "ember-cc: -l$lib: no such library" "$tmp/err" || fail "-l$lib: $(cat "$tmp/err")"
done

# The client's own archive, from its -L directory, before or after the -l.
mkdir "$tmp/own"
printf 'int own_value(void) { return 42; }\n' > "$tmp/own.c"
printf 'int own_value(void);\nint main(void) { return own_value(); }\n' > "$tmp/main.c"
$cc -O2 -c -o "$tmp/own.o" "$tmp/own.c" && arm-linux-gnueabihf-ar rc "$tmp/own/libown.a" "$tmp/own.o" || exit 1
$cc -O2 -o "$tmp/own1" "$tmp/main.c" -L"$tmp/own" -lown || fail "-L DIR -lown did not link"
$cc -O2 -o "$tmp/own2" "$tmp/main.c" -l own -L "$tmp/own" || fail "-l own -L DIR did not link"
for prog in own1 own2; do
	$run "$tmp/$prog"
	[ $? = 42 ] || fail "$prog: the archive's function did not run"
done
exit 0
