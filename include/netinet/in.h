/* netinet/in.h: internet socket addresses, protocol numbers and byte-order conversion. */
#ifndef _NETINET_IN_H
#define _NETINET_IN_H

#include <stdint.h>
#include <sys/socket.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The plain 16- and 32-bit types carry no byte order of their own; the record fields below hold
   network order. */
typedef uint16_t in_port_t;
typedef uint32_t in_addr_t;

/* Addresses and ports are kept in network byte order. */
struct in_addr {
	/* Storing htonl(INADDR_LOOPBACK) here puts the bytes 127, 0, 0, 1 in memory in that order. */
	in_addr_t s_addr;
};

/* sin_port and sin_addr hold network order. Callers commonly clear the whole record, sin_zero
   included, before filling it. */
struct sockaddr_in {
	sa_family_t sin_family;
	in_port_t sin_port;
	struct in_addr sin_addr;
	unsigned char sin_zero[8];
};

/* The union shows the same 16 bytes as bytes, eight 16-bit groups or four words. Tests for zero or
   equality on the words need no byte swap, because both sides share one order. */
struct in6_addr {
	union {
		uint8_t __bytes[16];
		uint16_t __groups[8];
		uint32_t __words[4];
	} __in6_union;
};
/* These macros let the union members be written as if they were direct members of struct in6_addr. */
#define s6_addr   __in6_union.__bytes
#define s6_addr16 __in6_union.__groups
#define s6_addr32 __in6_union.__words

struct sockaddr_in6 {
	sa_family_t sin6_family;
	in_port_t sin6_port;
	uint32_t sin6_flowinfo;
	struct in6_addr sin6_addr;
	uint32_t sin6_scope_id;
};

/* The three brace levels fill the record, its union and the byte array. Any is all 16 bytes zero,
   and loopback is ::1 with only the last byte set. */
#define IN6ADDR_ANY_INIT      { { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } } }
#define IN6ADDR_LOOPBACK_INIT { { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 } } }

/* In host byte order, as the standard has them. */
#define INADDR_ANY             ((in_addr_t)0x00000000)
/* BROADCAST and NONE share one value, so 0xffffffff on its own can't tell them apart. */
#define INADDR_BROADCAST       ((in_addr_t)0xffffffff)
#define INADDR_NONE            ((in_addr_t)0xffffffff)
/* Pass these through htonl before storing them in s_addr: 0x7f000001 becomes the bytes 127.0.0.1. */
#define INADDR_LOOPBACK        ((in_addr_t)0x7f000001)
#define INADDR_UNSPEC_GROUP    ((in_addr_t)0xe0000000)
#define INADDR_ALLHOSTS_GROUP  ((in_addr_t)0xe0000001)
#define INADDR_ALLRTRS_GROUP   ((in_addr_t)0xe0000002)
#define INADDR_MAX_LOCAL_GROUP ((in_addr_t)0xe00000ff)
#define IN_LOOPBACKNET         127

#define INET_ADDRSTRLEN  16
#define INET6_ADDRSTRLEN 46
/* Ports below this value are the reserved range from which bindresvport picks. */
#define IPPORT_RESERVED  1024

/* IPPROTO_IP and IPPROTO_HOPOPTS share 0. One names the socket option level, the other the
   next-header value of a hop-by-hop options header. */
#define IPPROTO_IP       0
#define IPPROTO_HOPOPTS  0
#define IPPROTO_ICMP     1
#define IPPROTO_IGMP     2
#define IPPROTO_IPIP     4
#define IPPROTO_TCP      6
#define IPPROTO_EGP      8
#define IPPROTO_PUP      12
#define IPPROTO_UDP      17
#define IPPROTO_IDP      22
#define IPPROTO_TP       29
#define IPPROTO_DCCP     33
#define IPPROTO_IPV6     41
#define IPPROTO_ROUTING  43
#define IPPROTO_FRAGMENT 44
#define IPPROTO_RSVP     46
#define IPPROTO_GRE      47
#define IPPROTO_ESP      50
#define IPPROTO_AH       51
#define IPPROTO_ICMPV6   58
#define IPPROTO_NONE     59
#define IPPROTO_DSTOPTS  60
#define IPPROTO_MTP      92
#define IPPROTO_ENCAP    98
#define IPPROTO_PIM      103
#define IPPROTO_COMP     108
#define IPPROTO_SCTP     132
#define IPPROTO_UDPLITE  136
#define IPPROTO_RAW      255
/* One past the largest protocol value 255, so a table indexed by protocol needs 256 slots. */
#define IPPROTO_MAX      256

