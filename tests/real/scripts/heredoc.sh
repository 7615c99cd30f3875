# Here-documents: expanded, quoted, tab-stripped, several at once, into loops and functions.
name=world
cat <<EOF2
hello $name
sum $((2 + 3)) and $(echo command)
a \$dollar and a \\ backslash
EOF2
cat <<'EOF2'
hello $name, not expanded $(echo no)
EOF2
cat <<"EOF2"
quoted with double quotes: $name
EOF2
	cat <<-EOF2
	tabs are stripped
		even two of them
	EOF2
while read -r a b; do
	echo "read [$a] [$b]"
done <<EOF2
first line
second line with more
third
EOF2
cat <<A; cat <<B
from A
A
from B
B
f() { cat; }
f <<EOF2
into a function $name
EOF2
x=$(cat <<EOF2
inside a command substitution
EOF2
)
echo "$x"
cat <<EOF2 | tr a-z A-Z
through a pipe
EOF2
cat <<EOF2
EOF2
echo "empty document above"
cat << EOF2
line with trailing spaces   
EOF2
