/* netinet/icmp6.h: ICMPv6 messages: the header, types and codes, the type filter, and the
   neighbour-discovery and multicast-listener messages. */
#ifndef _NETINET_ICMP6_H
#define _NETINET_ICMP6_H

#include <stdint.h>
#include <string.h>
#include <netinet/in.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The raw-socket option that chooses which types reach the socket. */
#define ICMP6_FILTER 1
/* Action values that name a filtering choice. The macros below set and test the bits directly and
   take none of these values. */
#define ICMP6_FILTER_BLOCK       1
#define ICMP6_FILTER_PASS        2
#define ICMP6_FILTER_BLOCKOTHERS 3
#define ICMP6_FILTER_PASSONLY    4

struct icmp6_filter {
	/* Eight 32-bit words give 256 bits, one for each type value from 0 to 255. Type t lives in
	   word t >> 5 at bit t & 31, so type 135 sits in word 4, bit 7. */
	uint32_t icmp6_filt[8];
};

/* A set bit blocks its type. */
#define ICMP6_FILTER_WILLPASS(type, f)  ((((f)->icmp6_filt[(type) >> 5]) & (1U << ((type) & 31))) == 0)
/* Each test and set macro reads its type argument twice, so the argument must have no side
   effects. A type of 256 or more indexes past the eight words. */
#define ICMP6_FILTER_WILLBLOCK(type, f) ((((f)->icmp6_filt[(type) >> 5]) & (1U << ((type) & 31))) != 0)
/* SETPASS clears the type's bit and SETBLOCK sets it; no other bit changes. */
#define ICMP6_FILTER_SETPASS(type, f)   ((((f)->icmp6_filt[(type) >> 5]) &= ~(1U << ((type) & 31))))
#define ICMP6_FILTER_SETBLOCK(type, f)  ((((f)->icmp6_filt[(type) >> 5]) |= (1U << ((type) & 31))))
/* Calling SETBLOCKALL and then SETPASS for chosen types lets only those types through. SETPASSALL
   is the all-zero start for blocking a few. */
#define ICMP6_FILTER_SETPASSALL(f)      memset((f), 0, sizeof(struct icmp6_filter))
#define ICMP6_FILTER_SETBLOCKALL(f)     memset((f), 0xff, sizeof(struct icmp6_filter))

/* Numbers in network byte order. */
struct icmp6_hdr {
	uint8_t icmp6_type;
	uint8_t icmp6_code;
	uint16_t icmp6_cksum;
	/* The four bytes after the checksum, read as one word, two halves or four bytes depending on
	   the message type. */
	union {
		uint32_t icmp6_un_data32[1];
		uint16_t icmp6_un_data16[2];
		uint8_t icmp6_un_data8[4];
	} icmp6_dataun;
};
#define icmp6_data32    icmp6_dataun.icmp6_un_data32
#define icmp6_data16    icmp6_dataun.icmp6_un_data16
#define icmp6_data8     icmp6_dataun.icmp6_un_data8
/* pptr and mtu share the whole data word. In echo messages id and seq are its two halves, and in
   listener queries maxdelay is the first half. All of them hold network order, so read them
   through ntohl or ntohs. */
#define icmp6_pptr      icmp6_data32[0]
#define icmp6_mtu       icmp6_data32[0]
#define icmp6_id        icmp6_data16[0]
#define icmp6_seq       icmp6_data16[1]
#define icmp6_maxdelay  icmp6_data16[0]

/* Error types are below 128 and informational types have the high bit set, which
   ICMP6_INFOMSG_MASK tests: 128 & 0x80 is nonzero, while 4 & 0x80 is zero. */
#define ICMP6_DST_UNREACH      1
#define ICMP6_PACKET_TOO_BIG   2
#define ICMP6_TIME_EXCEEDED    3
#define ICMP6_PARAM_PROB       4
#define ICMP6_INFOMSG_MASK     0x80
#define ICMP6_ECHO_REQUEST     128
#define ICMP6_ECHO_REPLY       129
#define MLD_LISTENER_QUERY     130
#define MLD_LISTENER_REPORT    131
#define MLD_LISTENER_REDUCTION 132
/* The membership names are aliases of the same three listener type numbers. */
#define ICMP6_MEMBERSHIP_QUERY     MLD_LISTENER_QUERY
#define ICMP6_MEMBERSHIP_REPORT    MLD_LISTENER_REPORT
#define ICMP6_MEMBERSHIP_REDUCTION MLD_LISTENER_REDUCTION
#define ND_ROUTER_SOLICIT      133
#define ND_ROUTER_ADVERT       134
#define ND_NEIGHBOR_SOLICIT    135
#define ND_NEIGHBOR_ADVERT     136
#define ND_REDIRECT            137

/* A code means something only together with its type. Code 0 is NOROUTE under DST_UNREACH, TRANSIT
   under TIME_EXCEEDED and HEADER under PARAM_PROB. */
#define ICMP6_DST_UNREACH_NOROUTE     0
#define ICMP6_DST_UNREACH_ADMIN       1
#define ICMP6_DST_UNREACH_BEYONDSCOPE 2
#define ICMP6_DST_UNREACH_ADDR        3
#define ICMP6_DST_UNREACH_NOPORT      4
#define ICMP6_TIME_EXCEED_TRANSIT     0
#define ICMP6_TIME_EXCEED_REASSEMBLY  1
#define ICMP6_PARAMPROB_HEADER        0
#define ICMP6_PARAMPROB_NEXTHEADER    1
#define ICMP6_PARAMPROB_OPTION        2

