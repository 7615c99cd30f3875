/* hello.c: the smallest ember client: it writes a line and exits with a status. */
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	static const char line[] = "hello from an ember client\n";
	(void)argv;
	write(1, line, sizeof line - 1);
	return argc == 1 ? 7 : argc;
}
