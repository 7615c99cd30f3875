/* resolv.h: the DNS resolver: its settings from /etc/resolv.conf, making and sending queries,
   and compressing and expanding names. */
#ifndef _RESOLV_H
#define _RESOLV_H

#include <stdint.h>
#include <netinet/in.h>
#include <arpa/nameser.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MAXNS         3
#define MAXDFLSRCH    3
#define MAXDNSRCH     6
#define LOCALDOMAINPARTS 2
#define MAXRESOLVSORT 10
#define RES_MAXNDOTS  15
#define RES_MAXRETRANS 30
#define RES_MAXRETRY  5
#define RES_DFLRETRY  2
#define RES_TIMEOUT   5
#define RES_MAXTIME   65535

#define _PATH_RESCONF "/etc/resolv.conf"

/* The resolver's state. res_init fills it from /etc/resolv.conf; a program may then change the
   servers, time-out, attempts or search list before its look-ups, which all use it. */
struct __res_state {
	int retrans;                          /* seconds to wait for each server: "timeout:" */
	int retry;                            /* rounds over the servers: "attempts:" */
	unsigned long options;
	int nscount;
	struct sockaddr_in nsaddr_list[MAXNS]; /* IPv4 servers; IPv6 ones sit in _u._ext */
	unsigned short id;
	char *dnsrch[MAXDNSRCH + 1];          /* search list, ended by a null pointer */
	char defdname[256];                   /* the strings of the search list */
	unsigned long pfcode;
	unsigned ndots : 4;                   /* dots in a name that make it tried as it is first */
	unsigned nsort : 4;
	unsigned ipv6_unavail : 1;
	unsigned unused : 23;
	struct {
		struct in_addr addr;
		uint32_t mask;
	} sort_list[MAXRESOLVSORT];
	void *qhook;
	void *rhook;
	int res_h_errno;
	int _vcsock;
	unsigned int _flags;
	union {
		char pad[52];
		struct {
			uint16_t nscount;
			uint16_t nsmap[MAXNS];
			int nssocks[MAXNS];
			uint16_t nscount6;
			uint16_t nsinit;
			/* Server n is nsaddrs[n] when that is not null, else nsaddr_list[n]. */
			struct sockaddr_in6 *nsaddrs[MAXNS];
			unsigned int _initstamp[2];
		} _ext;
	} _u;
};
typedef struct __res_state *res_state;

extern struct __res_state _res;

#define RES_INIT        0x00000001
#define RES_DEBUG       0x00000002
#define RES_AAONLY      0x00000004
#define RES_USEVC       0x00000008
#define RES_PRIMARY     0x00000010
#define RES_IGNTC       0x00000020
#define RES_RECURSE     0x00000040
#define RES_DEFNAMES    0x00000080
#define RES_STAYOPEN    0x00000100
#define RES_DNSRCH      0x00000200
#define RES_INSECURE1   0x00000400
#define RES_INSECURE2   0x00000800
#define RES_NOALIASES   0x00001000
#define RES_USE_INET6   0x00002000
#define RES_ROTATE      0x00004000
#define RES_NOCHECKNAME 0x00008000
#define RES_KEEPTSIG    0x00010000
#define RES_BLAST       0x00020000
#define RES_USE_EDNS0   0x00100000
#define RES_SNGLKUP     0x00200000
#define RES_SNGLKUPREOP 0x00400000
#define RES_USE_DNSSEC  0x00800000
#define RES_NOTLDQUERY  0x01000000
#define RES_DEFAULT     (RES_RECURSE | RES_DEFNAMES | RES_DNSRCH)

/* Reads /etc/resolv.conf again: "nameserver" (up to three, IPv4 or IPv6; 127.0.0.1 when none),
   "domain", "search", and "options" with "timeout:", "attempts:", "ndots:", "rotate". */
int res_init(void);
/* A query message for one name, class and type in buf: its length, or -1. */
int res_mkquery(int op, const char *name, int qclass, int type, const unsigned char *data,
                int datalen, const unsigned char *newrr, unsigned char *buf, int buflen);
/* Sends a message to the servers over UDP (TCP when the answer comes back cut short) and takes
   the first answer whose id, sender and question match: its length, or -1 with errno
   ETIMEDOUT when no server answered. */
int res_send(const unsigned char *message, int length, unsigned char *answer, int anslen);
/* One query: the answer's length, or -1 with h_errno HOST_NOT_FOUND, NO_DATA, TRY_AGAIN or
   NO_RECOVERY. */
int res_query(const char *name, int qclass, int type, unsigned char *answer, int anslen);
/* res_query over the search list, as "ndots" orders. */
int res_search(const char *name, int qclass, int type, unsigned char *answer, int anslen);
int res_querydomain(const char *name, const char *domain, int qclass, int type,
                    unsigned char *answer, int anslen);

/* Compresses a dotted name into a message, using and extending the table of names already
   written; the bytes written, or -1. */
int dn_comp(const char *name, unsigned char *dst, int size, unsigned char **names,
            unsigned char **last);
/* Expands the compressed name at src: its length in the message, or -1. */
int dn_expand(const unsigned char *message, const unsigned char *end, const unsigned char *src,
              char *dst, int size);
/* The length of the compressed name at src, or -1. */
int dn_skipname(const unsigned char *src, const unsigned char *end);

#ifdef __cplusplus
}
#endif

#endif
