# The PATH search against a fixture of small scripts, each of which records the path it was
# started by ($0), its arguments and EMBER_MARK; the client checks which candidate ran, or
# which error ended the search. A file without execute permission fails with EACCES, one that
# is executable but no program with ENOEXEC.
bin=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/A" "$dir/B" "$dir/work" "$dir/noexec" "$dir/junk"
for tool in A/tool B/tool work/tool noexec/tool; do
	printf '#!/bin/sh\nprintf "%%s|%%s|%%s\\n" "$0" "$*" "${EMBER_MARK-unset}" >> "%s/marker"\n' \
		"$dir" > "$dir/$tool"
	chmod 755 "$dir/$tool"
done
chmod 644 "$dir/noexec/tool"
printf 'not a program\n' > "$dir/junk/tool"
chmod 755 "$dir/junk/tool"
$EMBER_RUN "$bin" "$dir"
