/* sys/module.h: loading and removing kernel modules. */
#ifndef _SYS_MODULE_H
#define _SYS_MODULE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Flags of finit_module. */
#define MODULE_INIT_IGNORE_MODVERSIONS 1
#define MODULE_INIT_IGNORE_VERMAGIC    2
#define MODULE_INIT_COMPRESSED_FILE    4

/* Loads a module from an image in memory. */
int init_module(void *image, unsigned long length, const char *parameters);
/* Loads a module from an open file. */
int finit_module(int fd, const char *parameters, int flags);
/* The flags are O_NONBLOCK and O_TRUNC of <fcntl.h>. */
int delete_module(const char *name, unsigned int flags);

#ifdef __cplusplus
}
#endif

#endif
