/* sys/socket.h: sockets, socket addresses and messages. */
#ifndef _SYS_SOCKET_H
#define _SYS_SOCKET_H

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/socklen_t.h>
#include <bits/sa_family_t.h>
#include <bits/pid_t.h>
#include <bits/uid_t.h>
#include <bits/gid_t.h>
#include <bits/iovec.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SOCK_STREAM    1
#define SOCK_DGRAM     2
#define SOCK_RAW       3
#define SOCK_RDM       4
#define SOCK_SEQPACKET 5
#define SOCK_PACKET    10
/* SOCK_NONBLOCK and SOCK_CLOEXEC are ORed into the type of socket and socketpair, or passed as the
   flags of accept4. */
#define SOCK_NONBLOCK  04000
#define SOCK_CLOEXEC   02000000

#define AF_UNSPEC  0
#define AF_UNIX    1
#define AF_LOCAL   AF_UNIX
#define AF_INET    2
#define AF_INET6   10
#define AF_NETLINK 16
#define AF_PACKET  17
/* Each PF_ name is the same number as its AF_ name. */
#define PF_UNSPEC  AF_UNSPEC
#define PF_UNIX    AF_UNIX
#define PF_LOCAL   AF_LOCAL
#define PF_INET    AF_INET
#define PF_INET6   AF_INET6
#define PF_NETLINK AF_NETLINK
#define PF_PACKET  AF_PACKET

#define SOL_SOCKET 1
#define SO_DEBUG     1
#define SO_REUSEADDR 2
#define SO_TYPE      3
#define SO_ERROR     4
#define SO_DONTROUTE 5
#define SO_BROADCAST 6
#define SO_SNDBUF    7
#define SO_RCVBUF    8
#define SO_KEEPALIVE 9
#define SO_OOBINLINE 10
#define SO_PRIORITY  12
#define SO_LINGER    13
#define SO_REUSEPORT 15
#define SO_PASSCRED  16
#define SO_PEERCRED  17
#define SO_RCVLOWAT  18
#define SO_SNDLOWAT  19
/* Timeouts as a struct timeval, whose seconds are 64 bits wide: the kernel's newer options.
   The older ones take two 32-bit longs. */
#define SO_RCVTIMEO_OLD 20
#define SO_SNDTIMEO_OLD 21
#define SO_RCVTIMEO_NEW 66
#define SO_SNDTIMEO_NEW 67
/* The plain names pick the newer timeout options, so setsockopt must be given a struct timeval
   with 64-bit seconds. */
#define SO_RCVTIMEO  SO_RCVTIMEO_NEW
#define SO_SNDTIMEO  SO_SNDTIMEO_NEW
#define SO_BINDTODEVICE 25
#define SO_ACCEPTCONN 30
#define SO_SNDBUFFORCE 32
#define SO_RCVBUFFORCE 33
#define SO_PROTOCOL  38
#define SO_DOMAIN    39
#define SO_NO_CHECK     11
#define SO_BSDCOMPAT    14
#define SO_ATTACH_FILTER 26
#define SO_DETACH_FILTER 27
#define SO_PEERNAME     28
#define SO_PEERSEC      31
#define SO_PASSSEC      34
#define SO_MARK         36
#define SO_RXQ_OVFL     40
#define SO_PEEK_OFF     42
#define SO_BUSY_POLL    46
#define SO_INCOMING_CPU 49
#define SO_BINDTOIFINDEX 62
/* Time stamps in records with 64-bit seconds, as this library's timeval and timespec have. */
#define SO_TIMESTAMP_OLD    29
#define SO_TIMESTAMPNS_OLD  35
#define SO_TIMESTAMPING_OLD 37
#define SO_TIMESTAMP_NEW    63
#define SO_TIMESTAMPNS_NEW  64
#define SO_TIMESTAMPING_NEW 65
/* SCM_TIMESTAMP and SCM_TIMESTAMPNS are the cmsg_type of the stamps that recvmsg returns, so they
   follow the newer options too. */
#define SO_TIMESTAMP    SO_TIMESTAMP_NEW
#define SO_TIMESTAMPNS  SO_TIMESTAMPNS_NEW
#define SO_TIMESTAMPING SO_TIMESTAMPING_NEW
#define SCM_TIMESTAMP   SO_TIMESTAMP
#define SCM_TIMESTAMPNS SO_TIMESTAMPNS

/* Option levels of the protocols, for setsockopt and getsockopt. */
#define SOL_IP      0
#define SOL_TCP     6
#define SOL_UDP     17
#define SOL_IPV6    41
#define SOL_ICMPV6  58
#define SOL_RAW     255
#define SOL_PACKET  263
#define SOL_NETLINK 270

#define SOMAXCONN 4096

#define MSG_OOB          0x1
#define MSG_PEEK         0x2
#define MSG_DONTROUTE    0x4
#define MSG_CTRUNC       0x8
#define MSG_TRUNC        0x20
#define MSG_DONTWAIT     0x40
#define MSG_EOR          0x80
#define MSG_WAITALL      0x100
#define MSG_NOSIGNAL     0x4000
#define MSG_MORE         0x8000
#define MSG_CMSG_CLOEXEC 0x40000000

#define SHUT_RD   0
#define SHUT_WR   1
#define SHUT_RDWR 2

