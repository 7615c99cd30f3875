// error_texts.cpp: regerror, with the texts of regcomp's and regexec's results.
#include <regex.h>
#include <string.h>

namespace {

// Indexed by result code; one string with the texts separated by NUL bytes.
constexpr char texts[] =
	"Success\0"
	"No match\0"
	"Invalid regular expression\0"
	"Invalid collating element\0"
	"Invalid character class name\0"
	"Backslash at the end of the pattern\0"
	"Back-reference to a group not yet closed\0"
	"Unmatched [\0"
	"Unmatched ( or \\(\0"
	"Unmatched \\{\0"
	"Invalid repetition count\0"
	"Invalid end of range\0"
	"Out of memory\0"
	"Repetition of nothing\0"
	"Function not supported\0"
	"Unknown error\0";

} // namespace

extern "C" {

size_t regerror(int errcode, const regex_t *, char *errbuf, size_t errbuf_size)
{
	if (errcode < 0 || errcode > REG_ENOSYS)
		errcode = REG_ENOSYS + 1;
	const char *text = texts;
	while (errcode--)
		text += strlen(text) + 1;
	size_t length = strlen(text);
	if (errbuf_size) {
		size_t n = length < errbuf_size - 1 ? length : errbuf_size - 1;
		memcpy(errbuf, text, n);
		errbuf[n] = 0;
	}
	return length + 1;
}

}
