/* Multibyte conversions of the one locale: every byte is the character of its value, a wide
   character above 255 has no byte, and the string forms stop, count and report as their
   manuals say. */
#include <wchar.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>
#include <errno.h>
#include "../check.h"

/* Each value lies outside 0..255, so no single byte stands for it. */
static const wchar_t no_byte[] = {0x100, 0x20AC, 0xFFFFFFFF, 0x7FFFFFFF};

int main(void)
{
	mbstate_t state;
	memset(&state, 0, sizeof state);
	CHECK_INT(MB_CUR_MAX, 1);
	/* A zeroed mbstate_t is the initial state, and mbsinit treats a null pointer as initial too. */
	CHECK(mbsinit(&state) && mbsinit(NULL));

	/* Each byte value, the upper half included, converts both ways. */
	for (int c = 0; c < 256; c++) {
		char byte = (char)c, back = 0;
		wchar_t wc = 0xDEAD;
		/* For byte 0 the counting calls answer 0, as the null character does, and every other byte
		   answers 1; wcrtomb still writes one byte for 0. */
		CHECK_INT(mbrtowc(&wc, &byte, 1, &state), c != 0);
		CHECK_INT(wc, c);
		CHECK_INT(mbtowc(&wc, &byte, 5), c != 0);
		CHECK_INT(mblen(&byte, 1), c != 0);
		CHECK_INT(mbrlen(&byte, 3, NULL), c != 0);
		CHECK_INT(wcrtomb(&back, (wchar_t)c, &state), 1);
		CHECK_INT((unsigned char)back, c);
		CHECK_INT(wctomb(&back, (wchar_t)c), 1);
		CHECK_INT(btowc(c), c);
		CHECK_INT(wctob((wint_t)c), c);
	}
	for (size_t i = 0; i < sizeof no_byte / sizeof no_byte[0]; i++) {
		char out = 'x';
		errno = 0;
		CHECK_INT(wcrtomb(&out, no_byte[i], NULL), (size_t)-1);
		CHECK_INT(errno, EILSEQ);
		/* A failed wcrtomb leaves the output byte untouched. */
		CHECK_INT(out, 'x');
		errno = 0;
		CHECK_INT(wctomb(&out, no_byte[i]), -1);
		CHECK_INT(errno, EILSEQ);
		CHECK_INT(wctob(no_byte[i]), EOF);
	}
	CHECK_INT(btowc(EOF), WEOF);
	CHECK_INT(btowc(256), WEOF);

	/* Null and empty arguments. */
	wchar_t wc = 7;
	/* A length of 0 gives (size_t)-2, an incomplete character, and stores nothing into wc. */
	CHECK_INT(mbrtowc(&wc, "a", 0, NULL), (size_t)-2);
	CHECK_INT(wc, 7);
	CHECK_INT(mbrtowc(&wc, NULL, 0, NULL), 0);
	CHECK_INT(mbtowc(&wc, NULL, 0), 0);
	CHECK_INT(wctomb(NULL, L'a'), 0);
	/* With a null buffer wcrtomb acts on the null character instead of its argument, so 0x20AC
	   counts as one byte here. */
	CHECK_INT(wcrtomb(NULL, 0x20AC, NULL), 1);
	errno = 0;
	/* Unlike the (size_t)-2 of mbrtowc above, mbtowc reports zero available bytes as a failure. */
	CHECK_INT(mbtowc(&wc, "a", 0), -1);
	CHECK_INT(errno, EILSEQ);

	/* Whole strings. */
	wchar_t wide[8];
	const char *src = "a\xe9z";
	CHECK_INT(mbstowcs(NULL, src, 0), 3);
	CHECK_INT(mbstowcs(wide, src, 8), 3);
	CHECK(wide[0] == L'a' && wide[1] == 0xE9 && wide[2] == L'z' && wide[3] == 0);
	wmemset(wide, 9, 8);
	/* A limit of 2 stops before the terminator, so wide[2] keeps its 9. */
	CHECK_INT(mbstowcs(wide, src, 2), 2);
	CHECK_INT(wide[2], 9);

	const char *p = src;
	CHECK_INT(mbsrtowcs(wide, &p, 2, NULL), 2);
	CHECK(p == src + 2);
	/* Reaching the terminator sets p to NULL, and the count leaves the terminator out. */
	CHECK_INT(mbsrtowcs(wide, &p, 8, NULL), 1);
	CHECK(p == NULL);
	p = src;
	/* A null destination only counts and leaves p where it was. */
	CHECK_INT(mbsrtowcs(NULL, &p, 0, NULL), 3);
	CHECK(p == src);
	CHECK_INT(mbsnrtowcs(wide, &p, 2, 8, NULL), 2);
	CHECK(p == src + 2);
	CHECK_INT(mbsnrtowcs(wide, &p, 5, 8, NULL), 1);
	CHECK(p == NULL);

	char bytes[8];
	const wchar_t good[] = {L'x', 0xFF, L'y', 0}, bad[] = {L'x', 0x263A, L'y', 0};
	CHECK_INT(wcstombs(NULL, good, 0), 3);
	memset(bytes, 'q', sizeof bytes);
	CHECK_INT(wcstombs(bytes, good, sizeof bytes), 3);
	CHECK_STR(bytes, "x\xffy");
	memset(bytes, 'q', sizeof bytes);
	/* A limit equal to the length leaves no room for the terminator, so none is written. */
	CHECK_INT(wcstombs(bytes, good, 3), 3);
	CHECK_INT(bytes[3], 'q');
	errno = 0;
	CHECK_INT(wcstombs(NULL, bad, 0), (size_t)-1);
	CHECK_INT(errno, EILSEQ);
	const wchar_t *q = bad;
	errno = 0;
	CHECK_INT(wcsrtombs(bytes, &q, sizeof bytes, NULL), (size_t)-1);
	CHECK_INT(errno, EILSEQ);
	/* On failure q stops at the character that has no byte. */
	CHECK(q == bad + 1);
	q = good;
	CHECK_INT(wcsrtombs(bytes, &q, 2, NULL), 2);
	CHECK(q == good + 2);
	/* With the limit of 2, this second call writes 'y' and the terminator and returns 1. */
	CHECK_INT(wcsrtombs(bytes, &q, 2, NULL), 1);
	CHECK(q == NULL);
	q = good;
	CHECK_INT(wcsnrtombs(bytes, &q, 1, 8, NULL), 1);
	CHECK(q == good + 1);
	q = bad + 2;
	/* Starting past the bad character, only 'y' remains, and the source limit of 9 reaches the
	   terminator. */
	CHECK_INT(wcsnrtombs(bytes, &q, 9, 8, NULL), 1);
	CHECK(q == NULL);
	return check_done();
}
