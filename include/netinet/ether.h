/* netinet/ether.h: Ethernet addresses to text and back, and the /etc/ethers file. */
#ifndef _NETINET_ETHER_H
#define _NETINET_ETHER_H

#include <netinet/if_ether.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Six hexadecimal numbers of one or two digits, separated by colons, in lower case without
   leading zeros ("0:1a:2:3:4:5"). The forms without _r use one buffer that the next call
   overwrites; ether_ntoa_r's buffer must hold 18 bytes. */
char *ether_ntoa(const struct ether_addr *address);
char *ether_ntoa_r(const struct ether_addr *address, char *text);
/* Null for a text that is not such six numbers and nothing else. */
struct ether_addr *ether_aton(const char *text);
struct ether_addr *ether_aton_r(const char *text, struct ether_addr *address);
/* Lines of /etc/ethers: an address, then a host name. 0 when found, else -1. */
int ether_line(const char *line, struct ether_addr *address, char *hostname);
int ether_ntohost(char *hostname, const struct ether_addr *address);
int ether_hostton(const char *hostname, struct ether_addr *address);

#ifdef __cplusplus
}
#endif

#endif
