#!/bin/sh
# fopen_modes.sh BINARY: each mode text of the table opens with exactly the listed flags
# (open adds O_LARGEFILE) and, when it creates, the permission bits 0666. The access comes
# from the first letter; a mode that starts with anything else opens nothing (EINVAL).
bin=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0
n=0

while read -r mode flags; do
	[ "$mode" = '""' ] && mode=
	n=$((n + 1))
	file=$tmp/file$n
	if [ "$flags" = EINVAL ]; then
		echo keep > "$file"
		$EMBER_RUN -strace -D "$tmp/trace" "$bin" "$mode" "$file" refused </dev/null || {
			echo "FAIL '$mode': not refused with EINVAL"; failures=$((failures + 1)); }
		if grep -q "open(\"$file\"" "$tmp/trace" || [ "$(cat "$file")" != keep ]; then
			echo "FAIL '$mode': opened the file"; failures=$((failures + 1))
		fi
		continue
	fi
	case $flags in *O_EXCL*) ;; *) : > "$file" ;; esac
	$EMBER_RUN -strace -D "$tmp/trace" "$bin" "$mode" "$file" </dev/null || {
		echo "FAIL '$mode': client failed"; failures=$((failures + 1)); continue; }
	line=$(grep -E "^[0-9]+ open\(\"$file\"," "$tmp/trace")
	got=$(echo "$line" | sed -E 's/^[^,]*,([^,)]*).*/\1/' | tr '|' '\n' | sort | tr '\n' ' ')
	want=$(echo "$flags|O_LARGEFILE" | tr '|' '\n' | sort | tr '\n' ' ')
	if [ "$got" != "$want" ]; then
		echo "FAIL '$mode': got $line"
		failures=$((failures + 1))
	fi
	case $flags in
	*O_CREAT*) echo "$line" | grep -qE ',0666\) = [0-9]+$' || {
		echo "FAIL '$mode': permission bits in $line"; failures=$((failures + 1)); } ;;
	esac
done <<'TABLE'
r	O_RDONLY
rb	O_RDONLY
""	EINVAL
r+	O_RDWR
rb+	O_RDWR
w	O_WRONLY|O_CREAT|O_TRUNC
w+	O_RDWR|O_CREAT|O_TRUNC
+w	EINVAL
+	EINVAL
b	EINVAL
xw	EINVAL
R	EINVAL
rw	O_RDONLY
ra	O_RDONLY
wr	O_WRONLY|O_CREAT|O_TRUNC
w+r	O_RDWR|O_CREAT|O_TRUNC
a	O_WRONLY|O_CREAT|O_APPEND
aw	O_WRONLY|O_CREAT|O_APPEND
a+	O_RDWR|O_CREAT|O_APPEND
re	O_RDONLY|O_CLOEXEC
wex	O_WRONLY|O_CREAT|O_TRUNC|O_EXCL|O_CLOEXEC
TABLE

# wx must not open an existing file.
: > "$tmp/exists"
if $EMBER_RUN "$bin" wx "$tmp/exists" 2>/dev/null; then
	echo "FAIL 'wx' opened an existing file"; failures=$((failures + 1))
fi

[ $failures -eq 0 ]
