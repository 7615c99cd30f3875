/* jumps.c: setjmp and longjmp return values, the callee-saved registers and the stack pointer
   after a jump, jumps out of a signal handler, and the mask siglongjmp restores. */
#include <setjmp.h>
#include <signal.h>
#include <unistd.h>
#include "check.h"

static jmp_buf env;

static void values(void)
{
	static const int cases[][2] = {{5, 5}, {0, 1}, {1, 1}, {-7, -7}};
	for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		volatile int jumped = 0;
		int r = setjmp(env);
		if (!jumped) {
			CHECK_INT(r, 0);
			jumped = 1;
			longjmp(env, cases[i][0]);
		}
		CHECK_INT(r, cases[i][1]);
	}
}

/* Leaves every callee-saved register changed, as a deeper frame that never returns would. */
__attribute__((noinline)) static void spoil_and_jump(void)
{
	__asm__ volatile("mov r4, #0\n\tmov r5, #0\n\tmov r6, #0\n\tmov r7, #0\n\t"
	                 "mov r8, #0\n\tmov r9, #0\n\tmov r10, #0\n\tmov r11, #0"
	                 ::: "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11");
	longjmp(env, 1);
}

__attribute__((noinline)) static void jump_through(void)
{
	if (!setjmp(env))
		spoil_and_jump();
}

/* Eight values live across a call: at -O2 the compiler keeps them in r4 to r11, which
   jump_through does not save, so only longjmp can bring them back. */
__attribute__((noinline)) static void compiler_registers(void)
{
	volatile unsigned seed = 0x1234;
	unsigned a = seed * 3, b = seed * 5 + 1, c = seed * 7 + 2, d = seed * 11 + 3;
	unsigned e = seed * 13 + 4, f = seed * 17 + 5, g = seed * 19 + 6, h = seed * 23 + 7;
	jump_through();
	CHECK_INT(a, seed * 3);
	CHECK_INT(b, seed * 5 + 1);
	CHECK_INT(c, seed * 7 + 2);
	CHECK_INT(d, seed * 11 + 3);
	CHECK_INT(e, seed * 13 + 4);
	CHECK_INT(f, seed * 17 + 5);
	CHECK_INT(g, seed * 19 + 6);
	CHECK_INT(h, seed * 23 + 7);
}

/* probe(env, out): sets r4-r11 to 0x44444444 ... 0x4b4b4b4b, calls setjmp, then spoils them
   and moves sp before longjmp(env, 9). out[0] is the second result, out[1..8] r4-r11 after
   the jump, out[9] sp after the jump and out[10] sp at the setjmp call. */
void probe(jmp_buf env, unsigned long *out);
__asm__(
	".syntax unified\n\t.thumb\n\t.text\n"
	".global probe\n\t.type probe, %function\n\t.thumb_func\n"
	"probe:\n\t"
	"push {r4-r11, lr}\n\t"
	"push {r0, r1}\n\t"
	"mov r2, sp\n\tstr r2, [r1, #40]\n\t"
	"movw r4, #0x4444\n\tmovt r4, #0x4444\n\tmovw r5, #0x4545\n\tmovt r5, #0x4545\n\t"
	"movw r6, #0x4646\n\tmovt r6, #0x4646\n\tmovw r7, #0x4747\n\tmovt r7, #0x4747\n\t"
	"movw r8, #0x4848\n\tmovt r8, #0x4848\n\tmovw r9, #0x4949\n\tmovt r9, #0x4949\n\t"
	"movw r10, #0x4a4a\n\tmovt r10, #0x4a4a\n\tmovw r11, #0x4b4b\n\tmovt r11, #0x4b4b\n\t"
	"bl setjmp\n\t"
	"cmp r0, #0\n\tbne 1f\n\t"
	"ldr r0, [sp]\n\t"
	"mov r4, #0\n\tmov r5, #0\n\tmov r6, #0\n\tmov r7, #0\n\t"
	"mov r8, #0\n\tmov r9, #0\n\tmov r10, #0\n\tmov r11, #0\n\t"
	"sub sp, sp, #64\n\t"
	"movs r1, #9\n\t"
	"bl longjmp\n"
	"1:\n\t"
	"ldr r1, [sp, #4]\n\t"
	"stmia r1, {r0, r4-r11}\n\t"
	"mov r2, sp\n\tstr r2, [r1, #36]\n\t"
	"add sp, sp, #8\n\t"
	"pop {r4-r11, pc}\n\t"
	".size probe, . - probe\n");

