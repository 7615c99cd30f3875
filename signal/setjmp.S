@ setjmp.S: saving and restoring the callee-saved state of the ARM procedure-call standard.
@ The block stores and loads cannot name sp in Thumb-2, so it travels through ip, which the
@ standard lets any call clobber.
#include "signal/jump_slots.h"
	.syntax unified
	.thumb
	.text

	.global setjmp
	.type setjmp, %function
	.thumb_func
setjmp:
	mov ip, sp
	str lr, [r0, #JB_RETURN]
	add r0, r0, #JB_R4
	stmia r0, {r4-r11, ip}
	movs r0, #0
	bx lr
	.size setjmp, . - setjmp

	.global longjmp
	.type longjmp, %function
	.thumb_func
longjmp:
	ldr lr, [r0, #JB_RETURN]
	add r0, r0, #JB_R4
	ldmia r0, {r4-r11, ip}
	mov sp, ip
	movs r0, r1
	it eq
	moveq r0, #1
	bx lr
	.size longjmp, . - longjmp

	.section .note.GNU-stack, "", %progbits
