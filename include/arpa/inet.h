/* arpa/inet.h: internet addresses to text and back. */
#ifndef _ARPA_INET_H
#define _ARPA_INET_H

#include <netinet/in.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Four decimal numbers of 0 to 255 with single dots between them, white space and a sign
   allowed before each, anything after the fourth ignored. 1 when accepted, else 0. */
int inet_aton(const char *text, struct in_addr *address);
/* INADDR_NONE for a refused text, and for the broadcast address. */
in_addr_t inet_addr(const char *text);
/* The dotted form, in one buffer that the next call overwrites. */
char *inet_ntoa(struct in_addr address);
/* IPv6 addresses are written as eight groups, never shortened. */
const char *inet_ntop(int family, const void *address, char *text, socklen_t size);
/* 1 with the address stored, 0 for a refused text, -1 with EAFNOSUPPORT. */
int inet_pton(int family, const char *text, void *address);

#ifdef __cplusplus
}
#endif

#endif
