/* sys/uio.h: reading and writing scattered buffers. */
#ifndef _SYS_UIO_H
#define _SYS_UIO_H

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/iovec.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The most vectors readv and writev accept in one call; a larger count fails with EINVAL. */
#define UIO_MAXIOV 1024

ssize_t readv(int fd, const struct iovec *vector, int count);
ssize_t writev(int fd, const struct iovec *vector, int count);

#ifdef __cplusplus
}
#endif

#endif
