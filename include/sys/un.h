/* sys/un.h: addresses of local (Unix-domain) sockets. */
#ifndef _SYS_UN_H
#define _SYS_UN_H

#include <bits/sa_family_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A path of up to 107 bytes and its zero, or an abstract name starting with a zero byte. */
struct sockaddr_un {
	sa_family_t sun_family;
	char sun_path[108];
};

/* The length of an address whose path is a zero-terminated string. */
#define SUN_LEN(a) ((unsigned)(sizeof(sa_family_t) + __builtin_strlen((a)->sun_path)))

#ifdef __cplusplus
}
#endif

#endif
