/* net_records.c: the network headers' records have the kernel's and the wire's sizes and field
   places, bit fields included, so that packets and requests built with them are right. */
#include <stddef.h>
#include <string.h>
#include <arpa/nameser.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <net/route.h>
#include <netinet/icmp6.h>
#include <netinet/if_ether.h>
#include <netinet/ip.h>
#include <netinet/ip6.h>
#include <netinet/ip_icmp.h>
#include <netinet/tcp.h>
#include <netinet/udp.h>
#include <netpacket/packet.h>
#include <sys/un.h>
#include "check.h"

int main(void)
{
	static const struct { const char *what; size_t got, want; } sizes[] = {
		{ "ifreq", sizeof(struct ifreq), 32 },
		{ "ifconf", sizeof(struct ifconf), 8 },
		{ "ifmap", sizeof(struct ifmap), 16 },
		{ "rtentry", sizeof(struct rtentry), 84 },
		{ "rt_dev", offsetof(struct rtentry, rt_dev), 68 },
		{ "in6_rtmsg", sizeof(struct in6_rtmsg), 72 },
		{ "arpreq", sizeof(struct arpreq), 68 },
		{ "arphdr", sizeof(struct arphdr), 8 },
		{ "ether_arp", sizeof(struct ether_arp), 28 },
		{ "ether_header", sizeof(struct ether_header), 14 },
		{ "ether_addr", sizeof(struct ether_addr), 6 },
		{ "sockaddr_ll", sizeof(struct sockaddr_ll), 20 },
		{ "packet_mreq", sizeof(struct packet_mreq), 16 },
		{ "sockaddr_un", sizeof(struct sockaddr_un), 110 },
		{ "iphdr", sizeof(struct iphdr), 20 },
		{ "ip", sizeof(struct ip), 20 },
		{ "tcphdr", sizeof(struct tcphdr), 20 },
		{ "udphdr", sizeof(struct udphdr), 8 },
		{ "icmphdr", sizeof(struct icmphdr), 8 },
		{ "icmp data", offsetof(struct icmp, icmp_data), 8 },
		{ "ip6_hdr", sizeof(struct ip6_hdr), 40 },
		{ "icmp6_hdr", sizeof(struct icmp6_hdr), 8 },
		{ "icmp6_filter", sizeof(struct icmp6_filter), 32 },
		{ "HEADER", sizeof(HEADER), 12 },
	};
	/* When a size check fails, the actual size is printed after the report, so a wrong layout
	   shows its real number. */
	for (unsigned i = 0; i < sizeof sizes / sizeof sizes[0]; i++)
		if (!check_report(sizes[i].got == sizes[i].want, __FILE__, __LINE__, sizes[i].what))
			check_put_num((long long)sizes[i].got), check_put("\n");

	/* Bit fields against the wire's bytes. */
	unsigned char packet[20];
	memset(packet, 0, sizeof packet);
	/* The first IPv4 byte carries the version in its high nibble and the header length in 32-bit
	   words in its low one: 0x45 is version 4 with 5 words (20 bytes). The bit fields must map to
	   the same nibbles. */
	packet[0] = 0x45;
	struct iphdr ih;
	struct ip bsd;
	/* The bytes are copied into real structs rather than read through a cast, so alignment plays
	   no part. */
	memcpy(&ih, packet, sizeof ih);
	memcpy(&bsd, packet, sizeof bsd);
	CHECK(ih.version == 4 && ih.ihl == 5);
	CHECK(bsd.ip_v == 4 && bsd.ip_hl == 5);

	memset(packet, 0, sizeof packet);
	/* Byte 12 holds the data offset in its high nibble (0x50 is 5 words), and byte 13 holds the
	   flag bits that the single-bit fields and th_flags must both see. */
	packet[12] = 0x50;
	packet[13] = TH_SYN | TH_ACK;
	struct tcphdr th;
	memcpy(&th, packet, sizeof th);
	CHECK(th.doff == 5 && th.th_off == 5);
	CHECK(th.syn == 1 && th.ack == 1 && th.fin == 0 && th.rst == 0);
	CHECK_INT(th.th_flags, TH_SYN | TH_ACK);

	struct ip6_hdr h6;
	memset(&h6, 0, sizeof h6);
	((unsigned char *)&h6)[0] = 0x60;
	((unsigned char *)&h6)[6] = 58;
	/* ip6_vfc keeps the version in its high nibble, behind the traffic class bits. */
	CHECK_INT(h6.ip6_vfc >> 4, 6);
	CHECK_INT(h6.ip6_nxt, 58);

	struct icmp6_filter f;
	/* A set bit blocks its type. Echo reply is type 129, which is word 129 / 32 = 4, bit 129 % 32
	   = 1, so after the pass only that bit of word 4 is clear. */
	ICMP6_FILTER_SETBLOCKALL(&f);
	ICMP6_FILTER_SETPASS(ICMP6_ECHO_REPLY, &f);
	CHECK(ICMP6_FILTER_WILLPASS(ICMP6_ECHO_REPLY, &f));
	CHECK(ICMP6_FILTER_WILLBLOCK(ICMP6_ECHO_REQUEST, &f));
	CHECK_INT(f.icmp6_filt[4], ~(1U << 1));

	struct ifreq r;
	/* The union follows the 16-byte interface name, and all its members start at one address. */
	CHECK_INT(offsetof(struct ifreq, ifr_ifru), 16);
	CHECK((void *)&r.ifr_flags == (void *)&r.ifr_addr && (void *)&r.ifr_ifindex == (void *)&r.ifr_mtu);
	struct sockaddr_un u;
	strcpy(u.sun_path, "/run/x");
	/* SUN_LEN is the 2-byte family field plus the 6 bytes of "/run/x". */
	CHECK_INT(SUN_LEN(&u), 2 + 6);
	return check_done();
}
