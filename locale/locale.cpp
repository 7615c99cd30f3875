// locale.cpp: the one built-in locale by name and by handle, and its texts.
#include <locale.h>
#include <langinfo.h>
#include <limits.h>
#include <errno.h>

// Its one byte only gives the type a size, so c_locale can exist and its address can be handed
// out; nothing reads the byte.
struct __locale_struct {
	char unused;
};

namespace {

// Every handle is this one object, so none is ever allocated or freed.
__locale_struct c_locale;

// The locale uselocale last installed; LC_GLOBAL_LOCALE while none is.
locale_t current = LC_GLOBAL_LOCALE;

char c_name[] = "C";

// Matching is exact and case-sensitive: "", "C" and "POSIX" pass, while "c" or "C.UTF-8" fail.
bool known_name(const char *name)
{
	auto same = [](const char *a, const char *b) {
		while (*a && *a == *b)
			a++, b++;
		// The strings are equal only when both end together: "CX" against "C" stops at 'X' facing
		// the terminator and fails.
		return *a == *b;
	};
	return same(name, "") || same(name, "C") || same(name, "POSIX");
}

char empty[] = "";
char point[] = ".";

// The initializers are positional: point fills the first member, and CHAR_MAX marks each char
// member as not available.
struct lconv conventions = {
	point, empty, empty, empty, empty, empty, empty, empty, empty, empty,
	CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX,
	CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX,
};

// Indexed by nl_item.
const char *const texts[] = {
	"ISO-8859-1", ".", "",
	"%a %b %e %H:%M:%S %Y", "%m/%d/%y", "%H:%M:%S", "%I:%M:%S %p", "AM", "PM",
	"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
	"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
	"January", "February", "March", "April", "May", "June", "July", "August", "September",
	"October", "November", "December",
	"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
	"", "", "", "", "", "^[yY]", "^[nN]", "-", "yes", "no",
};
// There is one text per nl_item from 0 to NOSTR, so the range check in nl_langinfo keeps the index
// inside the table.
static_assert(sizeof texts / sizeof texts[0] == NOSTR + 1);

} // namespace

extern "C" {

char *setlocale(int category, const char *name)
{
	// A null name only queries; any known name, "" included, answers "C", while setlocale(LC_ALL,
	// "de_DE") gives null.
	if (category < 0 || category > LC_ALL || (name && !known_name(name)))
		return nullptr;
	return c_name;
}

struct lconv *localeconv(void)
{
	return &conventions;
}

locale_t newlocale(int mask, const char *name, locale_t)
{
	if ((mask & ~LC_ALL_MASK) || !name) {
		errno = EINVAL;
		return nullptr;
	}
	if (!known_name(name)) {
		errno = ENOENT;
		return nullptr;
	}
	return &c_locale;
}

locale_t duplocale(locale_t)
{
	return &c_locale;
}

void freelocale(locale_t)
{
}

locale_t uselocale(locale_t locale)
{
	locale_t previous = current;
	// A null handle reads the current value without changing it.
	if (locale)
		current = locale;
	return previous;
}

char *nl_langinfo(nl_item item)
{
	if (item < 0 || item > NOSTR)
		return empty;
	return const_cast<char *>(texts[item]);
}

char *nl_langinfo_l(nl_item item, locale_t)
{
	return nl_langinfo(item);
}

}
