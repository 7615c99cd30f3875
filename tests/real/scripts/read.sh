# read: field splitting, the last field's remainder, -r, IFS, backslashes and the end of input.
printf 'one two three four\n' > in
read a b c < in; echo "[$a] [$b] [$c]"
read a < in; echo "[$a]"
IFS=: read x y z <<EOF
k1:k2:k3:k4
EOF
echo "[$x] [$y] [$z]"
IFS=, read -r p q <<EOF
  lead , trail  
EOF
echo "[$p] [$q]"
read line <<EOF
   spaces around   
EOF
echo "[$line]"
read -r raw <<'EOF'
back\slash \n kept
EOF
echo "[$raw]"
read cooked <<'EOF'
back\slash joined \
next line
EOF
echo "[$cooked]"
printf 'no newline at the end' | { read -r last; echo "status $? [$last]"; }
printf '' | { read -r nothing; echo "empty input status $? [${nothing}]"; }
printf 'l1\nl2\nl3' | { n=0; while read -r l || [ -n "$l" ]; do n=$((n + 1)); echo "$n: $l"; done; }
read -r v1 v2 <<EOF
only
EOF
echo "[$v1] [$v2]"
