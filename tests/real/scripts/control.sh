# if, case, while, until, for, break and continue, and the list operators.
for n in 1 2 3 4 5 10 -1 x; do
	if [ "$n" = x ]; then r=letter
	elif [ "$n" -lt 0 ]; then r=negative
	elif [ "$n" -lt 3 ]; then r=small
	elif [ "$n" -eq 3 ] || [ "$n" -eq 4 ]; then r=middle
	else r=large
	fi
	echo "if $n $r"
done
for w in apple Banana cherry 42 a.out '' '*' x9 README.md; do
	case $w in
	'') echo "case [] empty" ;;
	[A-Z]*) echo "case $w capital" ;;
	*[0-9]) echo "case $w ends in a digit" ;;
	a*|b*) echo "case $w a or b" ;;
	*.md | *.out) echo "case $w suffix" ;;
	\*) echo "case star" ;;
	c?e*) echo "case $w c-something-e" ;;
	*) echo "case $w other" ;;
	esac
done
i=0
while [ $i -lt 10 ]; do
	i=$((i + 1))
	[ $i -eq 3 ] && continue
	[ $i -eq 7 ] && break
	printf 'while %d\n' $i
done
until [ $i -le 0 ]; do i=$((i - 2)); echo "until $i"; done
for outer in a b c; do
	for inner in 1 2 3; do
		[ $inner = 2 ] && [ $outer = b ] && continue 2
		[ $outer = c ] && break 2
		echo "nested $outer$inner"
	done
done
for v; do echo "never $v"; done
set -- p q
for v; do echo "positional $v"; done
true && echo "and after true"; false && echo "not printed"
false || echo "or after false"; true || echo "not printed"
! false && echo "negated false"
if ! true; then echo no; else echo "negated true is false"; fi
{ echo "group 1"; echo "group 2"; } | wc -l | tr -d ' '
x=outside; (x=inside; echo "subshell $x"); echo "after $x"
for f in 1 2 3; do :; done; echo "loop variable kept: $f"
while false; do :; done; echo "empty while status $?"
case nothing in something) ;; esac; echo "unmatched case status $?"