/* Control-message types at level SOL_SOCKET: SCM_RIGHTS carries an array of int descriptors,
   SCM_CREDENTIALS a struct ucred. */
#define SCM_RIGHTS      1
#define SCM_CREDENTIALS 2

struct sockaddr {
	sa_family_t sa_family;
	char sa_data[14];
};

struct sockaddr_storage {
	sa_family_t ss_family;
	/* The padding makes the record exactly 128 bytes and ends where __ss_align begins, which gives
	   the record the alignment of unsigned long: with a 2-byte sa_family_t and a 4-byte long it is
	   2 + 122 + 4 bytes. */
	char __ss_padding[128 - sizeof(sa_family_t) - sizeof(unsigned long)];
	unsigned long __ss_align;
};

/* Value of SO_LINGER: a nonzero l_onoff makes close wait up to l_linger seconds for unsent data. */
struct linger {
	int l_onoff;
	int l_linger;
};

/* Filled by SO_PEERCRED and sent with SCM_CREDENTIALS. */
struct ucred {
	pid_t pid;
	uid_t uid;
	gid_t gid;
};

/* The kernel's message records for 32-bit processes. */
struct msghdr {
	void *msg_name;
	socklen_t msg_namelen;
	struct iovec *msg_iov;
	size_t msg_iovlen;
	void *msg_control;
	size_t msg_controllen;
	int msg_flags;
};

struct cmsghdr {
	size_t cmsg_len;
	int cmsg_level;
	int cmsg_type;
};

/* CMSG_ALIGN rounds up to a multiple of sizeof(size_t); with a 4-byte size_t the header is 12
   bytes, so CMSG_LEN(4) is 16, the value for cmsg_len, and CMSG_SPACE(5) is 12 + 8 = 20, the room
   to reserve in msg_control. */
#define CMSG_ALIGN(n) (((n) + sizeof(size_t) - 1) & ~(sizeof(size_t) - 1))
#define CMSG_DATA(c) ((unsigned char *)(c) + CMSG_ALIGN(sizeof(struct cmsghdr)))
#define CMSG_SPACE(n) (CMSG_ALIGN(sizeof(struct cmsghdr)) + CMSG_ALIGN(n))
#define CMSG_LEN(n) (CMSG_ALIGN(sizeof(struct cmsghdr)) + (n))
/* Null when msg_controllen cannot hold even one header, such as when recvmsg stored no control
   data. */
#define CMSG_FIRSTHDR(m) \
	((m)->msg_controllen >= sizeof(struct cmsghdr) ? (struct cmsghdr *)(m)->msg_control \
	                                               : (struct cmsghdr *)0)
#define CMSG_NXTHDR(m, c) __cmsg_next(m, c)

/* __inline__ so that the header also serves -std=c89 clients. */
static __inline__ struct cmsghdr *__cmsg_next(const struct msghdr *m, const struct cmsghdr *c)
{
	/* The next header starts after the current one's length rounded up by CMSG_ALIGN. */
	unsigned char *next = (unsigned char *)c + CMSG_ALIGN(c->cmsg_len);
	unsigned char *end = (unsigned char *)m->msg_control + m->msg_controllen;
	/* The checks run in this order so that next's cmsg_len is read only once a whole header is
	   known to fit before end; a current length shorter than a header, a next header at or past
	   end, or one whose aligned length overruns the buffer all end the walk with null. */
	if (c->cmsg_len < sizeof(struct cmsghdr) || next >= end ||
	    (size_t)(end - next) < sizeof(struct cmsghdr) ||
	    (size_t)(end - next) < CMSG_ALIGN(((struct cmsghdr *)next)->cmsg_len))
		return (struct cmsghdr *)0;
	return (struct cmsghdr *)next;
}

int socket(int domain, int type, int protocol);
int socketpair(int domain, int type, int protocol, int fds[2]);
int bind(int fd, const struct sockaddr *address, socklen_t length);
int connect(int fd, const struct sockaddr *address, socklen_t length);
int listen(int fd, int backlog);
/* length is read as the room in address and rewritten with the address's real size, which may
   exceed what was stored. */
int accept(int fd, struct sockaddr *address, socklen_t *length);
int accept4(int fd, struct sockaddr *address, socklen_t *length, int flags);
int getsockname(int fd, struct sockaddr *address, socklen_t *length);
int getpeername(int fd, struct sockaddr *address, socklen_t *length);
int shutdown(int fd, int how);
int setsockopt(int fd, int level, int name, const void *value, socklen_t length);
int getsockopt(int fd, int level, int name, void *value, socklen_t *length);
ssize_t send(int fd, const void *buffer, size_t length, int flags);
ssize_t recv(int fd, void *buffer, size_t length, int flags);
ssize_t sendto(int fd, const void *buffer, size_t length, int flags,
               const struct sockaddr *address, socklen_t address_length);
ssize_t recvfrom(int fd, void *buffer, size_t length, int flags,
                 struct sockaddr *address, socklen_t *address_length);
ssize_t sendmsg(int fd, const struct msghdr *message, int flags);
ssize_t recvmsg(int fd, struct msghdr *message, int flags);

#ifdef __cplusplus
}
#endif

#if defined(_FORTIFY_SOURCE) && defined(__OPTIMIZE__)
#include <bits/socket_fortify.h>
#endif

#endif
