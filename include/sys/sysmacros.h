/* sys/sysmacros.h: device numbers in the kernel's 32-bit encoding. */
#ifndef _SYS_SYSMACROS_H
#define _SYS_SYSMACROS_H

#include <bits/dev_t.h>

/* Minor bits 0-7 in bits 0-7, major bits 0-11 in bits 8-19, minor bits 8-19 in bits 20-31. */
#define major(d) ((unsigned int)(((d) >> 8) & 0xfff))
#define minor(d) ((unsigned int)(((d) & 0xff) | (((d) >> 12) & 0xfff00)))
#define makedev(ma, mi) ((dev_t)((((ma) & 0xfff) << 8) | ((mi) & 0xff) | (((mi) & 0xfff00) << 12)))

#endif
