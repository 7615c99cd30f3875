/* sys/types.h: the primitive system data types. */
#ifndef _SYS_TYPES_H
#define _SYS_TYPES_H

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>
#include <bits/pid_t.h>
#include <bits/uid_t.h>
#include <bits/gid_t.h>
#include <bits/id_t.h>
#include <bits/mode_t.h>
#include <bits/dev_t.h>
#include <bits/ino_t.h>
#include <bits/nlink_t.h>
#include <bits/time_t.h>
#include <bits/suseconds_t.h>
#include <bits/useconds_t.h>
#include <bits/clock_t.h>
#include <bits/clockid_t.h>
#include <bits/blksize_t.h>
#include <bits/blkcnt_t.h>
#include <bits/fsblkcnt_t.h>
#include <bits/fsfilcnt_t.h>

/* A 64-bit file offset, whatever the width of off_t, for calls that take one explicitly. */
typedef long long loff_t;
/* key_t identifies System V IPC objects. */
typedef int key_t;
typedef char *caddr_t;
typedef unsigned char u_char;
typedef unsigned short u_short;
typedef unsigned int u_int;
typedef unsigned long u_long;
/* On this ABI short is 16 bits, int and long 32, long long 64, so each u_intN_t has exactly N
   bits. */
typedef unsigned char u_int8_t;
typedef unsigned short u_int16_t;
typedef unsigned int u_int32_t;
typedef unsigned long long u_int64_t;

#endif
