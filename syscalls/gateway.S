@ gateway.S: the one way into the kernel for every entry of the table, and the one place
@ that turns a kernel error into errno.
	.syntax unified
	.thumb
	.text

@ Reached by "bl" from an entry that has pushed {r4, r5, r7, lr}: lr points (with the Thumb
@ bit set) at the entry's 16-bit call number, and the caller's fifth and sixth arguments sit
@ just above the four saved words. Both are loaded whatever the call takes; the kernel
@ ignores what it does not use.
	.global syscall_gateway
	.hidden syscall_gateway
	.type syscall_gateway, %function
	.thumb_func
syscall_gateway:
	ldrh r7, [lr, #-1]
	ldrd r4, r5, [sp, #16]
@ syscall() joins here with the same frame, r7 and r0-r5 loaded.
	.global syscall_trap
	.hidden syscall_trap
syscall_trap:
	svc #0
	cmn r0, #4096
	it hi
	blhi syscall_error
	pop {r4, r5, r7, pc}
	.size syscall_gateway, . - syscall_gateway

@ The same without the error check, for the few entries whose good results can lie in
@ -4095..-1 (a tick count, a negated process group): the kernel's value comes back unchanged.
	.global syscall_gateway_raw
	.hidden syscall_gateway_raw
	.type syscall_gateway_raw, %function
	.thumb_func
syscall_gateway_raw:
	ldrh r7, [lr, #-1]
	ldrd r4, r5, [sp, #16]
	svc #0
	pop {r4, r5, r7, pc}
	.size syscall_gateway_raw, . - syscall_gateway_raw

@ r0 holds -4095..-1 (unsigned, above 0xfffff000): store its negation in errno, return -1.
@ Any other result, even one negative as a signed value, never comes here.
	.global syscall_error
	.hidden syscall_error
	.type syscall_error, %function
	.thumb_func
syscall_error:
	rsb r1, r0, #0
	movw r2, #:lower16:errno
	movt r2, #:upper16:errno
	str r1, [r2]
	mov r0, #-1
	bx lr
	.size syscall_error, . - syscall_error

	.section .note.GNU-stack, "", %progbits
