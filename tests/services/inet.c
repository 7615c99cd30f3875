/* inet.c: internet addresses to text and back, the refused texts included. */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <errno.h>
#include <string.h>
#include "check.h"

static void layouts(void)
{
	CHECK_INT(sizeof(struct sockaddr_in), 16);
	CHECK_INT(sizeof(struct sockaddr_in6), 28);
	CHECK_INT(sizeof(struct in6_addr), 16);
	/* htonl gives network byte order, most significant byte first, on any host: 0x7f000001 is
	   stored as 7f 00 00 01. */
	uint32_t l = htonl(0x7f000001);
	uint16_t s = htons(0x1234);
	CHECK(memcmp(&l, "\x7f\0\0\x01", 4) == 0);
	CHECK(memcmp(&s, "\x12\x34", 2) == 0);
	CHECK_INT(ntohl(l), INADDR_LOOPBACK);
	CHECK_INT(ntohs(s), 0x1234);
}

static void to_text(void)
{
	struct in_addr a;
	/* The bytes are copied straight in, so s_addr is already in network order with no htonl. */
	memcpy(&a.s_addr, "\xc0\xa8\x00\x01", 4);
	CHECK_STR(inet_ntoa(a), "192.168.0.1");
	a.s_addr = INADDR_BROADCAST;
	char *t = inet_ntoa(a);
	CHECK_STR(t, "255.255.255.255");
	a.s_addr = 0;
	/* inet_ntoa returns the same static buffer on every call, so t now holds the text for 0.0.0.0. */
	CHECK(inet_ntoa(a) == t);
	CHECK_STR(t, "0.0.0.0");

	char buf[64];
	static const unsigned char all_ones[4] = {255, 255, 255, 255}, short4[4] = {1, 2, 3, 4};
	CHECK(inet_ntop(AF_INET, all_ones, buf, 16) == buf);
	CHECK_STR(buf, "255.255.255.255");
	errno = 0;
	CHECK(inet_ntop(AF_INET, all_ones, buf, 15) == NULL);
	CHECK_INT(errno, ENOSPC);
	CHECK(inet_ntop(AF_INET, short4, buf, 15) == buf);
	CHECK_STR(buf, "1.2.3.4");

	static const unsigned char six[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0,
	                                      0, 0, 0xff, 0, 0, 0x42, 0x83, 0x29};
	CHECK(inet_ntop(AF_INET6, six, buf, sizeof buf) == buf);
	/* Every group is written out without "::" shortening, and leading zeros are dropped: 0db8
	   becomes db8. */
	CHECK_STR(buf, "2001:db8:0:0:0:ff00:42:8329");
	struct in6_addr loop = IN6ADDR_LOOPBACK_INIT;
	CHECK(inet_ntop(AF_INET6, &loop, buf, sizeof buf) == buf);
	CHECK_STR(buf, "0:0:0:0:0:0:0:1");
	errno = 0;
	/* "0:0:0:0:0:0:0:1" is 15 characters, so it needs 16 bytes. */
	CHECK(inet_ntop(AF_INET6, &loop, buf, 15) == NULL);
	CHECK_INT(errno, ENOSPC);
	CHECK(inet_ntop(AF_INET6, &loop, buf, 16) == buf);
	errno = 0;
	/* A family other than AF_INET and AF_INET6 is refused with EAFNOSUPPORT. */
	CHECK(inet_ntop(1, &loop, buf, sizeof buf) == NULL);
	CHECK_INT(errno, EAFNOSUPPORT);
}

