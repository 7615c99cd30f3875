@ vfork.S: vfork keeps nothing on the stack, because until the child calls execve or _exit it
@ runs on the parent's stack and would overwrite whatever the parent saved there.
	.syntax unified
	.thumb
	.text
	.global vfork
	.type vfork, %function
	.thumb_func
vfork:
	mov ip, r7
	mov r7, #190
	svc #0
	mov r7, ip
	cmn r0, #4096
	bhi syscall_error
	bx lr
	.size vfork, . - vfork

	.section .note.GNU-stack, "", %progbits
