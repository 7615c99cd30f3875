/* net/if_arp.h: the address resolution protocol: hardware types, its header and the ARP
   table requests. */
#ifndef _NET_IF_ARP_H
#define _NET_IF_ARP_H

#include <stdint.h>
#include <sys/socket.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MAX_ADDR_LEN 7

/* An operation travels in ar_op in network byte order. 1 and 2 are ARP request and reply, 3 and 4
   are the reverse-ARP pair, and 8 and 9 are the inverse-ARP pair. */
#define ARPOP_REQUEST   1
#define ARPOP_REPLY     2
#define ARPOP_RREQUEST  3
#define ARPOP_RREPLY    4
#define ARPOP_InREQUEST 8
#define ARPOP_InREPLY   9
#define ARPOP_NAK       10

/* The fixed part of an ARP packet; the addresses follow it. */
struct arphdr {
	/* The multi-byte fields are in network order. For Ethernet and IPv4, ar_hrd is ARPHRD_ETHER,
	   ar_pro is 0x0800, ar_hln is 6 and ar_pln is 4. The 8-byte header is then followed by the
	   sender's 6- and 4-byte addresses and the target's, for 28 bytes in all. */
	uint16_t ar_hrd;
	uint16_t ar_pro;
	uint8_t ar_hln;
	uint8_t ar_pln;
	uint16_t ar_op;
};

/* Values below 256 are the hardware types carried in ar_hrd. The larger ones do not travel in
   packets: the kernel uses them as interface types, reported for example in ifr_hwaddr.sa_family. */
#define ARPHRD_NETROM             0
#define ARPHRD_ETHER              1
#define ARPHRD_EETHER             2
#define ARPHRD_AX25               3
#define ARPHRD_PRONET             4
#define ARPHRD_CHAOS              5
#define ARPHRD_IEEE802            6
#define ARPHRD_ARCNET             7
#define ARPHRD_APPLETLK           8
#define ARPHRD_DLCI               15
#define ARPHRD_ATM                19
#define ARPHRD_METRICOM           23
#define ARPHRD_IEEE1394           24
#define ARPHRD_EUI64              27
#define ARPHRD_INFINIBAND         32
#define ARPHRD_SLIP               256
#define ARPHRD_CSLIP              257
#define ARPHRD_SLIP6              258
#define ARPHRD_CSLIP6             259
#define ARPHRD_RSRVD              260
#define ARPHRD_ADAPT              264
#define ARPHRD_ROSE               270
#define ARPHRD_X25                271
#define ARPHRD_HWX25              272
#define ARPHRD_CAN                280
#define ARPHRD_MCTP               290
#define ARPHRD_PPP                512
#define ARPHRD_CISCO              513
/* This is an alias, so a switch on hardware type must not list both ARPHRD_HDLC and ARPHRD_CISCO
   as cases. */
#define ARPHRD_HDLC               ARPHRD_CISCO
#define ARPHRD_LAPB               516
#define ARPHRD_DDCMP              517
#define ARPHRD_RAWHDLC            518
#define ARPHRD_RAWIP              519
#define ARPHRD_TUNNEL             768
#define ARPHRD_TUNNEL6            769
#define ARPHRD_FRAD               770
#define ARPHRD_SKIP               771
#define ARPHRD_LOOPBACK           772
#define ARPHRD_LOCALTLK           773
#define ARPHRD_FDDI               774
#define ARPHRD_BIF                775
#define ARPHRD_SIT                776
#define ARPHRD_IPDDP              777
#define ARPHRD_IPGRE              778
#define ARPHRD_PIMREG             779
#define ARPHRD_HIPPI              780
#define ARPHRD_ASH                781
#define ARPHRD_ECONET             782
#define ARPHRD_IRDA               783
#define ARPHRD_FCPP               784
#define ARPHRD_FCAL               785
#define ARPHRD_FCPL               786
#define ARPHRD_FCFABRIC           787
#define ARPHRD_IEEE802_TR         800
#define ARPHRD_IEEE80211          801
#define ARPHRD_IEEE80211_PRISM    802
#define ARPHRD_IEEE80211_RADIOTAP 803
#define ARPHRD_IEEE802154         804
#define ARPHRD_IEEE802154_MONITOR 805
#define ARPHRD_PHONET             820
#define ARPHRD_PHONET_PIPE        821
#define ARPHRD_CAIF               822
#define ARPHRD_IP6GRE             823
#define ARPHRD_NETLINK            824
#define ARPHRD_6LOWPAN            825
#define ARPHRD_VSOCKMON           826
#define ARPHRD_VOID               0xFFFF
#define ARPHRD_NONE               0xFFFE

/* The record of SIOCSARP, SIOCGARP and SIOCDARP. */
struct arpreq {
	/* arp_pa holds the protocol address, for IPv4 a sockaddr_in. arp_ha carries a hardware type in
	   sa_family and the address bytes in sa_data. arp_flags takes ATF_ bits. */
	struct sockaddr arp_pa;
	struct sockaddr arp_ha;
	int arp_flags;
	struct sockaddr arp_netmask;
	/* arp_dev names the interface. Its 16 bytes match IFNAMSIZ, written out so this header needs
	   no net/if.h. */
	char arp_dev[16];
};

/* This is the same record without arp_dev, so its size differs from struct arpreq. */
struct arpreq_old {
	struct sockaddr arp_pa;
	struct sockaddr arp_ha;
	int arp_flags;
	struct sockaddr arp_netmask;
};

/* ATF_COM marks an entry with a resolved hardware address, ATF_PERM one that does not expire, and
   ATF_PUBL one the host answers for on behalf of others. */
#define ATF_COM         0x02
#define ATF_PERM        0x04
#define ATF_PUBL        0x08
#define ATF_USETRAILERS 0x10
#define ATF_NETMASK     0x20
#define ATF_DONTPUB     0x40
#define ATF_MAGIC       0x80

#define ARPD_UPDATE 0x01
#define ARPD_LOOKUP 0x02
#define ARPD_FLUSH  0x03

#ifdef __cplusplus
}
#endif

#endif
