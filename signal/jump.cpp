// jump.cpp: siglongjmp, and the check that the jump records match setjmp.S.
#include <setjmp.h>
#include <signal.h>
#include <stddef.h>
#include "internal/platform.h"
#include "signal/jump_slots.h"

// These assertions tie the C records to the offsets that setjmp.S uses. JB_SP at 36 is JB_R4 at 4
// plus eight 4-byte registers, and a mismatch stops the build.
static_assert(sizeof(jmp_buf) == JB_SIZE && JB_SP == JB_R4 + 8 * 4, "ten words, r4-r11 then sp");
static_assert(offsetof(__sigjmp_record, buffer) == 0, "a sigjmp_buf starts with its jmp_buf");
static_assert(offsetof(__sigjmp_record, saved_mask) == SJB_MASK, "mask after the jmp_buf");
static_assert(offsetof(__sigjmp_record, has_saved_mask) == SJB_HAS_MASK, "flag after the mask");

extern "C" {

void siglongjmp(sigjmp_buf env, int value)
{
	// The saved mask is restored before the jump, and only when setjmp recorded one.
	if (env->has_saved_mask)
		sigprocmask(SIG_SETMASK, &env->saved_mask, nullptr);
	longjmp(env->buffer, value);
}

}
