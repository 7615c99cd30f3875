# Functions: arguments, return values, locals, recursion and redefinition.
greet() {
	echo "hello $1 ($# arguments, all: $*)"
}
greet world
greet "big world" extra
fact() {
	if [ $1 -le 1 ]; then echo 1; return; fi
	echo $(( $1 * $(fact $(($1 - 1))) ))
}
echo "fact 10 = $(fact 10)"
fib() {
	local n=$1 a b
	[ $n -lt 2 ] && { r=$n; return; }
	fib $((n - 1)); a=$r
	fib $((n - 2)); b=$r
	r=$((a + b))
}
fib 15; echo "fib 15 = $r"
status() { return $1; }
status 0; echo "return 0 -> $?"
status 7; echo "return 7 -> $?"
status 255; echo "return 255 -> $?"
v=global
scope() { local v=local; echo "inside $v"; inner; }
inner() { echo "inner sees $v"; }
scope; echo "outside $v"
set -- a b c
args() { echo "function args: $#"; shift; echo "after shift: $*"; }
args x y; echo "caller args still: $*"
redefine() { echo first; }
redefine
redefine() { echo second; }
redefine
count=0
counter() { count=$((count + 1)); }
counter; counter; counter; echo "count $count"
nested() {
	helper() { echo "helper defined by nested"; }
	helper
}
nested; helper
echo_all() { for a; do printf '[%s]' "$a"; done; echo; }
echo_all "one two" three "" four
unset -f greet; greet x 2>/dev/null || echo "greet is gone ($?)"
