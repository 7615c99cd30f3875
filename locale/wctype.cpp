// wctype.cpp: classes, case and width of wide characters, which the byte table answers for
// 0 to 255; all other values are in no class.
#include <wctype.h>
#include <wchar.h>
#include <ctype.h>

namespace {

using byte_test = int (*)(int);

// Handle k of wctype is entry k - 1; handle 0 stays free for unknown names.
const struct {
	// Six characters and the terminator: "xdigit" is the longest name at six.
	char name[7];
	// The byte classifier that iswctype applies to values up to 0xff.
	byte_test test;
} classes[] = {
	{"alnum", isalnum}, {"alpha", isalpha}, {"blank", isblank}, {"cntrl", iscntrl},
	{"digit", isdigit}, {"graph", isgraph}, {"lower", islower}, {"print", isprint},
	{"punct", ispunct}, {"space", isspace}, {"upper", isupper}, {"xdigit", isxdigit},
};
// Twelve entries, so the valid handles from wctype run from 1 to class_count.
constexpr unsigned long class_count = sizeof classes / sizeof classes[0];

// Starting at 1 leaves 0 for wctrans to return on an unknown name, and towctrans hands back wc
// unchanged for that 0.
enum : wctrans_t { to_lower = 1, to_upper = 2 };

bool same(const char *a, const char *b)
{
	// Stops at the first difference or at the end of a; the strings are equal only if both end
	// together, so "low" does not match "lower".
	while (*a && *a == *b)
		a++, b++;
	return *a == *b;
}

inline int test(wint_t wc, byte_test t)
{
	// Values above 0xff are in no class, so every test answers 0 for them.
	return wc <= 0xff ? t(static_cast<int>(wc)) : 0;
}

} // namespace

extern "C" {

int iswalnum(wint_t wc) { return test(wc, isalnum); }
int iswalpha(wint_t wc) { return test(wc, isalpha); }
int iswblank(wint_t wc) { return test(wc, isblank); }
int iswcntrl(wint_t wc) { return test(wc, iscntrl); }
int iswdigit(wint_t wc) { return test(wc, isdigit); }
int iswgraph(wint_t wc) { return test(wc, isgraph); }
int iswlower(wint_t wc) { return test(wc, islower); }
int iswprint(wint_t wc) { return test(wc, isprint); }
int iswpunct(wint_t wc) { return test(wc, ispunct); }
int iswspace(wint_t wc) { return test(wc, isspace); }
int iswupper(wint_t wc) { return test(wc, isupper); }
int iswxdigit(wint_t wc) { return test(wc, isxdigit); }

wint_t towlower(wint_t wc)
{
	return wc <= 0xff ? static_cast<wint_t>(tolower(static_cast<int>(wc))) : wc;
}

wint_t towupper(wint_t wc)
{
	return wc <= 0xff ? static_cast<wint_t>(toupper(static_cast<int>(wc))) : wc;
}

wctype_t wctype(const char *name)
{
	for (unsigned long k = 0; k < class_count; k++)
		if (same(name, classes[k].name))
			return k + 1;
	return 0;
}

int iswctype(wint_t wc, wctype_t class_)
{
	// Against the unsigned count, class_ - 1 wraps for handle 0 to the largest value, so this one
	// test refuses both 0 and handles past the table.
	if (class_ - 1 >= class_count)
		return 0;
	// Handle k tests with entry k - 1: wctype("digit") gives 5, which selects isdigit.
	return test(wc, classes[class_ - 1].test);
}

wctrans_t wctrans(const char *name)
{
	if (same(name, "tolower"))
		return to_lower;
	if (same(name, "toupper"))
		return to_upper;
	return 0;
}

wint_t towctrans(wint_t wc, wctrans_t mapping)
{
	if (mapping == to_lower)
		return towlower(wc);
	if (mapping == to_upper)
		return towupper(wc);
	return wc;
}

int wcwidth(wchar_t wc)
{
	if (wc == 0)
		return 0;
	// Null has width 0, a printable byte width 1, and anything else -1, which includes every value
	// above 0xff.
	return iswprint(wc) ? 1 : -1;
}

int wcswidth(const wchar_t *s, size_t n)
{
	int width = 0;
	// Stops after n characters or at the terminator, whichever comes first; the terminator adds
	// nothing to the width.
	for (; n && *s; s++, n--) {
		int w = wcwidth(*s);
		// A single unprintable character makes the whole answer -1; for L"a\tb" the tab does this.
		if (w < 0)
			return -1;
		width += w;
	}
	return width;
}

// The locale is ignored, so each _l form answers exactly as its plain form does.
int iswalnum_l(wint_t wc, locale_t) { return iswalnum(wc); }
int iswalpha_l(wint_t wc, locale_t) { return iswalpha(wc); }
int iswblank_l(wint_t wc, locale_t) { return iswblank(wc); }
int iswcntrl_l(wint_t wc, locale_t) { return iswcntrl(wc); }
int iswdigit_l(wint_t wc, locale_t) { return iswdigit(wc); }
int iswgraph_l(wint_t wc, locale_t) { return iswgraph(wc); }
int iswlower_l(wint_t wc, locale_t) { return iswlower(wc); }
int iswprint_l(wint_t wc, locale_t) { return iswprint(wc); }
int iswpunct_l(wint_t wc, locale_t) { return iswpunct(wc); }
int iswspace_l(wint_t wc, locale_t) { return iswspace(wc); }
int iswupper_l(wint_t wc, locale_t) { return iswupper(wc); }
int iswxdigit_l(wint_t wc, locale_t) { return iswxdigit(wc); }
wint_t towlower_l(wint_t wc, locale_t) { return towlower(wc); }
wint_t towupper_l(wint_t wc, locale_t) { return towupper(wc); }
wctype_t wctype_l(const char *name, locale_t) { return wctype(name); }
int iswctype_l(wint_t wc, wctype_t class_, locale_t) { return iswctype(wc, class_); }
wctrans_t wctrans_l(const char *name, locale_t) { return wctrans(name); }
wint_t towctrans_l(wint_t wc, wctrans_t mapping, locale_t) { return towctrans(wc, mapping); }

}
