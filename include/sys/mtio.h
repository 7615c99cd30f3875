/* sys/mtio.h: magnetic tape requests of ioctl. The kernel's own header declares the same
   records; whichever comes first is kept. */
#ifndef _SYS_MTIO_H
#define _SYS_MTIO_H

#include <sys/ioctl.h>

#ifndef _LINUX_MTIO_H
#define _LINUX_MTIO_H

/* One operation repeated mt_count times (MTIOCTOP). */
struct mtop {
	/* One of the MT codes below; mt_count says how many times, such as files to skip for MTFSF, or
	   carries the setting itself, such as the block size for MTSETBLK. */
	short mt_op;
	int mt_count;
};

#define MTRESET        0
#define MTFSF          1
#define MTBSF          2
#define MTFSR          3
#define MTBSR          4
#define MTWEOF         5
#define MTREW          6
#define MTOFFL         7
#define MTNOP          8
#define MTRETEN        9
#define MTBSFM         10
#define MTFSFM         11
#define MTEOM          12
#define MTERASE        13
#define MTRAS1         14
#define MTRAS2         15
#define MTRAS3         16
#define MTSETBLK       20
#define MTSETDENSITY   21
#define MTSEEK         22
#define MTTELL         23
#define MTSETDRVBUFFER 24
#define MTFSS          25
#define MTBSS          26
#define MTWSM          27
#define MTLOCK         28
#define MTUNLOCK       29
#define MTLOAD         30
#define MTUNLOAD       31
#define MTCOMPRESSION  32
#define MTSETPART      33
#define MTMKPART       34
#define MTWEOFI        35

/* The drive's state (MTIOCGET); mt_gstat holds the GMT_ bits. */
struct mtget {
	/* mt_type is compared with the MT_IS values; mt_fileno and mt_blkno give the current file and
	   block on the tape. */
	long mt_type;
	long mt_resid;
	long mt_dsreg;
	long mt_gstat;
	long mt_erreg;
	int mt_fileno;
	int mt_blkno;
};

struct mtpos {
	long mt_blkno;
};

/* _IOW and _IOR fold sizeof the record into the request number, so adding or resizing a field of
   struct mtop, mtget or mtpos changes the number the kernel is asked for. */
#define MTIOCTOP _IOW('m', 1, struct mtop)
#define MTIOCGET _IOR('m', 2, struct mtget)
#define MTIOCPOS _IOR('m', 3, struct mtpos)

#define MT_ISUNKNOWN 0x01
#define MT_ISSCSI1   0x71
#define MT_ISSCSI2   0x72

/* Apply these to mt_gstat; each test returns the masked bit rather than 1, so compare the result
   with zero, never with 1. */
#define GMT_EOF(x)      ((x) & 0x80000000)
#define GMT_BOT(x)      ((x) & 0x40000000)
#define GMT_EOT(x)      ((x) & 0x20000000)
#define GMT_SM(x)       ((x) & 0x10000000)
#define GMT_EOD(x)      ((x) & 0x08000000)
#define GMT_WR_PROT(x)  ((x) & 0x04000000)
#define GMT_ONLINE(x)   ((x) & 0x01000000)
#define GMT_D_6250(x)   ((x) & 0x00800000)
#define GMT_D_1600(x)   ((x) & 0x00400000)
#define GMT_D_800(x)    ((x) & 0x00200000)
#define GMT_DR_OPEN(x)  ((x) & 0x00040000)
#define GMT_IM_REP_EN(x) ((x) & 0x00010000)
#define GMT_CLN(x)      ((x) & 0x00008000)

/* The block size and density fields of mt_dsreg. */
#define MT_ST_BLKSIZE_SHIFT 0
/* Fields are taken as (mt_dsreg & MASK) >> SHIFT: for 0x13000200 the density is 0x13 and the block
   size 0x200, that is 512 bytes. */
#define MT_ST_BLKSIZE_MASK  0xffffff
#define MT_ST_DENSITY_SHIFT 24
#define MT_ST_DENSITY_MASK  0xff000000

#endif
#endif
