/* setjmp.h: non-local jumps. */
#ifndef _SETJMP_H
#define _SETJMP_H

#include <bits/sigset_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Ten words: where the setjmp call returns to, r4 to r11, and the stack pointer. Only these
   are saved and restored. The floating-point registers are not, the callee-saved d8 to d15
   included: a value the compiler keeps in one of them, in the function that called setjmp or
   in any function above it, may hold what the code jumped out of left there. */
typedef unsigned long jmp_buf[10];

/* A jmp_buf and, when has_saved_mask is nonzero, the signal mask siglongjmp restores. */
typedef struct __sigjmp_record {
	jmp_buf buffer;
	sigset_t saved_mask;
	unsigned char has_saved_mask;
} sigjmp_buf[1];

int setjmp(jmp_buf env) __attribute__((__returns_twice__, __nothrow__));
__attribute__((__noreturn__)) void longjmp(jmp_buf env, int value);
__attribute__((__noreturn__)) void siglongjmp(sigjmp_buf env, int value);
int sigprocmask(int how, const sigset_t *set, sigset_t *old);

/* sigsetjmp records the mask in the caller's own frame, before its setjmp, so the mask is
   that of the function the jump returns to. Each argument is evaluated more than once. The
   first argument of sigprocmask does not matter with a null new set. */
#define sigsetjmp(env, save) \
	((env)->has_saved_mask = (save) != 0, \
	 (save) ? (void)sigprocmask(0, 0, &(env)->saved_mask) : (void)0, \
	 setjmp((env)->buffer))

#define _setjmp(env) setjmp(env)
#define _longjmp(env, value) longjmp(env, value)

#ifdef __cplusplus
}
#endif

#endif
