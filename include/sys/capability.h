/* sys/capability.h: reading and setting process capabilities. */
#ifndef _SYS_CAPABILITY_H
#define _SYS_CAPABILITY_H

#ifdef __cplusplus
extern "C" {
#endif

/* Each version word goes in the header's version field and fixes how many data records the call
   reads or writes: one for version 1, two for versions 2 and 3. */
#define _LINUX_CAPABILITY_VERSION_1 0x19980330
#define _LINUX_CAPABILITY_U32S_1    1
#define _LINUX_CAPABILITY_VERSION_2 0x20071026
#define _LINUX_CAPABILITY_U32S_2    2
#define _LINUX_CAPABILITY_VERSION_3 0x20080522
#define _LINUX_CAPABILITY_U32S_3    2

/* The kernel's records: version 3 takes an array of two data records (capabilities 0-31, 32-63). */
typedef struct __user_cap_header_struct {
	/* One of the _LINUX_CAPABILITY_VERSION values; pid names the process whose sets are read or
	   set, and 0 names the calling process. */
	unsigned int version;
	int pid;
} *cap_user_header_t;

typedef struct __user_cap_data_struct {
	/* Each field is a bit set for 32 capabilities: the first record holds numbers 0 to 31, the
	   second 32 to 63. */
	unsigned int effective;
	unsigned int permitted;
	unsigned int inheritable;
} *cap_user_data_t;

#define CAP_CHOWN              0
#define CAP_DAC_OVERRIDE       1
#define CAP_DAC_READ_SEARCH    2
#define CAP_FOWNER             3
#define CAP_FSETID             4
#define CAP_KILL               5
#define CAP_SETGID             6
#define CAP_SETUID             7
#define CAP_SETPCAP            8
#define CAP_LINUX_IMMUTABLE    9
#define CAP_NET_BIND_SERVICE   10
#define CAP_NET_BROADCAST      11
#define CAP_NET_ADMIN          12
#define CAP_NET_RAW            13
#define CAP_IPC_LOCK           14
#define CAP_IPC_OWNER          15
#define CAP_SYS_MODULE         16
#define CAP_SYS_RAWIO          17
#define CAP_SYS_CHROOT         18
#define CAP_SYS_PTRACE         19
#define CAP_SYS_PACCT          20
#define CAP_SYS_ADMIN          21
#define CAP_SYS_BOOT           22
#define CAP_SYS_NICE           23
#define CAP_SYS_RESOURCE       24
#define CAP_SYS_TIME           25
#define CAP_SYS_TTY_CONFIG     26
#define CAP_MKNOD              27
#define CAP_LEASE              28
#define CAP_AUDIT_WRITE        29
#define CAP_AUDIT_CONTROL      30
#define CAP_SETFCAP            31
#define CAP_MAC_OVERRIDE       32
#define CAP_MAC_ADMIN          33
#define CAP_SYSLOG             34
#define CAP_WAKE_ALARM         35
#define CAP_BLOCK_SUSPEND      36
#define CAP_AUDIT_READ         37
#define CAP_PERFMON            38
#define CAP_BPF                39
#define CAP_CHECKPOINT_RESTORE 40
/* The highest number defined here, so a loop over every capability runs from 0 to CAP_LAST_CAP
   inclusive. */
#define CAP_LAST_CAP           CAP_CHECKPOINT_RESTORE

/* Worked example: CAP_SYSLOG is 34, so its index is 34 >> 5 = 1 and its mask is 1U << (34 & 31) =
   4; it is set when data[1].effective & 4 is non-zero. */
#define CAP_TO_INDEX(x) ((x) >> 5)
#define CAP_TO_MASK(x)  (1U << ((x) & 31))

/* The data array must have as many records as the header's version asks for. */
int capget(cap_user_header_t header, cap_user_data_t data);
int capset(cap_user_header_t header, const cap_user_data_t data);

#ifdef __cplusplus
}
#endif

#endif
