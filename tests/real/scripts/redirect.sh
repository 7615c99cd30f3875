# Redirections: files, appending, descriptors, duplication, noclobber and compound commands.
echo one > file
echo two >> file
cat file
cat < file | wc -l | tr -d ' '
{ echo to stdout; echo to stderr >&2; } > out 2> err
echo "out: $(cat out) / err: $(cat err)"
{ echo both; echo both-err >&2; } > all 2>&1
cat all
exec 3> fd3
echo "through three" >&3
echo "again" >&3
exec 3>&-
cat fd3
exec 4< file
read -r line <&4; echo "fd4 first: $line"
read -r line <&4; echo "fd4 second: $line"
exec 4<&-
set -C
(echo clobber > file) 2>/dev/null || echo "noclobber refused"
echo forced >| file
cat file
set +C
for i in 1 2 3; do echo "loop $i"; done > loop
cat loop
if true; then echo "from if"; fi > iffile; cat iffile
while read -r l; do echo "got $l"; done < loop
echo hidden > /dev/null
ls nonexistent-file 2>/dev/null || echo "ls failed quietly"
echo "read-write" 1<> rw; cat rw
: > empty; [ -s empty ] || echo "empty is empty"
exec 5>&1
echo "through five" >&5
exec 5>&-
(echo "duplicated" 1>&2) 2>&1
echo "x" > "name with spaces"; cat "name with spaces"
cat <file >copy && cat copy