/* Ready-made any and loopback address records for use where a pointer is needed. */
extern const struct in6_addr in6addr_any, in6addr_loopback;

#define IN_CLASSA(a)        ((((in_addr_t)(a)) & 0x80000000) == 0)
#define IN_CLASSA_NET       0xff000000
#define IN_CLASSA_NSHIFT    24
#define IN_CLASSA_HOST      (0xffffffff & ~IN_CLASSA_NET)
#define IN_CLASSA_MAX       128
#define IN_CLASSB(a)        ((((in_addr_t)(a)) & 0xc0000000) == 0x80000000)
#define IN_CLASSB_NET       0xffff0000
#define IN_CLASSB_NSHIFT    16
#define IN_CLASSB_HOST      (0xffffffff & ~IN_CLASSB_NET)
#define IN_CLASSB_MAX       65536
#define IN_CLASSC(a)        ((((in_addr_t)(a)) & 0xe0000000) == 0xc0000000)
#define IN_CLASSC_NET       0xffffff00
#define IN_CLASSC_NSHIFT    8
#define IN_CLASSC_HOST      (0xffffffff & ~IN_CLASSC_NET)
/* IN_EXPERIMENTAL tests only the top three bits, so it is also true for every class D multicast
   address; IN_BADCLASS singles out 240 and above. */
#define IN_CLASSD(a)        ((((in_addr_t)(a)) & 0xf0000000) == 0xe0000000)
#define IN_MULTICAST(a)     IN_CLASSD(a)
#define IN_EXPERIMENTAL(a)  ((((in_addr_t)(a)) & 0xe0000000) == 0xe0000000)
#define IN_BADCLASS(a)      ((((in_addr_t)(a)) & 0xf0000000) == 0xf0000000)

/* The IPv6 address tests take a pointer to a struct in6_addr. */
#define IN6_IS_ADDR_UNSPECIFIED(a) \
	((a)->s6_addr32[0] == 0 && (a)->s6_addr32[1] == 0 && (a)->s6_addr32[2] == 0 && (a)->s6_addr32[3] == 0)
/* Bytes 12 to 15 are checked one by one instead of as a word, so the test does not depend on byte
   order and matches only ::1. */
#define IN6_IS_ADDR_LOOPBACK(a) \
	((a)->s6_addr32[0] == 0 && (a)->s6_addr32[1] == 0 && (a)->s6_addr32[2] == 0 && \
	 (a)->s6_addr[12] == 0 && (a)->s6_addr[13] == 0 && (a)->s6_addr[14] == 0 && (a)->s6_addr[15] == 1)
/* Each address test dereferences a several times, so the argument must have no side effects. */
#define IN6_IS_ADDR_MULTICAST(a) ((a)->s6_addr[0] == 0xff)
/* Link-local is fe80::/10: the first byte is 0xfe and the top two bits of the second are 10. fe80
   and febf both give 0x80 after the mask, while fec0 gives 0xc0 and is site-local. */
#define IN6_IS_ADDR_LINKLOCAL(a) ((a)->s6_addr[0] == 0xfe && ((a)->s6_addr[1] & 0xc0) == 0x80)
#define IN6_IS_ADDR_SITELOCAL(a) ((a)->s6_addr[0] == 0xfe && ((a)->s6_addr[1] & 0xc0) == 0xc0)
/* Mapped form ::ffff:a.b.c.d has ten zero bytes, then 0xff 0xff, with the IPv4 address in the last
   four bytes, as in ::ffff:192.0.2.1. */
#define IN6_IS_ADDR_V4MAPPED(a) \
	((a)->s6_addr32[0] == 0 && (a)->s6_addr32[1] == 0 && \
	 (a)->s6_addr[8] == 0 && (a)->s6_addr[9] == 0 && (a)->s6_addr[10] == 0xff && (a)->s6_addr[11] == 0xff)
