/* sys/vfs.h: another name for <sys/statfs.h>. */
#ifndef _SYS_VFS_H
#define _SYS_VFS_H
#include <sys/statfs.h>
#endif
