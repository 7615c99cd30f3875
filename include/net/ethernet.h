/* net/ethernet.h: Ethernet addresses, frame headers and frame types. */
#ifndef _NET_ETHERNET_H
#define _NET_ETHERNET_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ETH_HLEN is 6 + 6 + 2: two addresses and the type. ETH_FRAME_LEN is 1500 + 14, the largest frame
   without its checksum. ETH_ZLEN is the smallest such frame. Adding ETH_FCS_LEN gives 64 and 1518
   on the wire. */
#define ETH_ALEN       6
#define ETH_TLEN       2
#define ETH_HLEN       14
#define ETH_ZLEN       60
#define ETH_DATA_LEN   1500
#define ETH_FRAME_LEN  1514
#define ETH_FCS_LEN    4
/* These are the bounds an Ethernet interface's MTU may take. */
#define ETH_MIN_MTU    68
#define ETH_MAX_MTU    0xFFFF

/* These are host-order numbers. A frame's type field holds them in network order, so compare it
   with htons(ETH_P_IP), not ETH_P_IP. */
#define ETH_P_LOOP      0x0060
#define ETH_P_PUP       0x0200
#define ETH_P_IP        0x0800
#define ETH_P_X25       0x0805
#define ETH_P_ARP       0x0806
#define ETH_P_BPQ       0x08FF
#define ETH_P_RARP      0x8035
#define ETH_P_8021Q     0x8100
#define ETH_P_IPX       0x8137
#define ETH_P_IPV6      0x86DD
#define ETH_P_PAUSE     0x8808
#define ETH_P_SLOW      0x8809
#define ETH_P_MPLS_UC   0x8847
#define ETH_P_MPLS_MC   0x8848
#define ETH_P_PPP_DISC  0x8863
#define ETH_P_PPP_SES   0x8864
#define ETH_P_PAE       0x888E
#define ETH_P_8021AD    0x88A8
#define ETH_P_LLDP      0x88CC
#define ETH_P_8021AH    0x88E7
#define ETH_P_1588      0x88F7
/* Values below ETH_P_802_3_MIN never appear in a type field. The kernel uses them as protocol
   numbers, as with htons(ETH_P_ALL) for a packet socket that receives every frame. */
#define ETH_P_802_3     0x0001
#define ETH_P_AX25      0x0002
#define ETH_P_ALL       0x0003
#define ETH_P_802_2     0x0004
#define ETH_P_SNAP      0x0005
/* The other protocol numbers of the kernel's list, by value. */
#define ETH_P_DDCMP          0x0006
#define ETH_P_WAN_PPP        0x0007
#define ETH_P_PPP_MP         0x0008
#define ETH_P_LOCALTALK      0x0009
#define ETH_P_CAN            0x000C
#define ETH_P_CANFD          0x000D
#define ETH_P_CANXL          0x000E
#define ETH_P_PPPTALK        0x0010
#define ETH_P_TR_802_2       0x0011
#define ETH_P_MOBITEX        0x0015
#define ETH_P_CONTROL        0x0016
#define ETH_P_IRDA           0x0017
#define ETH_P_ECONET         0x0018
#define ETH_P_HDLC           0x0019
#define ETH_P_ARCNET         0x001A
#define ETH_P_DSA            0x001B
#define ETH_P_TRAILER        0x001C
#define ETH_P_PHONET         0x00F5
#define ETH_P_IEEE802154     0x00F6
#define ETH_P_CAIF           0x00F7
#define ETH_P_XDSA           0x00F8
#define ETH_P_MAP            0x00F9
#define ETH_P_MCTP           0x00FA
#define ETH_P_PUPAT          0x0201
/* A type field below 0x0600 is read as a payload length, which marks an 802.3 frame, rather than
   as a protocol type. */