/* Twelve zero bytes with the IPv4 address in the last four. :: and ::1 are excluded, but ::2 still
   counts. */
#define IN6_IS_ADDR_V4COMPAT(a) \
	((a)->s6_addr32[0] == 0 && (a)->s6_addr32[1] == 0 && (a)->s6_addr32[2] == 0 && \
	 !IN6_IS_ADDR_UNSPECIFIED(a) && !IN6_IS_ADDR_LOOPBACK(a))
#define IN6_ARE_ADDR_EQUAL(a, b) \
	((a)->s6_addr32[0] == (b)->s6_addr32[0] && (a)->s6_addr32[1] == (b)->s6_addr32[1] && \
	 (a)->s6_addr32[2] == (b)->s6_addr32[2] && (a)->s6_addr32[3] == (b)->s6_addr32[3])
/* The scope is the low nibble of byte 1 and the flag nibble is ignored. ff02::1 gives 2,
   link-local, and ff12::1 is link-local too. */
#define IN6_IS_ADDR_MC_NODELOCAL(a) (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x1)
#define IN6_IS_ADDR_MC_LINKLOCAL(a) (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x2)
#define IN6_IS_ADDR_MC_SITELOCAL(a) (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x5)
#define IN6_IS_ADDR_MC_ORGLOCAL(a)  (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0x8)
#define IN6_IS_ADDR_MC_GLOBAL(a)    (IN6_IS_ADDR_MULTICAST(a) && ((a)->s6_addr[1] & 0xf) == 0xe)

/* Options of the IPPROTO_IP level. */
#define IP_TOS             1
#define IP_TTL             2
#define IP_HDRINCL         3
#define IP_OPTIONS         4
#define IP_ROUTER_ALERT    5
#define IP_RECVOPTS        6
#define IP_RETOPTS         7
#define IP_PKTINFO         8
#define IP_PKTOPTIONS      9
/* Takes one of the IP_PMTUDISC_ values below. */
#define IP_MTU_DISCOVER    10
#define IP_RECVERR         11
#define IP_RECVTTL         12
#define IP_RECVTOS         13
#define IP_MTU             14
#define IP_FREEBIND        15
#define IP_IPSEC_POLICY    16
#define IP_XFRM_POLICY     17
#define IP_PASSSEC         18
#define IP_TRANSPARENT     19
#define IP_ORIGDSTADDR     20
/* The RECV name is an alias of the same option number. */
#define IP_RECVORIGDSTADDR IP_ORIGDSTADDR
#define IP_MINTTL          21
#define IP_NODEFRAG        22
#define IP_CHECKSUM        23
#define IP_BIND_ADDRESS_NO_PORT 24
#define IP_RECVFRAGSIZE    25
#define IP_MULTICAST_IF    32
#define IP_MULTICAST_TTL   33
#define IP_MULTICAST_LOOP  34
#define IP_ADD_MEMBERSHIP  35
#define IP_DROP_MEMBERSHIP 36
#define IP_UNBLOCK_SOURCE  37
#define IP_BLOCK_SOURCE    38
#define IP_ADD_SOURCE_MEMBERSHIP  39
#define IP_DROP_SOURCE_MEMBERSHIP 40
#define IP_MSFILTER        41
#define IP_MULTICAST_ALL   49
#define IP_UNICAST_IF      50
#define IP_PMTUDISC_DONT   0
#define IP_PMTUDISC_WANT   1
#define IP_PMTUDISC_DO     2
#define IP_PMTUDISC_PROBE  3
#define IP_DEFAULT_MULTICAST_TTL  1
#define IP_DEFAULT_MULTICAST_LOOP 1
#define IP_MAX_MEMBERSHIPS 20

/* Used with IP_ADD_MEMBERSHIP and IP_DROP_MEMBERSHIP: the group and the local interface address,
   both in network order. */
struct ip_mreq {
	struct in_addr imr_multiaddr;
	struct in_addr imr_interface;
};

/* Names the interface by index as well as by local address. */
struct ip_mreqn {
	struct in_addr imr_multiaddr;
	struct in_addr imr_address;
	int imr_ifindex;
};

