/* netinet/ip.h: the IPv4 header, its options and type-of-service values. */
#ifndef _NETINET_IP_H
#define _NETINET_IP_H

#include <stdint.h>
#include <netinet/in.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The header as the kernel names it; bit fields for this little-endian processor. */
struct iphdr {
	/* With this layout ihl is the low nibble of the first byte and version the high one. A first
	   byte of 0x45 gives version 4 and ihl 5, which is 5 * 4 = 20 header bytes. */
	unsigned int ihl : 4;
	unsigned int version : 4;
	uint8_t tos;
	/* tot_len, id, frag_off, check and both addresses are in network order. */
	uint16_t tot_len;
	uint16_t id;
	/* After ntohs, the top three bits are the flags and the rest is the offset in 8-byte units:
	   (ntohs(frag_off) & IP_OFFMASK) * 8 gives bytes. */
	uint16_t frag_off;
	uint8_t ttl;
	uint8_t protocol;
	uint16_t check;
	uint32_t saddr;
	uint32_t daddr;
};

/* The same header under its older names. */
struct ip {
	unsigned int ip_hl : 4;
	unsigned int ip_v : 4;
	uint8_t ip_tos;
	uint16_t ip_len;
	uint16_t ip_id;
	uint16_t ip_off;
	uint8_t ip_ttl;
	uint8_t ip_p;
	uint16_t ip_sum;
	struct in_addr ip_src, ip_dst;
};

#define IPVERSION   4
#define IP_MAXPACKET 65535
/* Apply these masks to the converted value, as in ntohs(ip_off) & IP_DF. */
#define IP_RF       0x8000
#define IP_DF       0x4000
#define IP_MF       0x2000
#define IP_OFFMASK  0x1fff
#define MAXTTL      255
#define IPDEFTTL    64
#define IPFRAGTTL   60
#define IPTTLDEC    1
#define IP_MSS      576

/* The type-of-service byte holds precedence in the top three bits, the TOS bits below them and ECN
   in the low two. For 0xb8, IPTOS_PREC gives 0xa0, IPTOS_TOS gives 0x18 and the ECN bits are 0. */
#define IPTOS_TOS_MASK    0x1E
#define IPTOS_TOS(tos)    ((tos) & IPTOS_TOS_MASK)
#define IPTOS_LOWDELAY    0x10
#define IPTOS_THROUGHPUT  0x08
#define IPTOS_RELIABILITY 0x04
#define IPTOS_LOWCOST     0x02
#define IPTOS_MINCOST     IPTOS_LOWCOST
#define IPTOS_PREC_MASK   0xe0
#define IPTOS_PREC(tos)   ((tos) & IPTOS_PREC_MASK)
#define IPTOS_PREC_NETCONTROL      0xe0
#define IPTOS_PREC_INTERNETCONTROL 0xc0
#define IPTOS_PREC_CRITIC_ECP      0xa0
#define IPTOS_PREC_FLASHOVERRIDE   0x80
#define IPTOS_PREC_FLASH           0x60
#define IPTOS_PREC_IMMEDIATE       0x40
#define IPTOS_PREC_PRIORITY        0x20
#define IPTOS_PREC_ROUTINE         0x00
#define IPTOS_ECN_MASK    0x03
#define IPTOS_ECN_NOT_ECT 0x00
#define IPTOS_ECN_ECT1    0x01
#define IPTOS_ECN_ECT0    0x02
#define IPTOS_ECN_CE      0x03
#define IPTOS_CLASS_MASK  0xe0
#define IPTOS_CLASS_CS0   0x00
#define IPTOS_CLASS_CS6   0xc0
#define IPTOS_CLASS_CS7   0xe0

/* An option type byte holds the copy bit, a two-bit class and a five-bit number. IPOPT_TS 68 =
   0x44 has class 0x40 and number 4. IPOPT_LSRR 131 = 0x83 is copied, class 0, number 3. */
#define IPOPT_COPY      0x80
#define IPOPT_CLASS_MASK 0x60
#define IPOPT_NUMBER_MASK 0x1f
#define IPOPT_COPIED(o) ((o) & IPOPT_COPY)
#define IPOPT_CLASS(o)  ((o) & IPOPT_CLASS_MASK)
#define IPOPT_NUMBER(o) ((o) & IPOPT_NUMBER_MASK)
#define IPOPT_CONTROL   0x00
#define IPOPT_RESERVED1 0x20
#define IPOPT_DEBMEAS   0x40
#define IPOPT_MEASUREMENT IPOPT_DEBMEAS
#define IPOPT_RESERVED2 0x60
#define IPOPT_EOL       0
#define IPOPT_END       IPOPT_EOL
#define IPOPT_NOP       1
#define IPOPT_NOOP      IPOPT_NOP
#define IPOPT_RR        7
#define IPOPT_TS        68
#define IPOPT_TIMESTAMP IPOPT_TS
#define IPOPT_SECURITY  130
#define IPOPT_SEC       IPOPT_SECURITY
#define IPOPT_LSRR      131
#define IPOPT_SATID     136
#define IPOPT_SID       IPOPT_SATID
#define IPOPT_SSRR      137
#define IPOPT_RA        148
/* Byte positions within an option: type, length and pointer. MINOFF is the smallest pointer value,
   counted from 1. */
#define IPOPT_OPTVAL    0
#define IPOPT_OLEN      1
#define IPOPT_OFFSET    2
#define IPOPT_MINOFF    4
/* 40 is the largest header, 15 * 4 = 60 bytes, less the 20 fixed bytes. */
#define MAX_IPOPTLEN    40
#define IPOPT_TS_TSONLY    0
#define IPOPT_TS_TSANDADDR 1
#define IPOPT_TS_PRESPEC   3

#ifdef __cplusplus
}
#endif

#endif
