@ syscall.S: syscall(number, ...), the kernel call by number with up to six arguments.
	.syntax unified
	.thumb
	.text

@ The number comes in r0 and the arguments one register later than the kernel wants them;
@ the fourth to sixth arguments are the caller's first three stack words. A 64-bit argument
@ is laid out by the caller as the kernel expects it (in an even register pair).
	.global syscall
	.type syscall, %function
	.thumb_func
syscall:
	push {r4, r5, r7, lr}
	mov r7, r0
	mov r0, r1
	mov r1, r2
	mov r2, r3
	ldr r3, [sp, #16]
	ldrd r4, r5, [sp, #20]
	b syscall_trap
	.size syscall, . - syscall

	.section .note.GNU-stack, "", %progbits