/* Used with the source-specific options: ADD/DROP_SOURCE_MEMBERSHIP and BLOCK/UNBLOCK_SOURCE. */
struct ip_mreq_source {
	struct in_addr imr_multiaddr;
	struct in_addr imr_interface;
	struct in_addr imr_sourceaddr;
};

/* The record carried as ancillary data with IP_PKTINFO. */
struct in_pktinfo {
	int ipi_ifindex;
	struct in_addr ipi_spec_dst;
	struct in_addr ipi_addr;
};

/* Options of the IPPROTO_IPV6 level. */
#define IPV6_ADDRFORM        1
/* The 2292 names are an older numbering of the packet options, kept beside the newer numbers 49 to
   67. */
#define IPV6_2292PKTINFO     2
#define IPV6_2292HOPOPTS     3
#define IPV6_2292DSTOPTS     4
#define IPV6_2292RTHDR       5
#define IPV6_2292PKTOPTIONS  6
#define IPV6_CHECKSUM        7
#define IPV6_2292HOPLIMIT    8
#define IPV6_NEXTHOP         9
#define IPV6_AUTHHDR         10
#define IPV6_UNICAST_HOPS    16
#define IPV6_MULTICAST_IF    17
#define IPV6_MULTICAST_HOPS  18
#define IPV6_MULTICAST_LOOP  19
#define IPV6_JOIN_GROUP      20
#define IPV6_ADD_MEMBERSHIP  IPV6_JOIN_GROUP
#define IPV6_LEAVE_GROUP     21
#define IPV6_DROP_MEMBERSHIP IPV6_LEAVE_GROUP
#define IPV6_ROUTER_ALERT    22
#define IPV6_MTU_DISCOVER    23
#define IPV6_MTU             24
#define IPV6_RECVERR         25
#define IPV6_V6ONLY          26
#define IPV6_JOIN_ANYCAST    27
#define IPV6_LEAVE_ANYCAST   28
#define IPV6_RECVPKTINFO     49
#define IPV6_PKTINFO         50
#define IPV6_RECVHOPLIMIT    51
#define IPV6_HOPLIMIT        52
#define IPV6_RECVHOPOPTS     53
#define IPV6_HOPOPTS         54
#define IPV6_RTHDRDSTOPTS    55
#define IPV6_RECVRTHDR       56
#define IPV6_RTHDR           57
#define IPV6_RECVDSTOPTS     58
#define IPV6_DSTOPTS         59
#define IPV6_RECVPATHMTU     60
#define IPV6_PATHMTU         61
#define IPV6_DONTFRAG        62
#define IPV6_RECVTCLASS      66
#define IPV6_TCLASS          67
/* Values for IPV6_MTU_DISCOVER. */
#define IPV6_PMTUDISC_DONT   0
#define IPV6_PMTUDISC_WANT   1
#define IPV6_PMTUDISC_DO     2
#define IPV6_PMTUDISC_PROBE  3

/* The group address and the interface index for IPV6_JOIN_GROUP and IPV6_LEAVE_GROUP. */
struct ipv6_mreq {
	struct in6_addr ipv6mr_multiaddr;
	unsigned int ipv6mr_interface;
};

/* The record carried as ancillary data with IPV6_PKTINFO. */
struct in6_pktinfo {
	struct in6_addr ipi6_addr;
	unsigned int ipi6_ifindex;
};

/* 32-bit ARM here is little-endian: network order is the reverse of host order. */
static __inline__ uint16_t htons(uint16_t v) { return __builtin_bswap16(v); }
/* Each conversion is its own inverse, so the two names of a pair are the same swap. htons(0x1234)
   is 0x3412, and htonl(0x7f000001) is 0x0100007f. */
static __inline__ uint16_t ntohs(uint16_t v) { return __builtin_bswap16(v); }
static __inline__ uint32_t htonl(uint32_t v) { return __builtin_bswap32(v); }
static __inline__ uint32_t ntohl(uint32_t v) { return __builtin_bswap32(v); }

/* Binds an IPv4 socket to a free port from 768 to 1023; sin may be null (any address). */
int bindresvport(int sd, struct sockaddr_in *sin);

#ifdef __cplusplus
}
#endif

#endif
