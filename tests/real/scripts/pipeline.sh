# Pipelines: between built-ins, other programs and the shell under test itself; their status.
echo "c b a b" | tr ' ' '\n' | sort | uniq -c | sed 's/^ *//'
printf '%s\n' 3 1 2 | sort -n | while read -r n; do echo "n=$n"; done
echo from-parent | "$DASH" -c 'read -r v; echo "child read $v"'
"$DASH" -c 'for i in 1 2 3; do echo $i; done' | "$DASH" -c 'while read -r i; do echo "twice $((i * 2))"; done'
seen=none
echo value | read -r seen
echo "variable set in a pipeline stays there: $seen"
false | true; echo "status of false|true: $?"
true | false; echo "status of true|false: $?"
! true | false; echo "negated: $?"
"$DASH" -c 'exit 3' | "$DASH" -c 'exit 4'; echo "last child: $?"
echo piped | "$DASH" -c 'cat | tr a-z A-Z'
yes line | head -n 3
i=0; while [ $i -lt 200 ]; do echo "row $i"; i=$((i + 1)); done | tail -n 2
{ echo grouped; "$DASH" -c 'echo from-child'; } | cat -n | sed 's/^ *//'
echo "stderr joins" 2>&1 >/dev/null | cat
"$DASH" -c 'echo to-stderr >&2' 2>&1 | sed 's/^/caught: /'
