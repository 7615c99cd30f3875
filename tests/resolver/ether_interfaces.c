/* ether_interfaces.c: Ethernet addresses to text and back; interface names and indexes, and
   the interface address list, on the loopback interface every machine has. */
#include <errno.h>
#include <string.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <arpa/inet.h>
#include <netinet/ether.h>
#include <netpacket/packet.h>
#include "check.h"

/* Each text is parsed into a buffer pre-filled with 0x77, so a rejected text can be seen to leave
   the buffer untouched; accepted text must print back in lower case without leading zeros, through
   both the reentrant calls and the static-buffer ones. */
static void ether(void)
{
	/* Rejected here: five or seven fields, a trailing space, a field over ff, a non-hex digit,
	   dashes instead of colons, and empty text. */
	static const struct { const char *text; int ok; unsigned char bytes[6]; const char *back; } rows[] = {
		{ "00:1a:2B:3c:4D:ff", 1, { 0, 0x1a, 0x2b, 0x3c, 0x4d, 0xff }, "0:1a:2b:3c:4d:ff" },
		{ "0:1:2:3:4:5", 1, { 0, 1, 2, 3, 4, 5 }, "0:1:2:3:4:5" },
		{ "ff:ff:ff:ff:ff:ff", 1, { 255, 255, 255, 255, 255, 255 }, "ff:ff:ff:ff:ff:ff" },
		{ "0:1:2:3:4", 0, { 0 }, NULL },
		{ "0:1:2:3:4:5:6", 0, { 0 }, NULL },
		{ "0:1:2:3:4:5 ", 0, { 0 }, NULL },
		{ "100:1:2:3:4:5", 0, { 0 }, NULL },
		{ "0:1:2:3:4:g", 0, { 0 }, NULL },
		{ "0-1-2-3-4-5", 0, { 0 }, NULL },
		{ "", 0, { 0 }, NULL },
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		struct ether_addr a;
		memset(&a, 0x77, sizeof a);
		struct ether_addr *r = ether_aton_r(rows[i].text, &a);
		CHECK_INT(r != NULL, rows[i].ok);
		if (rows[i].ok) {
			CHECK(r == &a && memcmp(a.ether_addr_octet, rows[i].bytes, 6) == 0);
			/* 18 bytes fit the longest form: six two-digit fields, five colons and the terminator. */
			char text[18];
			CHECK(ether_ntoa_r(&a, text) == text);
			CHECK_STR(text, rows[i].back);
			CHECK_STR(ether_ntoa(ether_aton(rows[i].text)), rows[i].back);
		} else {
			CHECK(a.ether_addr_octet[0] == 0x77);
			CHECK(ether_aton(rows[i].text) == NULL);
		}
	}
	struct ether_addr a;
	char host[64];
	/* A line is an address then a host name, with leading blanks and a trailing # comment allowed;
	   a line with no name, or with a five-field address, gives -1. */
	CHECK_INT(ether_line("  8:0:20:1:2:3  ember-host # a comment", &a, host), 0);
	CHECK_STR(host, "ember-host");
	CHECK(a.ether_addr_octet[0] == 8 && a.ether_addr_octet[5] == 3);
	CHECK_INT(ether_line("8:0:20:1:2:3", &a, host), -1);
	CHECK_INT(ether_line("8:0:20:1:2 name", &a, host), -1);
}

static void names(void)
{
	unsigned lo = if_nametoindex("lo");
	CHECK(lo > 0);
	/* Starting as "x" shows that if_indextoname really wrote the name. */
	char name[IF_NAMESIZE] = "x";
	CHECK(if_indextoname(lo, name) == name);
	CHECK_STR(name, "lo");
	errno = 0;
	CHECK_INT(if_nametoindex("no-such-if0"), 0);
	CHECK_INT(errno, ENODEV);
	CHECK_INT(if_nametoindex("a-name-far-too-long-for-an-interface"), 0);
	errno = 0;
	CHECK(if_indextoname(0x7fffffff, name) == NULL);
	CHECK_INT(errno, ENXIO);

	struct if_nameindex *list = if_nameindex(), *i;
	CHECK(list != NULL);
	int seen = 0;
	/* The list ends at an entry with index 0 and a NULL name; lo must appear exactly once, with
	   the index found above. */
	for (i = list; list && i->if_index; i++)
		if (strcmp(i->if_name, "lo") == 0)
			seen += i->if_index == lo;
	CHECK_INT(seen, 1);
	CHECK(list && i->if_name == NULL);
	if_freenameindex(list);
}

static void addresses(void)
{
	struct ifaddrs *list, *i;
	CHECK_INT(getifaddrs(&list), 0);
	int link = 0, v4 = 0, v6 = 0;
	for (i = list; i; i = i->ifa_next) {
		/* Only lo's entries that carry an address are examined, and each must be flagged up and
		   loopback. */
		if (strcmp(i->ifa_name, "lo") != 0 || !i->ifa_addr)
			continue;
		CHECK(i->ifa_flags & IFF_LOOPBACK);
		CHECK(i->ifa_flags & IFF_UP);
		if (i->ifa_addr->sa_family == AF_PACKET) {
			const struct sockaddr_ll *l = (const struct sockaddr_ll *)i->ifa_addr;
			CHECK_INT(l->sll_ifindex, if_nametoindex("lo"));
			CHECK_INT(l->sll_hatype, 772);
			link++;
		} else if (i->ifa_addr->sa_family == AF_INET) {
			const struct sockaddr_in *a = (const struct sockaddr_in *)i->ifa_addr;
			const struct sockaddr_in *m = (const struct sockaddr_in *)i->ifa_netmask;
			if (a->sin_addr.s_addr == htonl(INADDR_LOOPBACK)) {
				CHECK(m != NULL && m->sin_family == AF_INET);
				/* The IPv4 loopback's mask must be 255.0.0.0. */
				CHECK(m && m->sin_addr.s_addr == htonl(0xff000000));
				v4++;
			}
		} else if (i->ifa_addr->sa_family == AF_INET6) {
			const struct sockaddr_in6 *a = (const struct sockaddr_in6 *)i->ifa_addr;
			const struct sockaddr_in6 *m = (const struct sockaddr_in6 *)i->ifa_netmask;
			if (IN6_IS_ADDR_LOOPBACK(&a->sin6_addr)) {
				static const unsigned char all[16] = { 255, 255, 255, 255, 255, 255, 255, 255,
				                                       255, 255, 255, 255, 255, 255, 255, 255 };
				/* The IPv6 loopback's mask must be all ones. */
				CHECK(m && memcmp(&m->sin6_addr, all, 16) == 0);
				v6++;
			}
		}
	}
	CHECK_INT(link, 1);
	CHECK_INT(v4, 1);
	/* A machine may run without IPv6. */
	CHECK(v6 <= 1);
	freeifaddrs(list);
	/* freeifaddrs must also accept NULL. */
	freeifaddrs(NULL);
}

int main(void)
{
	ether();
	names();
	addresses();
	return check_done();
}
