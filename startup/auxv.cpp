// auxv.cpp: getauxval, over the auxiliary vector as the kernel left it on the initial stack.
#include <errno.h>
#include <sys/auxv.h>
#include "startup/process.h"

extern "C" {

const unsigned long *auxv_start;

// The whole vector is walked rather than auxv_values, which keeps only the types up to 32;
// a type passed twice answers with its last value, as the table does.
unsigned long getauxval(unsigned long type)
{
	const unsigned long *found = nullptr;
	if (type != AT_NULL)
		for (const unsigned long *pair = auxv_start; pair && pair[0] != AT_NULL; pair += 2)
			if (pair[0] == type)
				found = pair;
	if (!found) {
		errno = ENOENT;
		return 0;
	}
	return found[1];
}

}
