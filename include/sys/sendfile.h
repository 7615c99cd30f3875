/* sys/sendfile.h: copying between descriptors inside the kernel. */
#ifndef _SYS_SENDFILE_H
#define _SYS_SENDFILE_H

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The offset, when given, is 64 bits wide and is advanced instead of the input's position. */
ssize_t sendfile(int out_fd, int in_fd, off_t *offset, size_t count);

#ifdef __cplusplus
}
#endif

#endif
