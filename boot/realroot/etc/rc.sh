#!/bin/sh
# /etc/rc.sh: init runs this script through system() after /etc/rc; /bin/sh is dash. On a
# tmpfs of its own it writes a file in a loop, copies, compresses and searches it with sash's
# built-in commands and the tools in /bin, and checks each result, through pipes and command
# substitution. The first failure stops it with a FAILED line (set -e stops it on any other
# failing command); its last line says that every step succeeded.
set -eu
PATH=/bin
export PATH
work=/tmp/rc.sh

fail() {
	echo "rc.sh: FAILED: $*"
	exit 1
}

# The mount table through a pipe into a loop: the type of the root this script runs on.
root=$(mount | while read -r device on dir type kind options; do
	if [ "$dir" = / ]; then echo "$kind"; fi
done)
[ -n "$root" ] || fail "no root in the mount table"
echo "rc.sh: the root file system is $root"

mount -t tmpfs -o size=1m,mode=0755 tmpfs /tmp
sash -c "-mkdir $work"
cd $work

# The shells among the programs in /bin.
programs=$(ls /bin | while read -r name; do
	case $name in sh | sash) echo "$name" ;; esac
done)
[ "$programs" = "sash
sh" ] || fail "sh and sash are not both in /bin: $programs"

i=0
while [ $i -lt 400 ]; do
	echo "line $i: written by dash, the /bin/sh of this boot"
	i=$((i + 1))
done > lines

# sash copies and compresses, the gzip of /bin takes that back, and the other way round; and
# three programs in a pipeline. Each result must be the file written above.
sash -c "-cp lines copy"
sash -c "-gzip copy"
[ -f copy.gz ] && [ ! -e copy ] || fail "sash -gzip did not replace copy by copy.gz"
gunzip copy.gz
gzip -k lines
sash -c "-gunzip lines.gz -o unpacked"
cat lines | gzip | gunzip > piped
for file in copy unpacked piped; do
	cmp lines $file || fail "$file differs from lines"
done

found=$(sash -c "-grep 399: piped")
[ "$found" = "line 399: written by dash, the /bin/sh of this boot" ] ||
	fail "sash -grep found '$found'"
echo "rc.sh: sash -grep 399: found \"$found\""
listing=$(sash -c "-ls" | while read -r name; do printf '%s ' "$name"; done)
listing=${listing% }
[ "$listing" = ". .. copy lines lines.gz piped unpacked" ] || fail "sash -ls shows $listing"
echo "rc.sh: sash -ls: $listing"

sash -c "-rm copy lines lines.gz piped unpacked"
cd /
sash -c "-rmdir $work"
umount /tmp
echo "rc.sh: every step succeeded (pipes, loops, command substitution, sash built-ins)"
