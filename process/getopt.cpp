// getopt.cpp: option parsing, short options in clusters and "--name" long options. Nothing is
// printed: every problem is told through the result and optopt alone.
#include <unistd.h>
#include <getopt.h>
#include <string.h>

namespace {

// Each parser keeps its own, so interleaving them restarts neither.
struct option_scan_state {
	const char *next_char;
	const char *last_optstring;
	char *const *last_argv;
	int left_at; // optind as the last call left it
};

option_scan_state short_scan, long_scan, long_only_scan;

// Starts over on a new vector or option string (compared by address), or when optind has
// been moved outside 1..argc, as setting it to 0 does. An optind the program moved inside
// that range (back to 1, say) is where the scan goes on, at the start of that element.
void restart_if_needed(option_scan_state &s, int argc, char *const argv[], const char *optstring)
{
	if (optstring == s.last_optstring && argv == s.last_argv && optind >= 1 && optind <= argc) {
		if (optind != s.left_at)
			s.next_char = nullptr;
		return;
	}
	optind = 1;
	s.next_char = nullptr;
	s.last_optstring = optstring;
	s.last_argv = argv;
}

// The next character of a cluster such as -abc, with its argument if it takes one.
int short_option(option_scan_state &s, int argc, char *const argv[], const char *optstring)
{
	const char *arg = argv[optind];
	// A position left on the element's terminator would read its zero as an option.
	if (!s.next_char || s.next_char <= arg || s.next_char >= arg + strlen(arg))
		s.next_char = arg + 1;
	unsigned char c = static_cast<unsigned char>(*s.next_char++);
	bool last = *s.next_char == 0;

	const char *listed = c == ':' ? nullptr : strchr(optstring, c);
	if (!listed) {
		optopt = c;
		if (last)
			optind++;
		return '?';
	}
	if (listed[1] != ':') {
		if (last)
			optind++;
		return c;
	}
	// "c::": an optional argument, only ever the rest of the same element.
	if (listed[2] == ':') {
		optarg = last ? nullptr : const_cast<char *>(s.next_char);
		optind++;
		return c;
	}
	if (!last) {
		optarg = const_cast<char *>(s.next_char);
		optind++;
		return c;
	}
	if (optind + 1 < argc && argv[optind + 1]) {
		optarg = argv[optind + 1];
		optind += 2;
		return c;
	}
	// Tell which option went without its argument, so that a program can say so.
	optopt = c;
	optind++;
	return optstring[0] == ':' ? ':' : '?';
}

// The entry named by the text at name, up to a '=' or the end; names must match in full.
const struct option *find_long(const struct option *options, const char *name)
{
	const char *equals = strchr(name, '=');
	size_t length = equals ? static_cast<size_t>(equals - name) : strlen(name);
	for (const struct option *o = options; o && o->name; o++)
		if (strncmp(o->name, name, length) == 0 && o->name[length] == 0)
			return o;
	return nullptr;
}

// "--name", "--name=value" or "--name value" (one dash for getopt_long_only: dashes says).
int long_option(int argc, char *const argv[], const struct option *options, int *index,
                int dashes)
{
	const char *name = argv[optind++] + dashes;
	const char *equals = strchr(name, '=');
	const struct option *o = find_long(options, name);
	if (!o)
		return '?';
	if (index)
		*index = static_cast<int>(o - options);

	if (equals) {
		if (o->has_arg == no_argument)
			return '?';
		optarg = const_cast<char *>(equals + 1);
	} else if (o->has_arg == required_argument) {
		if (optind >= argc || !argv[optind])
			return '?';
		optarg = argv[optind++];
	} else if (o->has_arg == optional_argument) {
		// A program tells an absent argument by a null optarg, not by the last option's.
		optarg = nullptr;
	}
	if (!o->flag)
		return o->val;
	*o->flag = o->val;
	return 0;
}

// A '+' first in the option string asks for what these parsers always do (stop at the first
// operand); a '-' first asks for every operand in its turn, as option 1. Either is passed over.
const char *option_letters(const char *optstring, bool &operands)
{
	operands = *optstring == '-';
	return optstring + (*optstring == '+' || *optstring == '-');
}

// Where the options end, -1; otherwise 0 with argv[optind] the next option element, or 1 with
// the operand in optarg when operands asks for them. The vector ends at argc or at a null
// element, whichever comes first.
int at_end(int argc, char *const argv[], bool operands)
{
	const char *arg = optind < argc ? argv[optind] : nullptr;
	if (!arg)
		return -1;
	if (arg[0] != '-' || arg[1] == 0) {
		if (!operands)
			return -1;
		optarg = const_cast<char *>(arg);
		optind++;
		return 1;
	}
	if (arg[1] == '-' && arg[2] == 0) {
		optind++;
		return -1;
	}
	return 0;
}

} // namespace

extern "C" {

int optind = 1;
char *optarg;
int optopt;
// Kept for programs that clear it; nothing is printed either way.
int opterr = 1;

int getopt(int argc, char *const argv[], const char *optstring)
{
	bool operands;
	optstring = option_letters(optstring, operands);
	restart_if_needed(short_scan, argc, argv, optstring);
	int result = at_end(argc, argv, operands);
	if (result == 0)
		result = short_option(short_scan, argc, argv, optstring);
	short_scan.left_at = optind;
	return result;
}

int getopt_long(int argc, char *const argv[], const char *optstring,
                const struct option *options, int *index)
{
	bool operands;
	optstring = option_letters(optstring, operands);
	restart_if_needed(long_scan, argc, argv, optstring);
	int result = at_end(argc, argv, operands);
	if (result == 0) {
		if (argv[optind][1] == '-')
			result = long_option(argc, argv, options, index, 2);
		else
			result = short_option(long_scan, argc, argv, optstring);
	}
	long_scan.left_at = optind;
	return result;
}

// As getopt_long, but "-name" is a long option too when the table has that name; otherwise
// the element is a cluster of short options. A lone letter that the option string lists
// ("-a") stays the short option even when the table has that name too.
int getopt_long_only(int argc, char *const argv[], const char *optstring,
                     const struct option *options, int *index)
{
	bool operands;
	optstring = option_letters(optstring, operands);
	restart_if_needed(long_only_scan, argc, argv, optstring);
	int result = at_end(argc, argv, operands);
	if (result == 0) {
		const char *arg = argv[optind];
		const char *next = long_only_scan.next_char;
		bool inside = next > arg && next < arg + strlen(arg);
		bool short_letter = arg[2] == 0 && arg[1] != ':' && strchr(optstring, arg[1]);
		if (arg[1] == '-')
			result = long_option(argc, argv, options, index, 2);
		else if (!inside && !short_letter && find_long(options, arg + 1))
			result = long_option(argc, argv, options, index, 1);
		else
			result = short_option(long_only_scan, argc, argv, optstring);
	}
	long_only_scan.left_at = optind;
	return result;
}

}
