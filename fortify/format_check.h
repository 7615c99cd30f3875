// format_check.h: level 2's check of a format that stores through %n.
#ifndef EMBER_FORTIFY_FORMAT_CHECK_H
#define EMBER_FORTIFY_FORMAT_CHECK_H

namespace ember {
// With a nonzero flag, ends the process when format holds a %n conversion and does not lie
// in a read-only segment of the program.
void check_format(int flag, const char *format);
}

#endif
