/* scsi/scsi.h: SCSI command operation codes, status codes and device types, for commands sent
   through the generic SCSI driver (scsi/sg.h). */
#ifndef _SCSI_SCSI_H
#define _SCSI_SCSI_H

/* Operation codes: the first byte of a command block. */
#define TEST_UNIT_READY       0x00
/* A code's top three bits set its command length: 0x00 to 0x1f take 6 bytes, 0x20 to 0x5f 10, 0x80
   to 0x9f 16 and 0xa0 to 0xbf 12, the length matching the _6, _10, _12 or _16 suffix. The code
   goes into the first byte at cmdp, with cmd_len matching. */
#define REZERO_UNIT           0x01
#define REQUEST_SENSE         0x03
#define FORMAT_UNIT           0x04
#define READ_BLOCK_LIMITS     0x05
#define REASSIGN_BLOCKS       0x07
#define READ_6                0x08
#define WRITE_6               0x0a
#define SEEK_6                0x0b
#define READ_REVERSE          0x0f
#define WRITE_FILEMARKS       0x10
#define SPACE                 0x11
#define INQUIRY               0x12
#define VERIFY_6              0x13
#define RECOVER_BUFFERED_DATA 0x14
#define MODE_SELECT           0x15
#define RESERVE               0x16
#define RELEASE               0x17
#define COPY                  0x18
#define ERASE                 0x19
#define MODE_SENSE            0x1a
#define START_STOP            0x1b
#define RECEIVE_DIAGNOSTIC    0x1c
#define SEND_DIAGNOSTIC       0x1d
#define ALLOW_MEDIUM_REMOVAL  0x1e
#define SET_WINDOW            0x24
#define READ_CAPACITY         0x25
#define READ_10               0x28
#define WRITE_10              0x2a
#define SEEK_10               0x2b
#define WRITE_VERIFY          0x2e
#define VERIFY                0x2f
#define SEARCH_HIGH           0x30
#define SEARCH_EQUAL          0x31
#define SEARCH_LOW            0x32
#define SET_LIMITS            0x33
#define PRE_FETCH             0x34
/* PRE_FETCH and READ_POSITION share 0x34; which command it is depends on the device type. */
#define READ_POSITION         0x34
#define SYNCHRONIZE_CACHE     0x35
#define LOCK_UNLOCK_CACHE     0x36
#define READ_DEFECT_DATA      0x37
#define MEDIUM_SCAN           0x38
#define COMPARE               0x39
#define COPY_VERIFY           0x3a
#define WRITE_BUFFER          0x3b
#define READ_BUFFER           0x3c
#define UPDATE_BLOCK          0x3d
#define READ_LONG             0x3e
#define WRITE_LONG            0x3f
#define CHANGE_DEFINITION     0x40
#define WRITE_SAME            0x41
#define READ_TOC              0x43
#define LOG_SELECT            0x4c
#define LOG_SENSE             0x4d
#define MODE_SELECT_10        0x55
#define RESERVE_10            0x56
#define RELEASE_10            0x57
#define MODE_SENSE_10         0x5a
#define PERSISTENT_RESERVE_IN  0x5e
#define PERSISTENT_RESERVE_OUT 0x5f
#define READ_16               0x88
#define WRITE_16              0x8a
#define VERIFY_16             0x8f
#define SERVICE_ACTION_IN     0x9e
#define REPORT_LUNS           0xa0
#define MOVE_MEDIUM           0xa5
#define EXCHANGE_MEDIUM       0xa6
#define READ_12               0xa8
#define WRITE_12              0xaa
#define WRITE_VERIFY_12       0xae
#define SEARCH_HIGH_12        0xb0
#define SEARCH_EQUAL_12       0xb1
#define SEARCH_LOW_12         0xb2
#define READ_ELEMENT_STATUS   0xb8
#define SEND_VOLUME_TAG       0xb6
#define WRITE_LONG_2          0xea

/* Status byte values, shifted right by one as the driver's masked_status reports them. */
#define GOOD                 0x00
/* Each value is the raw status byte shifted right by one: CHECK_CONDITION 0x01 is raw 0x02 and
   QUEUE_FULL 0x14 is raw 0x28. STATUS_MASK applies to the raw byte, so (status & STATUS_MASK) >> 1
   gives these values. */
#define CHECK_CONDITION      0x01
#define CONDITION_GOOD       0x02
#define BUSY                 0x04
#define INTERMEDIATE_GOOD    0x08
#define INTERMEDIATE_C_GOOD  0x0a
#define RESERVATION_CONFLICT 0x0c
#define COMMAND_TERMINATED   0x11
#define QUEUE_FULL           0x14
#define STATUS_MASK          0x3e

/* Sense keys. */
#define NO_SENSE        0x00
/* Sense keys are four bits wide; 0x09 and 0x0c have no name here. */
#define RECOVERED_ERROR 0x01
#define NOT_READY       0x02
#define MEDIUM_ERROR    0x03
#define HARDWARE_ERROR  0x04
#define ILLEGAL_REQUEST 0x05
#define UNIT_ATTENTION  0x06
#define DATA_PROTECT    0x07
#define BLANK_CHECK     0x08
#define COPY_ABORTED    0x0a
#define ABORTED_COMMAND 0x0b
#define VOLUME_OVERFLOW 0x0d
#define MISCOMPARE      0x0e

/* Peripheral device types of the INQUIRY data. */
#define TYPE_DISK      0x00
/* Kept in the low five bits of the first INQUIRY byte; TYPE_NO_LUN, 0x7f, is the whole byte
   reported when no device sits at that logical unit. */
#define TYPE_TAPE      0x01
#define TYPE_PROCESSOR 0x03
#define TYPE_WORM      0x04
#define TYPE_ROM       0x05
#define TYPE_SCANNER   0x06
#define TYPE_MOD       0x07
#define TYPE_MEDIUM_CHANGER 0x08
#define TYPE_ENCLOSURE 0x0d
#define TYPE_NO_LUN    0x7f

/* Request numbers for ioctl on a SCSI device descriptor; the low ones and the 0x53xx ones are
   separate series. */
#define SCSI_IOCTL_SEND_COMMAND    1
#define SCSI_IOCTL_TEST_UNIT_READY 2
#define SCSI_IOCTL_BENCHMARK_COMMAND 3
#define SCSI_IOCTL_SYNC            4
#define SCSI_IOCTL_START_UNIT      5
#define SCSI_IOCTL_STOP_UNIT       6
#define SCSI_IOCTL_DOORLOCK        0x5380
#define SCSI_IOCTL_DOORUNLOCK      0x5381
#define SCSI_IOCTL_GET_IDLUN       0x5382
#define SCSI_IOCTL_GET_BUS_NUMBER  0x5386

#endif
