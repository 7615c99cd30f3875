/* dirent.h: directory reading. */
#ifndef _DIRENT_H
#define _DIRENT_H

#include <bits/size_t.h>
#include <bits/ssize_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Reads the kernel's 64-bit directory records into buffer: the bytes stored, 0 at the end. */
ssize_t getdents64(int fd, void *buffer, size_t size);

#ifdef __cplusplus
}
#endif

#endif