#define ETH_P_802_3_MIN      0x0600
#define ETH_P_IEEEPUP        0x0a00
#define ETH_P_IEEEPUPAT      0x0a01
#define ETH_P_ERSPAN2        0x22EB
#define ETH_P_TSN            0x22F0
#define ETH_P_BATMAN         0x4305
#define ETH_P_DEC            0x6000
#define ETH_P_DNA_DL         0x6001
#define ETH_P_DNA_RC         0x6002
#define ETH_P_DNA_RT         0x6003
#define ETH_P_LAT            0x6004
#define ETH_P_DIAG           0x6005
#define ETH_P_CUST           0x6006
#define ETH_P_SCA            0x6007
#define ETH_P_TEB            0x6558
#define ETH_P_ATALK          0x809B
#define ETH_P_AARP           0x80F3
#define ETH_P_WCCP           0x883E
#define ETH_P_ATMMPOA        0x884c
#define ETH_P_LINK_CTL       0x886c
#define ETH_P_ATMFATE        0x8884
#define ETH_P_PROFINET       0x8892
#define ETH_P_REALTEK        0x8899
#define ETH_P_AOE            0x88A2
#define ETH_P_ETHERCAT       0x88A4
#define ETH_P_802_EX1        0x88B5
#define ETH_P_ERSPAN         0x88BE
#define ETH_P_PREAUTH        0x88C7
#define ETH_P_TIPC           0x88CA
#define ETH_P_MRP            0x88E3
#define ETH_P_MACSEC         0x88E5
#define ETH_P_MVRP           0x88F5
#define ETH_P_NCSI           0x88F8
#define ETH_P_PRP            0x88FB
#define ETH_P_CFM            0x8902
#define ETH_P_FCOE           0x8906
#define ETH_P_TDLS           0x890D
#define ETH_P_FIP            0x8914
#define ETH_P_IBOE           0x8915
#define ETH_P_80221          0x8917
#define ETH_P_HSR            0x892F
#define ETH_P_NSH            0x894F
#define ETH_P_LOOPBACK       0x9000
#define ETH_P_QINQ1          0x9100
#define ETH_P_QINQ2          0x9200
#define ETH_P_QINQ3          0x9300
#define ETH_P_EDSA           0xDADA
#define ETH_P_DSA_8021Q      0xDADB
#define ETH_P_DSA_A5PSW      0xE001
#define ETH_P_IFE            0xED3E
#define ETH_P_AF_IUCV        0xFBFB


/* The record is packed, so sizeof is exactly ETH_ALEN (6) and an array of addresses has no gaps. */
struct ether_addr {
	uint8_t ether_addr_octet[ETH_ALEN];
} __attribute__((__packed__));

/* The record is packed, so it is exactly 14 bytes (ETH_HLEN) and can overlay the start of a
   received frame. ether_type stays in network byte order and may be unaligned; member access
   handles that, and ntohs gives the host value. */
struct ether_header {
	uint8_t ether_dhost[ETH_ALEN];
	uint8_t ether_shost[ETH_ALEN];
	uint16_t ether_type;
} __attribute__((__packed__));

/* Where a protocol appears in both lists, the values match: ETHERTYPE_IP equals ETH_P_IP and
   ETHERTYPE_VLAN equals ETH_P_8021Q, so the two sets can be mixed. */
#define ETHERTYPE_PUP      0x0200
#define ETHERTYPE_SPRITE   0x0500
#define ETHERTYPE_IP       0x0800
#define ETHERTYPE_ARP      0x0806
#define ETHERTYPE_REVARP   0x8035
#define ETHERTYPE_AT       0x809B
#define ETHERTYPE_AARP     0x80F3
#define ETHERTYPE_VLAN     0x8100
#define ETHERTYPE_IPX      0x8137
#define ETHERTYPE_IPV6     0x86dd
#define ETHERTYPE_LOOPBACK 0x9000

#define ETHER_ADDR_LEN  ETH_ALEN
#define ETHER_TYPE_LEN  2
#define ETHER_CRC_LEN   4
#define ETHER_HDR_LEN   ETH_HLEN
/* ETHER_MIN_LEN is 60 + 4 = 64 and ETHER_MAX_LEN is 1514 + 4 = 1518. ETHERMIN is 64 - 14 - 4 = 46,
   the smallest payload; a shorter payload is padded up to it. */
#define ETHER_MIN_LEN   (ETH_ZLEN + ETHER_CRC_LEN)
#define ETHER_MAX_LEN   (ETH_FRAME_LEN + ETHER_CRC_LEN)
#define ETHERMTU        ETH_DATA_LEN
#define ETHERMIN        (ETHER_MIN_LEN - ETHER_HDR_LEN - ETHER_CRC_LEN)

#ifdef __cplusplus
}
#endif

#endif
