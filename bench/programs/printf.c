/* printf: one formatted line through the standard output stream. */
#include <stdio.h>

int main(void)
{
	printf("checksum %d %s %x\n", 42, "printf", 0xbeefu);
	return 0;
}
