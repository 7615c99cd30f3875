/* sys/kexec.h: loading a new kernel to be started later. */
#ifndef _SYS_KEXEC_H
#define _SYS_KEXEC_H

#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KEXEC_ON_CRASH         0x00000001
#define KEXEC_PRESERVE_CONTEXT 0x00000002
#define KEXEC_ARCH_MASK        0xffff0000
#define KEXEC_ARCH_DEFAULT     (0 << 16)
#define KEXEC_ARCH_ARM         (40 << 16)
#define KEXEC_SEGMENT_MAX      16

/* The kernel's record: one piece of the new image and where it goes in physical memory. */
struct kexec_segment {
	const void *buf;
	size_t bufsz;
	const void *mem;
	size_t memsz;
};

int kexec_load(unsigned long entry, unsigned long count, struct kexec_segment *segments,
               unsigned long flags);

#ifdef __cplusplus
}
#endif

#endif
