@ entry.S: where the kernel starts the image, with sp at the argument count.
	.syntax unified
	.thumb
	.text
	.global _start
	.type _start, %function
	.thumb_func
_start:
	mov r0, sp
	@ the procedure-call standard wants an 8-byte aligned stack at calls
	bic r1, r0, #7
	mov sp, r1
	mov lr, #0
	bl library_init
	.size _start, . - _start

	.section .note.GNU-stack, "", %progbits
