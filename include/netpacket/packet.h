/* netpacket/packet.h: link-layer (packet) socket addresses and options. */
#ifndef _NETPACKET_PACKET_H
#define _NETPACKET_PACKET_H

#ifdef __cplusplus
extern "C" {
#endif

/* Address of an AF_PACKET socket; sll_halen tells how many of the eight sll_addr bytes hold the
   hardware address, 6 for Ethernet. */
struct sockaddr_ll {
	unsigned short sll_family;
	unsigned short sll_protocol;   /* network byte order */
	int sll_ifindex;
	unsigned short sll_hatype;
	unsigned char sll_pkttype;
	unsigned char sll_halen;
	unsigned char sll_addr[8];
};

/* Argument of PACKET_ADD_MEMBERSHIP and PACKET_DROP_MEMBERSHIP; mr_type is a PACKET_MR_ value, and
   mr_alen bytes of mr_address count only for an address-based type. */
struct packet_mreq {
	int mr_ifindex;
	unsigned short mr_type;
	unsigned short mr_alen;
	unsigned char mr_address[8];
};

/* Values of sll_pkttype; PACKET_FASTROUTE shares 6 with PACKET_USER. */
#define PACKET_HOST      0
#define PACKET_BROADCAST 1
#define PACKET_MULTICAST 2
#define PACKET_OTHERHOST 3
#define PACKET_OUTGOING  4
#define PACKET_LOOPBACK  5
#define PACKET_USER      6
#define PACKET_KERNEL    7
#define PACKET_FASTROUTE 6

/* Option names at level SOL_PACKET; 4 has no name here. */
#define PACKET_ADD_MEMBERSHIP  1
#define PACKET_DROP_MEMBERSHIP 2
#define PACKET_RECV_OUTPUT     3
#define PACKET_RX_RING         5
#define PACKET_STATISTICS      6
#define PACKET_COPY_THRESH     7
#define PACKET_AUXDATA         8
#define PACKET_ORIGDEV         9
#define PACKET_VERSION         10
#define PACKET_HDRLEN          11
#define PACKET_RESERVE         12
#define PACKET_TX_RING         13
#define PACKET_LOSS            14
#define PACKET_VNET_HDR        15
#define PACKET_TX_TIMESTAMP    16
#define PACKET_TIMESTAMP       17
#define PACKET_FANOUT          18
#define PACKET_TX_HAS_OFF      19
#define PACKET_QDISC_BYPASS    20
#define PACKET_ROLLOVER_STATS  21
#define PACKET_FANOUT_DATA     22
#define PACKET_IGNORE_OUTGOING 23

#define PACKET_MR_MULTICAST 0
#define PACKET_MR_PROMISC   1
#define PACKET_MR_ALLMULTI  2
#define PACKET_MR_UNICAST   3

#ifdef __cplusplus
}
#endif

#endif
