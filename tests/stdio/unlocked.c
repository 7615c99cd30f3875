/* unlocked: the *_unlocked names are the stream functions themselves, and act as they do. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

int main(void)
{
	/* Each name is the very same function. */
	static const struct { void (*unlocked)(void); void (*plain)(void); const char *name; } same[] = {
#define SAME(f) {(void (*)(void))f##_unlocked, (void (*)(void))f, #f}
		SAME(getc), SAME(getchar), SAME(fgetc), SAME(putc), SAME(putchar), SAME(fputc),
		SAME(fgets), SAME(fputs), SAME(fread), SAME(fwrite), SAME(fflush), SAME(feof),
		SAME(ferror), SAME(clearerr), SAME(fileno),
#undef SAME
	};
	for (unsigned i = 0; i < sizeof same / sizeof same[0]; i++)
		if (!CHECK(same[i].unlocked == same[i].plain))
			check_put(same[i].name), check_put("\n");

	/* And they work through their own names. */
	FILE *f = tmpfile();
	CHECK_INT(fputc_unlocked('a', f), 'a');
	CHECK_INT(putc_unlocked('b', f), 'b');
	CHECK_INT(fputs_unlocked("cd\n", f), 3);
	CHECK_INT(fwrite_unlocked("ef", 1, 2, f), 2);
	CHECK_INT(fflush_unlocked(f), 0);
	rewind(f);
	char line[16];
	CHECK_STR(fgets_unlocked(line, sizeof line, f), "abcd\n");
	CHECK_INT(getc_unlocked(f), 'e');
	CHECK_INT(fgetc_unlocked(f), 'f');
	CHECK_INT(fread_unlocked(line, 1, 1, f), 0);
	CHECK(feof_unlocked(f) && !ferror_unlocked(f));
	clearerr_unlocked(f);
	CHECK(!feof_unlocked(f));
	CHECK_INT(fileno_unlocked(f), fileno(f));
	fclose(f);
	return check_done();
}
