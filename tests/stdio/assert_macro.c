/* assert_macro: assert.h offers static_assert, and every inclusion looks at NDEBUG afresh. */
#include <assert.h>
#include "check.h"

/* Counts calls made through assert: one without NDEBUG, none after assert.h is included again with
   NDEBUG, and one more once NDEBUG is undefined and the header read again. */
static_assert(sizeof(long) == 4, "long is 32 bits");

static int evaluations;

static int count(int result)
{
	evaluations++;
	return result;
}

static void without_ndebug(void)
{
	assert(count(1));
}

#define NDEBUG
#include <assert.h>

static void with_ndebug(void)
{
	/* The false argument would abort the run if it were evaluated. */
	assert(count(0));
}

#undef NDEBUG
#include <assert.h>

int main(void)
{
	without_ndebug();
	CHECK_INT(evaluations, 1);
	with_ndebug();
	CHECK_INT(evaluations, 1);
	assert(count(1));
	CHECK_INT(evaluations, 2);
	return check_done();
}
