/* getopt.h: option parsing with long options ("--name", "--name=value"). */
#ifndef _GETOPT_H
#define _GETOPT_H

#include <unistd.h>

#ifdef __cplusplus
extern "C" {
#endif

#define no_argument       0
#define required_argument 1
#define optional_argument 2

/* One long option; a null name ends the table. With flag null, getopt_long returns val;
   otherwise it stores val through flag and returns 0. */
struct option {
	const char *name;
	int has_arg;
	int *flag;
	int val;
};

/* Long names must match in full. Failures of long options are always '?', and leave optopt
   alone. The vector is never reordered: parsing stops at the first non-option. */
int getopt_long(int argc, char *const argv[], const char *optstring,
                const struct option *options, int *index);
/* As getopt_long; an element "-name" is taken as the long option name when the table holds
   that name, and as a cluster of short options otherwise. */
int getopt_long_only(int argc, char *const argv[], const char *optstring,
                     const struct option *options, int *index);

#ifdef __cplusplus
}
#endif

#endif
