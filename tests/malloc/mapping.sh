#!/bin/sh
# mapping.sh BINARY: runs mapping.c under the tracer and compares the kernel calls between its
# markers with the expected ones, mapping addresses replaced by names in order of appearance.
trace=$(mktemp) || exit 1
trap 'rm -f "$trace"' EXIT
$EMBER_RUN -strace "$1" 2>"$trace" || { grep -v '^[0-9]* ' "$trace"; echo "client failed"; exit 1; }

got=$(awk '
	/ write\(-1,/ { step = $0; sub(/^.*,/, "", step); sub(/\).*$/, "", step); next }
	step == "" || step == 1008 { next }
	{
		sub(/^[0-9]+ /, "")
		if ($0 ~ /^munmap\(/) {
			a = $0; sub(/^munmap\(/, "", a); sub(/,.*$/, "", a)
			if (a in name) sub(/^munmap\([^,]*/, "munmap(" name[a])
		}
		if ($0 ~ /^mmap2\(/) {
			a = $NF; name[a] = "M" (++maps); sub(/= [^ ]*$/, "= " name[a])
		}
		print step, $0
	}' "$trace")

want='1001 mmap2(NULL,65536,PROT_READ|PROT_WRITE,MAP_PRIVATE|MAP_ANONYMOUS,0,0) = M1
1002 mmap2(NULL,131072,PROT_READ|PROT_WRITE,MAP_PRIVATE|MAP_ANONYMOUS,0,0) = M2
1003 munmap(M2,131072) = 0
1004 munmap(M1,65536) = 0
1005 mmap2(NULL,65536,PROT_READ|PROT_WRITE,MAP_PRIVATE|MAP_ANONYMOUS,0,0) = M3
1007 munmap(M3,65536) = 0'

[ "$got" = "$want" ] && exit 0
echo "kernel calls by step:"
echo "$got"
echo "expected:"
echo "$want"
exit 1
