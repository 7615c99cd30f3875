# script.sh: the work the dash row measures, the same for every library: loops, arithmetic,
# parameter expansion, printf and command substitution, built-ins only (no other program runs).
i=0 sum=0 text=
while [ $i -lt 400 ]; do
	i=$((i + 1))
	sum=$(( (sum * 31 + i * i) % 1000003 ))
	case $((i % 5)) in
	0) word=zero ;; 1) word=one ;; 2) word=two ;; 3) word=three ;; *) word=four ;;
	esac
	path=/usr/lib/$word/file-$i.tar.gz
	base=${path##*/} dir=${path%/*} stem=${base%%.*} ext=${base#*.}
	text="$text${stem#file-}"
	[ ${#text} -gt 200 ] && text=${text#??????????}
	line=$(printf '%s:%05d:%x:%s' "$word" "$i" "$sum" "$ext")
	set -- $line
	IFS=: read a b c d <<END
$line
END
	[ "$a" = "$word" ] || echo "mismatch at $i"
done
for w in $(printf '%s\n' alpha beta gamma delta epsilon); do
	upper=$(printf '%s\n' "$w" | while read -r x; do printf '<%s>' "$x"; done)
	printf '%s %s\n' "$w" "$upper"
done
printf 'sum %d text %s dir %s\n' "$sum" "$text" "$dir"
