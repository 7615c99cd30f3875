# Command substitution: both forms, nesting, trailing newlines, status, children.
a=$(echo hello)
b=`echo world`
echo "$a $b"
echo "nested: $(echo $(echo $(echo deep)))"
echo "backquotes nested: `echo \`echo inner\``"
lines=$(printf 'x\ny\n\n\n')
echo "[$lines]"
echo "count: $(printf 'a\nb\nc\n' | wc -l | tr -d ' ')"
v=$(exit 5); echo "status of the substitution: $?"
v=$(false) || echo "assignment fails with it"
echo "from the shell under test: $("$DASH" -c 'echo child $((6 * 7))')"
echo "arithmetic: $(( $(echo 20) + $("$DASH" -c 'echo 22') ))"
words=$(echo one two three)
set -- $words; echo "split into $#"
set -- "$words"; echo "quoted stays $#"
x=outside; y=$(x=inside; echo $x); echo "$x $y"
echo "$(cat <<EOF
here in a substitution
EOF
)"
f() { echo "function output $1"; }
echo "$(f 1) and $(f 2)"
echo "case: $(case a in a) echo matched ;; esac)"
echo "loop: $(for i in 1 2 3; do printf %s $i; done)"
long=$(i=0; while [ $i -lt 500 ]; do echo "line $i"; i=$((i + 1)); done)
echo "long output: ${#long} characters"
echo "${long##*
}"
