/* string: strlen, memcpy, memcmp, strchr and strstr over texts of many lengths and offsets. */
#include <stdio.h>
#include <string.h>

#define ROUNDS 3000

static char text[4096], copy[4096 + 64];

int main(void)
{
	unsigned seed = 3;
	for (size_t i = 0; i < sizeof text - 1; i++) {
		seed = seed * 1103515245u + 12345u;
		text[i] = (char)('a' + (seed >> 16) % 20);
	}
	unsigned long sum = 0;
	for (int i = 0; i < ROUNDS; i++) {
		seed = seed * 1103515245u + 12345u;
		/* start is below 64 and len below 1500, so s[len] stays inside text; the byte there is
		   saved and set to 0 to end the string, then restored at the bottom. */
		size_t start = (seed >> 8) % 64, len = (seed >> 14) % 1500;
		char *s = text + start;
		char saved = s[len];
		s[len] = 0;

		sum += strlen(s);
		size_t to = (seed >> 4) & 7;
		memcpy(copy + to, s, len + 1);
		sum += memcmp(copy + to, s, len + 1) == 0;
		/* Flipping one bit of the middle byte, or of the terminator when len is 0, makes the
		   second comparison always unequal. */
		copy[to + len / 2] ^= 1;
		int c = memcmp(copy + to, s, len + 1);
		sum += c < 0 ? 1 : c > 0 ? 2 : 3;
		char *hit = strchr(s, 'a' + 20 - 1 - (int)(seed % 3));
		sum += hit ? (size_t)(hit - s) : 7;
		/* text holds only 'a' to 't', so this search always runs to the terminator. */
		sum += strchr(s, 'Z') == NULL;
		char needle[4] = { text[(seed >> 3) % 4000], text[(seed >> 5) % 4000], text[(seed >> 7) % 4000], 0 };
		hit = strstr(s, needle);
		sum += hit ? (size_t)(hit - s) : 11;
		s[len] = saved;
	}
	printf("checksum %lu\n", sum);
	return 0;
}
