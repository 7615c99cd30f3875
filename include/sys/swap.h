/* sys/swap.h: enabling and disabling swap areas. */
#ifndef _SYS_SWAP_H
#define _SYS_SWAP_H

#ifdef __cplusplus
extern "C" {
#endif

/* With SWAP_FLAG_PREFER set, swapon takes the priority from the low 15 bits: 0x8000 | 5 asks for
   priority 5. */
#define SWAP_FLAG_PREFER     0x8000
#define SWAP_FLAG_PRIO_MASK  0x7fff
#define SWAP_FLAG_PRIO_SHIFT 0
#define SWAP_FLAG_DISCARD    0x10000

int swapon(const char *path, int flags);
int swapoff(const char *path);

#ifdef __cplusplus
}
#endif

#endif
