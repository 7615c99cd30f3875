// cpu_set.cpp: the helpers behind the CPU_* macros of sched.h for sets of any size.
#include <sched.h>
#include <stdlib.h>

extern "C" {

cpu_set_t *__sched_cpualloc(size_t count)
{
	return static_cast<cpu_set_t *>(malloc(CPU_ALLOC_SIZE(count)));
}

void __sched_cpufree(cpu_set_t *set)
{
	free(set);
}

int __sched_cpucount(size_t size, const cpu_set_t *set)
{
	int n = 0;
	for (size_t i = 0; i < size / sizeof(unsigned long); i++)
		n += __builtin_popcountl(set->__bits[i]);
	return n;
}

int __sched_cpuequal(size_t size, const cpu_set_t *a, const cpu_set_t *b)
{
	for (size_t i = 0; i < size / sizeof(unsigned long); i++)
		if (a->__bits[i] != b->__bits[i])
			return 0;
	return 1;
}

}
