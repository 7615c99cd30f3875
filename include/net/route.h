/* net/route.h: the routing-table requests SIOCADDRT and SIOCDELRT and their flags. */
#ifndef _NET_ROUTE_H
#define _NET_ROUTE_H

#include <stdint.h>
#include <sys/socket.h>
#include <netinet/in.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The kernel's IPv4 route record. */
struct rtentry {
	/* rt_dst, rt_gateway and rt_genmask each hold a sockaddr_in for IPv4. rt_flags takes the RTF_
	   bits, with RTF_GATEWAY set when rt_gateway is to be used. */
	unsigned long rt_pad1;
	struct sockaddr rt_dst;
	struct sockaddr rt_gateway;
	struct sockaddr rt_genmask;
	unsigned short rt_flags;
	short rt_pad2;
	unsigned long rt_pad3;
	void *rt_pad4;
	short rt_metric;
	/* rt_dev points to an interface name such as "eth0", or is null. */
	char *rt_dev;
	unsigned long rt_mtu;
	unsigned long rt_window;
	unsigned short rt_irtt;
};
/* rt_mss names the same storage as rt_mtu, so setting one changes the other. */
#define rt_mss rt_mtu

/* The kernel's IPv6 route record. */
struct in6_rtmsg {
	struct in6_addr rtmsg_dst;
	struct in6_addr rtmsg_src;
	struct in6_addr rtmsg_gateway;
	uint32_t rtmsg_type;
	/* The two lengths are prefix lengths in bits, for example 64 for a /64 destination. */
	uint16_t rtmsg_dst_len;
	uint16_t rtmsg_src_len;
	uint32_t rtmsg_metric;
	unsigned long rtmsg_info;
	uint32_t rtmsg_flags;
	/* rtmsg_ifindex is an interface index, such as if_nametoindex gives. */
	int rtmsg_ifindex;
};

/* Flags up to 0x4000 fit the 16-bit rt_flags. Those from 0x00010000 up fit only the 32-bit
   rtmsg_flags of the IPv6 record. */
#define RTF_UP        0x0001
#define RTF_GATEWAY   0x0002
#define RTF_HOST      0x0004
#define RTF_REINSTATE 0x0008
#define RTF_DYNAMIC   0x0010
#define RTF_MODIFIED  0x0020
#define RTF_MTU       0x0040
#define RTF_MSS       RTF_MTU
#define RTF_WINDOW    0x0080
#define RTF_IRTT      0x0100
#define RTF_REJECT    0x0200
#define RTF_STATIC    0x0400
#define RTF_XRESOLVE  0x0800
#define RTF_NOFORWARD 0x1000
#define RTF_THROW     0x2000
#define RTF_NOPMTUDISC 0x4000
#define RTF_DEFAULT   0x00010000
#define RTF_ALLONLINK 0x00020000
#define RTF_ADDRCONF  0x00040000
#define RTF_PREFIX_RT 0x00080000
#define RTF_ANYCAST   0x00100000
#define RTF_NONEXTHOP 0x00200000
#define RTF_EXPIRES   0x00400000
#define RTF_CACHE     0x01000000
#define RTF_FLOW      0x02000000
#define RTF_POLICY    0x04000000
#define RTF_LOCAL     0x80000000

#ifdef __cplusplus
}
#endif

#endif