static void every_register(void)
{
	unsigned long out[11] = {0};
	probe(env, out);
	CHECK_INT(out[0], 9);
	for (int i = 0; i < 8; i++)
		CHECK_INT(out[1 + i], 0x44444444ul + 0x01010101ul * i);
	CHECK_INT(out[9], out[10]);
}

static sigjmp_buf senv;
static volatile int use_siglongjmp;

static void jump_out(int sig)
{
	if (use_siglongjmp)
		siglongjmp(senv, sig);
	longjmp(senv->buffer, sig);
}

static int blocked(int sig)
{
	sigset_t now;
	sigprocmask(SIG_BLOCK, 0, &now);
	return sigismember(&now, sig);
}

static void mask_words(sigset_t *s)
{
	sigprocmask(SIG_BLOCK, 0, s);
}

static void handler_jumps(void)
{
	sigset_t usr1, usr2, before, after;
	sigemptyset(&usr1);
	sigaddset(&usr1, SIGUSR1);
	sigemptyset(&usr2);
	sigaddset(&usr2, SIGUSR2);
	CHECK(bsd_signal(SIGUSR1, jump_out) != SIG_ERR);
	sigprocmask(SIG_BLOCK, &usr2, 0);
	mask_words(&before);

	/* longjmp leaves the signal the kernel blocked for the handler blocked. */
	use_siglongjmp = 0;
	int r = setjmp(senv->buffer);
	if (r == 0) {
		raise(SIGUSR1);
		CHECK(!"the handler returned");
	}
	CHECK_INT(r, SIGUSR1);
	CHECK_INT(blocked(SIGUSR1), 1);
	sigprocmask(SIG_UNBLOCK, &usr1, 0);

	/* siglongjmp with a recorded mask brings back exactly that mask. */
	use_siglongjmp = 1;
	r = sigsetjmp(senv, 1);
	if (r == 0) {
		CHECK(senv->has_saved_mask != 0);
		raise(SIGUSR1);
		CHECK(!"the handler returned");
	}
	CHECK_INT(r, SIGUSR1);
	mask_words(&after);
	CHECK_INT(after.__bits[0], before.__bits[0]);
	CHECK_INT(after.__bits[1], before.__bits[1]);

	/* Without a recorded mask siglongjmp leaves the handler's mask in place. */
	r = sigsetjmp(senv, 0);
	if (r == 0) {
		CHECK_INT(senv->has_saved_mask, 0);
		raise(SIGUSR1);
		CHECK(!"the handler returned");
	}
	CHECK_INT(r, SIGUSR1);
	CHECK_INT(blocked(SIGUSR1), 1);
	CHECK_INT(blocked(SIGUSR2), 1);
	sigprocmask(SIG_SETMASK, &before, 0);

	/* A mask changed after sigsetjmp is undone by the jump, without any signal. */
	volatile int jumped = 0;
	r = sigsetjmp(senv, 1);
	if (!jumped) {
		jumped = 1;
		sigprocmask(SIG_UNBLOCK, &usr2, 0);
		sigprocmask(SIG_BLOCK, &usr1, 0);
		siglongjmp(senv, 0);
	}
	CHECK_INT(r, 1);
	CHECK_INT(blocked(SIGUSR1), 0);
	CHECK_INT(blocked(SIGUSR2), 1);
	sigprocmask(SIG_UNBLOCK, &usr2, 0);
}

int main(void)
{
	values();
	compiler_registers();
	every_register();
	handler_jumps();
	return check_done();
}