static void dotted(void)
{
	static const struct {
		const char *text;
		int accepted;
		unsigned char bytes[4];
		int pton; /* inet_pton takes only four parts of one to three digits, nothing more */
	} rows[] = {
		{"192.168.0.1", 1, {192, 168, 0, 1}, 1},
		{"010.0.0.001", 1, {10, 0, 0, 1}, 0},
		{"1.2.3.04", 1, {1, 2, 3, 4}, 0},
		{"000.0.0.0", 1, {0, 0, 0, 0}, 0},
		{"100.200.0.10", 1, {100, 200, 0, 10}, 1},
		{"0.0.0.0", 1, {0, 0, 0, 0}, 1},
		{"10.0.0.1\n", 1, {10, 0, 0, 1}, 0},
		{"10.0.0.1.", 1, {10, 0, 0, 1}, 0},
		{" 10.0.0.1", 1, {10, 0, 0, 1}, 0},
		{"+10.0.0.+1", 1, {10, 0, 0, 1}, 0},
		{"10. 0.\t0. 1", 1, {10, 0, 0, 1}, 0},
		{"10.0.0.1 and more", 1, {10, 0, 0, 1}, 0},
		{"10.0.0.1.5", 1, {10, 0, 0, 1}, 0},
		{"255.255.255.255", 1, {255, 255, 255, 255}, 1},
		{"10.0.0.0255", 1, {10, 0, 0, 255}, 0},
		{"0000000000000010.0.0.1", 1, {10, 0, 0, 1}, 0},
		{"-0.0.0.0", 1, {0, 0, 0, 0}, 0},
		/* A part outside 0 to 255 is refused in every place, not cut to its low byte. */
		{"10.0.0.300", 0, {0}, 0},
		{".10.0.0.1", 0, {0}, 0},
		{"10.0.0.", 0, {0}, 0},
		{"1.2.3.4.", 1, {1, 2, 3, 4}, 0},
		{"10.0.0.256", 0, {0}, 0},
		{"10.0.0.-1", 0, {0}, 0},
		{"300.0.0.1", 0, {0}, 0},
		{"10.256.0.1", 0, {0}, 0},
		{"10.0.-255.1", 0, {0}, 0},
		{"10.0.0.4294967296", 0, {0}, 0},
		{"10.0.0.4294967553", 0, {0}, 0},
		{"10.0.0.18446744073709551617", 0, {0}, 0},
		{"1.2.3", 0, {0}, 0},
		{"10.1.2.-", 0, {0}, 0},
		{"10.1.2.+", 0, {0}, 0},
		{"-.1.2.3", 0, {0}, 0},
		{"10.1.2. -", 0, {0}, 0},
		{"0x7f.0.0.1", 0, {0}, 0},
		{"10..0.1", 0, {0}, 0},
		{"10 .0.0.1", 0, {0}, 0},
		{"", 0, {0}, 0},
		{"x", 0, {0}, 0},
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		struct in_addr a, b;
		/* Both outputs are prefilled with 0xEE, so a refused text can be shown to leave them
		   untouched. */
		memset(&a, 0xEE, sizeof a);
		memset(&b, 0xEE, sizeof b);
		int got = inet_aton(rows[i].text, &a);
		if (got != rows[i].accepted) {
			check_put("    text \"");
			check_put(rows[i].text);
			check_put("\"\n");
		}
		CHECK_INT(got, rows[i].accepted);
		CHECK_INT(inet_pton(AF_INET, rows[i].text, &b), rows[i].pton);
		if (rows[i].accepted) {
			CHECK(memcmp(&a, rows[i].bytes, 4) == 0);
			if (rows[i].bytes[0] != 255)
				CHECK_INT(inet_addr(rows[i].text), a.s_addr);
		} else {
			CHECK_INT(a.s_addr, 0xEEEEEEEEu);
			CHECK_INT(inet_addr(rows[i].text), INADDR_NONE);
		}
		if (rows[i].pton)
			CHECK(memcmp(&b, rows[i].bytes, 4) == 0);
		else
			CHECK_INT(b.s_addr, 0xEEEEEEEEu);
	}
	CHECK_INT(inet_addr("255.255.255.255"), INADDR_NONE);
	/* inet_addr returns network order, hence the comparison with htonl(INADDR_LOOPBACK). */
	CHECK_INT(inet_addr("127.0.0.1"), htonl(INADDR_LOOPBACK));
}

