/* endian.h: the byte order (little-endian on this ARM) and conversions to and from either. */
#ifndef _ENDIAN_H
#define _ENDIAN_H

#include <stdint.h>

/* The numbers list byte significance in memory order. Setting BYTE_ORDER to LITTLE_ENDIAN means a
   test such as BYTE_ORDER == LITTLE_ENDIAN takes the little-endian branch. */
#define LITTLE_ENDIAN 1234
#define BIG_ENDIAN    4321
#define PDP_ENDIAN    3412
#define BYTE_ORDER    LITTLE_ENDIAN
#define __LITTLE_ENDIAN LITTLE_ENDIAN
#define __BIG_ENDIAN    BIG_ENDIAN
#define __PDP_ENDIAN    PDP_ENDIAN
#define __BYTE_ORDER    BYTE_ORDER

/* On this little-endian target, big-endian conversions swap bytes and little-endian ones are only
   casts. The cast still truncates: htole16(0x12345) gives 0x2345. */
#define htobe16(x) __builtin_bswap16((uint16_t)(x))
#define htole16(x) ((uint16_t)(x))
#define be16toh(x) __builtin_bswap16((uint16_t)(x))
#define le16toh(x) ((uint16_t)(x))
#define htobe32(x) __builtin_bswap32((uint32_t)(x))
#define htole32(x) ((uint32_t)(x))
#define be32toh(x) __builtin_bswap32((uint32_t)(x))
#define le32toh(x) ((uint32_t)(x))
#define htobe64(x) __builtin_bswap64((uint64_t)(x))
#define htole64(x) ((uint64_t)(x))
#define be64toh(x) __builtin_bswap64((uint64_t)(x))
#define le64toh(x) ((uint64_t)(x))

#endif
