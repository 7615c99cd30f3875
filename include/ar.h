/* ar.h: the layout of archive files: the magic text, then per member a 60-byte header of
   space-padded text fields followed by the member's bytes, padded to an even length. */
#ifndef _AR_H
#define _AR_H

#define ARMAG  "!<arch>\n"
#define SARMAG 8
#define ARFMAG "`\n"

struct ar_hdr {
	char ar_name[16];
	char ar_date[12];
	char ar_uid[6];
	char ar_gid[6];
	char ar_mode[8];
	char ar_size[10];
	char ar_fmag[2];
};

#endif
