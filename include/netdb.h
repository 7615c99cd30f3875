/* netdb.h: host, service and protocol look-ups, and name-to-address translation. */
#ifndef _NETDB_H
#define _NETDB_H

#include <netinet/in.h>
#include <bits/size_t.h>
#include <bits/socklen_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The reason of the last failed host look-up of the gethostby* family. */
extern int h_errno;
#define HOST_NOT_FOUND 1
#define TRY_AGAIN      2
#define NO_RECOVERY    3
#define NO_DATA        4
#define NO_ADDRESS     NO_DATA
#define NETDB_INTERNAL (-1)
#define NETDB_SUCCESS  0

struct hostent {
	char *h_name;
	char **h_aliases;
	int h_addrtype;
	int h_length;
	char **h_addr_list;
};
#define h_addr h_addr_list[0]

struct servent {
	char *s_name;
	char **s_aliases;
	int s_port;     /* network byte order */
	char *s_proto;
};

struct protoent {
	char *p_name;
	char **p_aliases;
	int p_proto;
};

struct netent {
	char *n_name;
	char **n_aliases;
	int n_addrtype;
	uint32_t n_net;
};

struct addrinfo {
	int ai_flags;
	int ai_family;
	int ai_socktype;
	int ai_protocol;
	socklen_t ai_addrlen;
	struct sockaddr *ai_addr;
	char *ai_canonname;
	struct addrinfo *ai_next;
};

#define AI_PASSIVE     0x01
#define AI_CANONNAME   0x02
#define AI_NUMERICHOST 0x04
#define AI_V4MAPPED    0x08
#define AI_ALL         0x10
#define AI_ADDRCONFIG  0x20
#define AI_NUMERICSERV 0x400

#define NI_NUMERICHOST 0x01
#define NI_NUMERICSERV 0x02
#define NI_NOFQDN      0x04
#define NI_NAMEREQD    0x08
#define NI_DGRAM       0x10
#define NI_NUMERICSCOPE 0x100
#define NI_MAXHOST     1025
#define NI_MAXSERV     32

#define EAI_BADFLAGS   (-1)
#define EAI_NONAME     (-2)
#define EAI_AGAIN      (-3)
#define EAI_FAIL       (-4)
#define EAI_NODATA     (-5)
#define EAI_FAMILY     (-6)
#define EAI_SOCKTYPE   (-7)
#define EAI_SERVICE    (-8)
#define EAI_ADDRFAMILY (-9)
#define EAI_MEMORY     (-10)
#define EAI_SYSTEM     (-11)
#define EAI_OVERFLOW   (-12)

/* Numeric addresses, then /etc/hosts, then the name servers of /etc/resolv.conf. With
   AF_UNSPEC the IPv4 addresses come before the IPv6 ones. 0, or one of the EAI_ codes. */
int getaddrinfo(const char *node, const char *service, const struct addrinfo *hints,
                struct addrinfo **result);
void freeaddrinfo(struct addrinfo *list);
const char *gai_strerror(int code);
int getnameinfo(const struct sockaddr *address, socklen_t length, char *host, socklen_t hostlen,
                char *serv, socklen_t servlen, int flags);

/* The record lives in one buffer that the next call of the family overwrites. */
struct hostent *gethostbyname(const char *name);
struct hostent *gethostbyname2(const char *name, int family);
struct hostent *gethostbyaddr(const void *address, socklen_t length, int family);
/* The same into the caller's record and buffer: 0 with *result set; or *result null, *error
   the h_errno code and the result ENOENT (unknown name, no address), EAGAIN (try again) or
   ERANGE (the buffer is too small). */
int gethostbyname_r(const char *name, struct hostent *record, char *buffer, size_t size,
                    struct hostent **result, int *error);
int gethostbyname2_r(const char *name, int family, struct hostent *record, char *buffer,
                     size_t size, struct hostent **result, int *error);
int gethostbyaddr_r(const void *address, socklen_t length, int family, struct hostent *record,
                    char *buffer, size_t size, struct hostent **result, int *error);
void herror(const char *prefix);
const char *hstrerror(int code);

/* From /etc/services, or from a built-in table of the common services when it is missing.
   A null protocol matches any. */
struct servent *getservbyname(const char *name, const char *protocol);
struct servent *getservbyport(int port, const char *protocol);
/* From /etc/networks; the number in host byte order, its last part lowest. */
struct netent *getnetbyname(const char *name);
struct netent *getnetbyaddr(uint32_t number, int type);
/* From a built-in table of the common protocols. */
struct protoent *getprotobyname(const char *name);
struct protoent *getprotobynumber(int number);

#ifdef __cplusplus
}
#endif

#endif
