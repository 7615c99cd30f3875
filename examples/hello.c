/* hello.c: a small ember client: it prints through stdout and exits with a status. */
#include <stdio.h>

int main(int argc, char **argv)
{
	printf("hello from an ember client: %d argument%s, program %s\n",
	       argc - 1, argc == 2 ? "" : "s", argv[0]);
	printf("leaving with status %d\n", 7);
	return 7;
}