/* A listener message is the 4-byte common header followed by the 16-byte multicast group address. */
struct mld_hdr {
	struct icmp6_hdr mld_icmp6_hdr;
	struct in6_addr mld_addr;
};
#define mld_type     mld_icmp6_hdr.icmp6_type
#define mld_code     mld_icmp6_hdr.icmp6_code
#define mld_cksum    mld_icmp6_hdr.icmp6_cksum
/* These name the two 16-bit halves of the data word; maxdelay is the same slot as icmp6_maxdelay. */
#define mld_maxdelay mld_icmp6_hdr.icmp6_data16[0]
#define mld_reserved mld_icmp6_hdr.icmp6_data16[1]

struct nd_router_solicit {
	struct icmp6_hdr nd_rs_hdr;
};
#define nd_rs_type     nd_rs_hdr.icmp6_type
#define nd_rs_code     nd_rs_hdr.icmp6_code
#define nd_rs_cksum    nd_rs_hdr.icmp6_cksum
/* A solicitation has no fields of its own past the header; its whole data word is reserved. */
#define nd_rs_reserved nd_rs_hdr.icmp6_data32[0]

struct nd_router_advert {
	struct icmp6_hdr nd_ra_hdr;
	/* The reachable and retransmit values are 32-bit numbers in network order that follow the
	   header. */
	uint32_t nd_ra_reachable;
	uint32_t nd_ra_retransmit;
};
#define nd_ra_type            nd_ra_hdr.icmp6_type
#define nd_ra_code            nd_ra_hdr.icmp6_code
#define nd_ra_cksum           nd_ra_hdr.icmp6_cksum
/* The data word splits into a hop-limit byte, a flags byte and a 16-bit lifetime in network order. */
#define nd_ra_curhoplimit     nd_ra_hdr.icmp6_data8[0]
#define nd_ra_flags_reserved  nd_ra_hdr.icmp6_data8[1]
#define nd_ra_router_lifetime nd_ra_hdr.icmp6_data16[1]
/* Test these against the one-byte nd_ra_flags_reserved; a single byte needs no byte-order
   conversion. */
#define ND_RA_FLAG_MANAGED    0x80
#define ND_RA_FLAG_OTHER      0x40
#define ND_RA_FLAG_HOME_AGENT 0x20

struct nd_neighbor_solicit {
	struct icmp6_hdr nd_ns_hdr;
	struct in6_addr nd_ns_target;
};
#define nd_ns_type     nd_ns_hdr.icmp6_type
#define nd_ns_code     nd_ns_hdr.icmp6_code
#define nd_ns_cksum    nd_ns_hdr.icmp6_cksum
#define nd_ns_reserved nd_ns_hdr.icmp6_data32[0]

struct nd_neighbor_advert {
	struct icmp6_hdr nd_na_hdr;
	struct in6_addr nd_na_target;
};
#define nd_na_type           nd_na_hdr.icmp6_type
#define nd_na_code           nd_na_hdr.icmp6_code
#define nd_na_cksum          nd_na_hdr.icmp6_cksum
/* The advertisement flags are tested against this whole 32-bit word as it was read from the
   packet. */
#define nd_na_flags_reserved nd_na_hdr.icmp6_data32[0]
/* As stored (network order) on this little-endian processor. */
#define ND_NA_FLAG_ROUTER    0x00000080
/* Compare without ntohl. If the first wire byte is 0xc0, the word read here has 0xc0 in its low
   byte, so ROUTER and SOLICITED both match. Converting with ntohl first would move those bits to
   0xc0000000, and these masks would miss them. */
#define ND_NA_FLAG_SOLICITED 0x00000040
#define ND_NA_FLAG_OVERRIDE  0x00000020

struct nd_redirect {
	struct icmp6_hdr nd_rd_hdr;
	/* The target address comes first, then the destination, each 16 bytes. */
	struct in6_addr nd_rd_target;
	struct in6_addr nd_rd_dst;
};
#define nd_rd_type     nd_rd_hdr.icmp6_type
#define nd_rd_code     nd_rd_hdr.icmp6_code
#define nd_rd_cksum    nd_rd_hdr.icmp6_cksum
#define nd_rd_reserved nd_rd_hdr.icmp6_data32[0]

/* Options follow the fixed part of a neighbour-discovery message, each starting with these two
   bytes. By the neighbour-discovery standard nd_opt_len counts 8-byte units that include these
   bytes, so a value of 1 spans 8 bytes. */
struct nd_opt_hdr {
	uint8_t nd_opt_type;
	uint8_t nd_opt_len;
};
/* Values for nd_opt_type. */
#define ND_OPT_SOURCE_LINKADDR 1
#define ND_OPT_TARGET_LINKADDR 2
#define ND_OPT_PREFIX_INFORMATION 3
#define ND_OPT_REDIRECTED_HEADER 4
#define ND_OPT_MTU 5

#ifdef __cplusplus
}
#endif

#endif
