// strtol.cpp: the standard text-to-integer functions, all without a length limit.
#include <stdlib.h>
#include <inttypes.h>

namespace {

// Narrower results are the low bits of the 64-bit value.
inline uintmax_t parse(const char *s, char **end, int base)
{
	return strtoumax_len(s, end, base, SIZE_MAX);
}

} // namespace

extern "C" {

int atoi(const char *s) { return static_cast<int>(parse(s, nullptr, 10)); }
long atol(const char *s) { return static_cast<long>(parse(s, nullptr, 10)); }
long long atoll(const char *s) { return static_cast<long long>(parse(s, nullptr, 10)); }

long strtol(const char *s, char **end, int base)
{
	return static_cast<long>(parse(s, end, base));
}

unsigned long strtoul(const char *s, char **end, int base)
{
	return static_cast<unsigned long>(parse(s, end, base));
}

long long strtoll(const char *s, char **end, int base)
{
	return static_cast<long long>(parse(s, end, base));
}

unsigned long long strtoull(const char *s, char **end, int base)
{
	return parse(s, end, base);
}

intmax_t strtoimax(const char *s, char **end, int base)
{
	return static_cast<intmax_t>(parse(s, end, base));
}

uintmax_t strtoumax(const char *s, char **end, int base)
{
	return parse(s, end, base);
}

}
