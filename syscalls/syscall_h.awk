# Writes sys/syscall.h from the macros of the kernel's <asm/unistd.h> for 32-bit ARM EABI
# (gcc -E -dM output): each call's __NR_ number as a plain constant, with its SYS_ name.
BEGIN {
	print "/* sys/syscall.h: the kernel's call numbers for 32-bit ARM EABI, for syscall()."
	print "   Generated from the kernel's headers at build time. */"
	print "#ifndef _SYS_SYSCALL_H\n#define _SYS_SYSCALL_H\n"
}
$1 == "#define" && $2 ~ /^__NR_[a-z]/ {
	value = $0
	sub(/^#define [^ ]+ /, "", value)
	if (match(value, /^\(__NR_SYSCALL_BASE ?\+ ?[0-9]+\)$/)) {
		gsub(/[^0-9]/, "", value)
		sub(/^0*/, "", value)
		if (value == "") value = 0
		numbers[$2] = value
	} else if (value ~ /^__NR_/)
		aliases[$2] = value
}
$1 == "#define" && $2 ~ /^__ARM_NR_[a-z]/ {
	value = $0
	sub(/^#define [^ ]+ /, "", value)
	if (match(value, /\+[0-9]+\)$/)) {
		gsub(/[^0-9]/, "", value)
		arm[$2] = 983040 + value
	}
}
END {
	n = 0
	for (name in numbers) order[++n] = sprintf("%08d %s", numbers[name], name)
	sort(order, n)
	for (i = 1; i <= n; i++) {
		split(order[i], f, " ")
		printf "#define %s %d\n", f[2], numbers[f[2]]
	}
	for (name in aliases) printf "#define %s %s\n", name, aliases[name]
	for (name in arm) printf "#define %s %d\n", name, arm[name]
	print ""
	for (i = 1; i <= n; i++) {
		split(order[i], f, " ")
		sys = f[2]
		sub(/^__NR_/, "SYS_", sys)
		printf "#define %s %s\n", sys, f[2]
	}
	for (name in aliases) {
		sys = name
		sub(/^__NR_/, "SYS_", sys)
		printf "#define %s %s\n", sys, name
	}
	print "\n/* Also declared by unistd.h. */"
	print "#ifdef __cplusplus\nextern \"C\" {\n#endif"
	print "long syscall(long number, ...);"
	print "#ifdef __cplusplus\n}\n#endif"
	print "\n#endif"
}
function sort(a, n,    i, j, t) {
	for (i = 2; i <= n; i++)
		for (j = i; j > 1 && a[j - 1] > a[j]; j--) {
			t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
		}
}