/* What inet_pton stores for the IPv6 texts it accepts: the address, as eight groups. */
static void ipv6_text(void)
{
	/* groups holds the eight 16-bit groups as numbers; the loop turns them into the 16 bytes
	   inet_pton should store. */
	static const struct {
		const char *text;
		int accepted;
		unsigned short groups[8];
	} rows[] = {
		{"::", 1, {0, 0, 0, 0, 0, 0, 0, 0}},
		{"::1", 1, {0, 0, 0, 0, 0, 0, 0, 1}},
		{"1::", 1, {1, 0, 0, 0, 0, 0, 0, 0}},
		{"fe80::1:2", 1, {0xfe80, 0, 0, 0, 0, 0, 1, 2}},
		{"2001:DB8::FF00:42:8329", 1, {0x2001, 0xdb8, 0, 0, 0, 0xff00, 0x42, 0x8329}},
		{"1:2:3:4:5:6:7:8", 1, {1, 2, 3, 4, 5, 6, 7, 8}},
		{"1:2:3:4:5:6::7", 1, {1, 2, 3, 4, 5, 6, 0, 7}},
		{"1:2:3::4:5:6", 1, {1, 2, 3, 0, 0, 4, 5, 6}},
		{"abcd:ef01:2345:6789:ABCD:EF01:2345:6789", 1,
		 {0xabcd, 0xef01, 0x2345, 0x6789, 0xabcd, 0xef01, 0x2345, 0x6789}},
		{"0001:02::0", 1, {1, 2, 0, 0, 0, 0, 0, 0}},
		/* "::" may stand for one zero group, at either end too. */
		{"1:2:3:4:5:6:7::", 1, {1, 2, 3, 4, 5, 6, 7, 0}},
		{"::2:3:4:5:6:7:8", 1, {0, 2, 3, 4, 5, 6, 7, 8}},
		{"1:2:3::5:6:7:8", 1, {1, 2, 3, 0, 5, 6, 7, 8}},
		/* A dotted IPv4 address as the last two groups. */
		{"::ffff:192.168.1.1", 1, {0, 0, 0, 0, 0, 0xffff, 0xc0a8, 0x0101}},
		{"::192.168.1.1", 1, {0, 0, 0, 0, 0, 0, 0xc0a8, 0x0101}},
		{"1:2:3:4:5:6:1.2.3.4", 1, {1, 2, 3, 4, 5, 6, 0x0102, 0x0304}},
		{"1::255.255.255.255", 1, {1, 0, 0, 0, 0, 0, 0xffff, 0xffff}},
		{"1:2:3:4:5:6:7:1.2.3.4", 0, {0}},
		{"1:2:3:4:5:6:7::1.2.3.4", 0, {0}},
		{"1.2.3.4", 0, {0}},
		{"::1.2.3", 0, {0}},
		{"::1.2.3.4.5", 0, {0}},
		{"::256.1.1.1", 0, {0}},
		{"::1.2.3.4:5", 0, {0}},
		{"::1.2.3.4::", 0, {0}},
		{"::1a.2.3.4", 0, {0}},
		{"::01.2.3.4", 0, {0}},
		{"::1.2.3.00", 0, {0}},
		{"::10.0.0.0", 1, {0, 0, 0, 0, 0, 0, 0x0a00, 0}},
		/* No group of more than four digits, no lone colon at either end, no ninth group. */
		{"0000e::", 0, {0}},
		{"12345::", 0, {0}},
		{"::00001", 0, {0}},
		{":1:2:3:4:5:6:7", 0, {0}},
		{"1:2:3:4:5:6:7:", 0, {0}},
		{"1::2:3:4:5:6:7:8", 0, {0}},
		{"1:2:3:4:5:6:7:8::", 0, {0}},
		{"1::2::3", 0, {0}},
		{":::", 0, {0}},
		{"1:::2", 0, {0}},
		{"1:2:3:4:5:6:7:8:9", 0, {0}},
		{"1:2:3:4:5:6:7", 0, {0}},
		{"1:2", 0, {0}},
		{"1", 0, {0}},
		{"", 0, {0}},
		{"g::", 0, {0}},
		{":: ", 0, {0}},
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		unsigned char got[16], want[16];
		memset(got, 0xEE, sizeof got);
		for (int k = 0; k < 8; k++) {
			/* Each group is stored high byte first: 0xfe80 becomes fe then 80. */
			want[2 * k] = (unsigned char)(rows[i].groups[k] >> 8);
			want[2 * k + 1] = (unsigned char)rows[i].groups[k];
		}
		int result = inet_pton(AF_INET6, rows[i].text, got);
		/* An accepted text must match all 16 bytes; for a refused one, the first and last bytes
		   still being 0xEE shows nothing was written. */
		int same = rows[i].accepted ? memcmp(got, want, 16) == 0
		                            : got[0] == 0xEE && got[15] == 0xEE;
		if (result != rows[i].accepted || !same) {
			check_put("    text \"");
			check_put(rows[i].text);
			check_put("\"\n");
		}
		CHECK_INT(result, rows[i].accepted);
		CHECK(same);
	}
	char text[64];
	struct in6_addr a;
	CHECK_INT(inet_pton(AF_INET6, "fe80::abc:0:1", &a), 1);
	/* The text printed back lists all eight groups, and parsing that text again gives the same
	   address and the same text. */
	CHECK_STR(inet_ntop(AF_INET6, &a, text, sizeof text), "fe80:0:0:0:0:abc:0:1");
	CHECK_INT(inet_pton(AF_INET6, text, &a), 1);
	CHECK_STR(inet_ntop(AF_INET6, &a, text, sizeof text), "fe80:0:0:0:0:abc:0:1");

	errno = 0;
	/* An unknown family gives -1 with EAFNOSUPPORT, whereas a bad text gives 0 and leaves errno
	   alone, as checked at 491. */
	CHECK_INT(inet_pton(1, "::", &a), -1);
	CHECK_INT(errno, EAFNOSUPPORT);
	errno = 0;
	CHECK_INT(inet_pton(AF_INET6, "x", &a), 0);
	CHECK_INT(inet_pton(AF_INET, "x", &a), 0);
	CHECK_INT(errno, 0);
}

int main(void)
{
	layouts();
	to_text();
	dotted();
	ipv6_text();
	return check_done();
}
