// fail.cpp: the end of a process whose checked call would have written past its buffer.
#include <bits/fortify.h>
#include "startup/process.h"

extern "C" void __chk_fail(void)
{
	ember::report_fatal("*** buffer overflow detected ***: terminated");
}
