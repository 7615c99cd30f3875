/* scsi/sg.h: sending SCSI commands through the generic SCSI driver (SG_IO and friends). */
#ifndef _SCSI_SG_H
#define _SCSI_SG_H

/* One command and its data transfer for SG_IO; interface_id is always 'S'. */
typedef struct sg_io_hdr {
	/* dxfer_direction is an SG_DXFER_ value, and cmd_len bytes are read from cmdp. The driver
	   writes at most mx_sb_len bytes of sense data to sbp. When iovec_count is nonzero, dxferp
	   points to that many sg_iovec_t entries instead of one buffer of dxfer_len bytes. */
	int interface_id;
	int dxfer_direction;
	unsigned char cmd_len;
	unsigned char mx_sb_len;
	unsigned short iovec_count;
	unsigned int dxfer_len;
	void *dxferp;
	unsigned char *cmdp;
	unsigned char *sbp;
	unsigned int timeout;      /* milliseconds */
	unsigned int flags;
	int pack_id;
	void *usr_ptr;
	/* The driver fills the fields from here on: sb_len_wr is the sense bytes actually written,
	   resid is dxfer_len minus the bytes transferred, and info holds SG_INFO_ bits. */
	unsigned char status;
	unsigned char masked_status;
	unsigned char msg_status;
	unsigned char sb_len_wr;
	unsigned short host_status;
	unsigned short driver_status;
	int resid;
	unsigned int duration;
	unsigned int info;
} sg_io_hdr_t;

typedef struct sg_iovec {
	void *iov_base;
	unsigned long iov_len;
} sg_iovec_t;

typedef struct sg_scsi_id {
	int host_no;
	int channel;
	int scsi_id;
	int lun;
	int scsi_type;
	short h_cmd_per_lun;
	short d_queue_depth;
	int unused[2];
} sg_scsi_id_t;

/* Transfer directions for dxfer_direction, seen from the host. */
#define SG_DXFER_NONE        (-1)
#define SG_DXFER_TO_DEV      (-2)
#define SG_DXFER_FROM_DEV    (-3)
#define SG_DXFER_TO_FROM_DEV (-4)
#define SG_DXFER_UNKNOWN     (-5)

#define SG_FLAG_DIRECT_IO   1
#define SG_FLAG_UNUSED_LUN_INHIBIT 2
#define SG_FLAG_MMAP_IO     4
#define SG_FLAG_NO_DXFER    0x10000

/* Each SG_INFO_ value is compared with info ANDed with its mask, e.g. (info & SG_INFO_OK_MASK) ==
   SG_INFO_CHECK when a status needs looking at. */
#define SG_INFO_OK_MASK     0x1
#define SG_INFO_OK          0x0
#define SG_INFO_CHECK       0x1
#define SG_INFO_DIRECT_IO_MASK 0x6
#define SG_INFO_INDIRECT_IO 0x0
#define SG_INFO_DIRECT_IO   0x2
#define SG_INFO_MIXED_IO    0x4

#define SG_SET_TIMEOUT        0x2201
#define SG_GET_TIMEOUT        0x2202
#define SG_EMULATED_HOST      0x2203
#define SG_SET_TRANSFORM      0x2204
#define SG_GET_TRANSFORM      0x2205
#define SG_GET_COMMAND_Q      0x2270
#define SG_SET_COMMAND_Q      0x2271
#define SG_GET_RESERVED_SIZE  0x2272
#define SG_SET_RESERVED_SIZE  0x2275
#define SG_GET_SCSI_ID        0x2276
#define SG_SET_FORCE_LOW_DMA  0x2279
#define SG_GET_LOW_DMA        0x227a
#define SG_SET_FORCE_PACK_ID  0x227b
#define SG_GET_PACK_ID        0x227c
#define SG_GET_NUM_WAITING    0x227d
#define SG_GET_SG_TABLESIZE   0x227F
#define SG_GET_VERSION_NUM    0x2282
#define SG_SCSI_RESET         0x2284
/* SG_IO takes a pointer to one sg_io_hdr_t and returns when that command has completed. */
#define SG_IO                 0x2285
#define SG_GET_REQUEST_TABLE  0x2286
#define SG_SET_KEEP_ORPHAN    0x2287
#define SG_GET_KEEP_ORPHAN    0x2288
#define SG_GET_ACCESS_COUNT   0x2289

#define SG_MAX_SENSE          16
#define SG_DEFAULT_TIMEOUT    (60 * 100)

#endif
