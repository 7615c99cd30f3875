// pgrp.cpp: the process-group shorthands.
#include <unistd.h>

extern "C" {

int setpgrp(void)
{
	return setpgid(0, 0);
}

pid_t getpgrp(void)
{
	return getpgid(0);
}

}
