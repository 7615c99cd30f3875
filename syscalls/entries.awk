# Generates the kernel-entry table (mode=asm) or the exported entry names (mode=exports)
# from entries.list, so both always agree. A fourth field "raw" marks an entry that returns
# the kernel's value unchanged, without turning -4095..-1 into errno.
/^[ \t]*(#|$)/ { next }
NF != 3 && !(NF == 4 && $4 == "raw") { print FILENAME ": bad line " NR > "/dev/stderr"; exit 1 }
mode == "exports" { if ($1 !~ /^sys_/) print $1; next }
{
	n++
	vis = ($1 ~ /^sys_/) ? "\t.hidden " $1 "\n" : ""
	gateway = (NF == 4) ? "syscall_gateway_raw" : "syscall_gateway"
	body = body "\t.global " $1 "\n" vis "\t.type " $1 ", %function\n\t.thumb_func\n" \
	       $1 ":\n\tpush {r4, r5, r7, lr}\n\tbl " gateway "\n\t.short " $3 "\t@ " $2 "\n\t.size " $1 ", 8\n"
}
END {
	if (mode == "exports")
		exit 0
	# Each entry is 8 bytes: a 2-byte push, a 4-byte call, and the call number the gateway reads
	# from behind that call.
	print "@ Generated from syscalls/entries.list: " n " kernel entries of 8 bytes each."
	print "\t.syntax unified\n\t.thumb\n\t.section .text.entries, \"ax\", %progbits\n\t.balign 4"
	print "\t.global kernel_entries\n\t.hidden kernel_entries\nkernel_entries:"
	printf "%s", body
	print "\t.global kernel_entries_end\n\t.hidden kernel_entries_end\nkernel_entries_end:"
	print "\t.section .note.GNU-stack, \"\", %progbits"
}
