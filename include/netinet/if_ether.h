/* netinet/if_ether.h: Ethernet frame constants and the Ethernet ARP packet. */
#ifndef _NETINET_IF_ETHER_H
#define _NETINET_IF_ETHER_H

#include <net/ethernet.h>
#include <net/if_arp.h>

#ifdef __cplusplus
extern "C" {
#endif

/* An ARP packet for Ethernet and IPv4: the fixed header, then the four addresses. */
struct ether_arp {
	struct arphdr ea_hdr;
	uint8_t arp_sha[ETH_ALEN];
	uint8_t arp_spa[4];
	uint8_t arp_tha[ETH_ALEN];
	uint8_t arp_tpa[4];
};
#define arp_hrd ea_hdr.ar_hrd
#define arp_pro ea_hdr.ar_pro
#define arp_hln ea_hdr.ar_hln
#define arp_pln ea_hdr.ar_pln
#define arp_op  ea_hdr.ar_op

/* The Ethernet multicast address of an IPv4 multicast group. */
#define ETHER_MAP_IP_MULTICAST(ipaddr, enaddr) do { \
	(enaddr)[0] = 0x01; \
	(enaddr)[1] = 0x00; \
	(enaddr)[2] = 0x5e; \
	(enaddr)[3] = ((const uint8_t *)(ipaddr))[1] & 0x7f; \
	(enaddr)[4] = ((const uint8_t *)(ipaddr))[2]; \
	(enaddr)[5] = ((const uint8_t *)(ipaddr))[3]; \
	} while (0)

#ifdef __cplusplus
}
#endif

#endif
