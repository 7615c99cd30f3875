/* netinet/icmp6.h: ICMPv6 messages, and the filter of an ICMPv6 raw socket. */
#ifndef _NETINET_ICMP6_H
#define _NETINET_ICMP6_H

#include <stdint.h>
#include <string.h>
#include <netinet/in.h>

#define ICMP6_FILTER 1  /* option of level IPPROTO_ICMPV6 */

/* One bit per message type; a set bit blocks the type. */
struct icmp6_filter {
	uint32_t icmp6_filt[8];
};

#define ICMP6_FILTER_SETPASSALL(f)  memset((f), 0, sizeof(struct icmp6_filter))
#define ICMP6_FILTER_SETBLOCKALL(f) memset((f), 0xff, sizeof(struct icmp6_filter))
#define ICMP6_FILTER_SETPASS(type, f)  ((f)->icmp6_filt[(type) >> 5] &= ~(1u << ((type) & 31)))
#define ICMP6_FILTER_SETBLOCK(type, f) ((f)->icmp6_filt[(type) >> 5] |= 1u << ((type) & 31))
#define ICMP6_FILTER_WILLPASS(type, f)  (((f)->icmp6_filt[(type) >> 5] & (1u << ((type) & 31))) == 0)
#define ICMP6_FILTER_WILLBLOCK(type, f) (((f)->icmp6_filt[(type) >> 5] & (1u << ((type) & 31))) != 0)

struct icmp6_hdr {
	uint8_t icmp6_type;
	uint8_t icmp6_code;
	uint16_t icmp6_cksum;
	union {
		uint32_t icmp6_un_data32[1];
		uint16_t icmp6_un_data16[2];
		uint8_t icmp6_un_data8[4];
	} icmp6_dataun;
};

#define icmp6_data32   icmp6_dataun.icmp6_un_data32
#define icmp6_data16   icmp6_dataun.icmp6_un_data16
#define icmp6_data8    icmp6_dataun.icmp6_un_data8
#define icmp6_pptr     icmp6_data32[0]
#define icmp6_mtu      icmp6_data32[0]
#define icmp6_id       icmp6_data16[0]
#define icmp6_seq      icmp6_data16[1]
#define icmp6_maxdelay icmp6_data16[0]

/* Message types. */
#define ICMP6_DST_UNREACH          1
#define ICMP6_PACKET_TOO_BIG       2
#define ICMP6_TIME_EXCEEDED        3
#define ICMP6_PARAM_PROB           4
#define ICMP6_INFOMSG_MASK         0x80
#define ICMP6_ECHO_REQUEST         128
#define ICMP6_ECHO_REPLY           129
#define MLD_LISTENER_QUERY         130
#define MLD_LISTENER_REPORT        131
#define MLD_LISTENER_REDUCTION     132
#define ICMP6_MEMBERSHIP_QUERY     MLD_LISTENER_QUERY
#define ICMP6_MEMBERSHIP_REPORT    MLD_LISTENER_REPORT
#define ICMP6_MEMBERSHIP_REDUCTION MLD_LISTENER_REDUCTION
#define ND_ROUTER_SOLICIT          133
#define ND_ROUTER_ADVERT           134
#define ND_NEIGHBOR_SOLICIT        135
#define ND_NEIGHBOR_ADVERT         136
#define ND_REDIRECT                137

/* Codes of the error messages. */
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

#endif
