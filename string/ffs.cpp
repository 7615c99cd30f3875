// ffs.cpp: the lowest set bit of an int.
#include <strings.h>

extern "C" {

int ffs(int i)
{
	return i ? __builtin_ctz(static_cast<unsigned>(i)) + 1 : 0;
}

}
