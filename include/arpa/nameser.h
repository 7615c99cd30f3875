/* arpa/nameser.h: the DNS message format: sizes, types, classes, codes and a record parser. */
#ifndef _ARPA_NAMESER_H
#define _ARPA_NAMESER_H

#include <stdint.h>
#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 512 is the classic limit on a DNS message over UDP. NS_MAXMSG is the most a 16-bit length can
   describe. */
#define NS_PACKETSZ    512
/* This is a text buffer size for an expanded name, terminator included, while NS_MAXCDNAME bounds
   a name in wire form. */
#define NS_MAXDNAME    1025
#define NS_MAXMSG      65535
#define NS_MAXCDNAME   255
#define NS_MAXLABEL    63
/* These are the fixed parts: a 12-byte header, and 4 bytes of type and class after a question
   name. A record adds 10 bytes after its name: type 2, class 2, TTL 4 and data length 2. */
#define NS_HFIXEDSZ    12
#define NS_QFIXEDSZ    4
#define NS_RRFIXEDSZ   10
#define NS_INT32SZ     4
#define NS_INT16SZ     2
#define NS_INT8SZ      1
#define NS_INADDRSZ    4
#define NS_IN6ADDRSZ   16
/* When both top bits of a length byte are set, it starts a two-byte compression pointer whose low
   14 bits are an offset into the message. */
#define NS_CMPRSFLGS   0xc0
#define NS_DEFAULTPORT 53

/* Update messages reuse the four section slots under zone, prerequisite and update names, so each
   pair shares a value. ns_s_max sizes the per-section arrays in ns_msg. */
typedef enum __ns_sect {
	ns_s_qd = 0, ns_s_zn = 0,
	ns_s_an = 1, ns_s_pr = 1,
	ns_s_ns = 2, ns_s_ud = 2,
	ns_s_ar = 3,
	ns_s_max = 4
} ns_sect;

/* Opcode 3 has no name here, and ns_o_max is one past the last named code. */
typedef enum __ns_opcode {
	ns_o_query = 0, ns_o_iquery = 1, ns_o_status = 2, ns_o_notify = 4, ns_o_update = 5,
	ns_o_max = 6
} ns_opcode;

typedef enum __ns_rcode {
	ns_r_noerror = 0, ns_r_formerr = 1, ns_r_servfail = 2, ns_r_nxdomain = 3,
	ns_r_notimpl = 4, ns_r_refused = 5, ns_r_yxdomain = 6, ns_r_yxrrset = 7,
	ns_r_nxrrset = 8, ns_r_notauth = 9, ns_r_notzone = 10, ns_r_max = 11
} ns_rcode;

/* These are type codes as they appear on the wire; unlisted numbers such as 54 have no name.
   ns_t_max is 65536, one past the largest 16-bit type, so the enum can hold every wire value. */
typedef enum __ns_type {
	ns_t_invalid = 0, ns_t_a = 1, ns_t_ns = 2, ns_t_md = 3, ns_t_mf = 4, ns_t_cname = 5,
	ns_t_soa = 6, ns_t_mb = 7, ns_t_mg = 8, ns_t_mr = 9, ns_t_null = 10, ns_t_wks = 11,
	ns_t_ptr = 12, ns_t_hinfo = 13, ns_t_minfo = 14, ns_t_mx = 15, ns_t_txt = 16,
	ns_t_rp = 17, ns_t_afsdb = 18, ns_t_x25 = 19, ns_t_isdn = 20, ns_t_rt = 21,
	ns_t_nsap = 22, ns_t_nsap_ptr = 23, ns_t_sig = 24, ns_t_key = 25, ns_t_px = 26,
	ns_t_gpos = 27, ns_t_aaaa = 28, ns_t_loc = 29, ns_t_nxt = 30, ns_t_eid = 31,
	ns_t_nimloc = 32, ns_t_srv = 33, ns_t_atma = 34, ns_t_naptr = 35, ns_t_kx = 36,
	ns_t_cert = 37, ns_t_a6 = 38, ns_t_dname = 39, ns_t_sink = 40, ns_t_opt = 41,
	ns_t_apl = 42, ns_t_ds = 43, ns_t_sshfp = 44, ns_t_ipseckey = 45, ns_t_rrsig = 46,
	ns_t_nsec = 47, ns_t_dnskey = 48, ns_t_dhcid = 49, ns_t_nsec3 = 50,
	ns_t_nsec3param = 51, ns_t_tlsa = 52, ns_t_smimea = 53, ns_t_hip = 55,
	ns_t_cds = 59, ns_t_cdnskey = 60, ns_t_openpgpkey = 61, ns_t_csync = 62,
	ns_t_zonemd = 63, ns_t_svcb = 64, ns_t_https = 65,
	ns_t_spf = 99, ns_t_tkey = 249, ns_t_tsig = 250, ns_t_ixfr = 251, ns_t_axfr = 252,
	ns_t_mailb = 253, ns_t_maila = 254, ns_t_any = 255, ns_t_uri = 256, ns_t_caa = 257,
	ns_t_max = 65536
} ns_type;

/* ns_c_max is likewise one past the largest 16-bit class. */
typedef enum __ns_class {
	ns_c_invalid = 0, ns_c_in = 1, ns_c_2 = 2, ns_c_chaos = 3, ns_c_hs = 4,
	ns_c_none = 254, ns_c_any = 255, ns_c_max = 65536
} ns_class;

/* A parsed message: ns_initparse fills it, ns_parserr reads its records. */
typedef struct __ns_msg {
	/* _eom is one past the last byte, so ns_msg_size's subtraction gives the message's length in
	   bytes. */
	const unsigned char *_msg, *_eom;
	/* _counts holds each section's record count from the header, indexed by ns_sect. */
	uint16_t _id, _flags, _counts[ns_s_max];
	const unsigned char *_sections[ns_s_max];
	ns_sect _sect;
	int _rrnum;
	const unsigned char *_msg_ptr;
} ns_msg;

/* The + 0 makes each accessor an rvalue, so these macros read fields but cannot be assigned
   through. */
#define ns_msg_id(h)        ((h)._id + 0)
#define ns_msg_base(h)      ((h)._msg + 0)
#define ns_msg_end(h)       ((h)._eom + 0)
#define ns_msg_size(h)      ((h)._eom - (h)._msg)
#define ns_msg_count(h, s)  ((h)._counts[s] + 0)

/* One record: its owner name expanded, and its data still inside the message. */
typedef struct __ns_rr {
	/* Sized NS_MAXDNAME to hold the longest name in dotted text with its terminator. */
	char name[NS_MAXDNAME];
	uint16_t type;
	uint16_t rr_class;
	uint32_t ttl;
	uint16_t rdlength;
	/* rdata points into the parsed message, so it is usable only while that message buffer is. */
	const unsigned char *rdata;
} ns_rr;

/* An empty name is the root, shown as a single dot. */
#define ns_rr_name(rr)  (((rr).name[0] != '\0') ? (rr).name : ".")
#define ns_rr_type(rr)  ((ns_type)((rr).type + 0))
#define ns_rr_class(rr) ((ns_class)((rr).rr_class + 0))
#define ns_rr_ttl(rr)   ((rr).ttl + 0)
#define ns_rr_rdlen(rr) ((rr).rdlength + 0)
#define ns_rr_rdata(rr) ((rr).rdata + 0)

/* These are flag indexes for ns_msg_getflag, in the order the fields sit in the header's flag
   word, high bits first; ns_f_max ends the list. */
typedef enum __ns_flag {
	ns_f_qr, ns_f_opcode, ns_f_aa, ns_f_tc, ns_f_rd, ns_f_ra, ns_f_z, ns_f_ad, ns_f_cd,
	ns_f_rcode, ns_f_max
} ns_flag;

/* Big-endian numbers in a message. */
unsigned ns_get16(const unsigned char *p);
unsigned long ns_get32(const unsigned char *p);
void ns_put16(unsigned value, unsigned char *p);
void ns_put32(unsigned long value, unsigned char *p);

/* 0, or -1 with errno EMSGSIZE when the message is cut short. */
int ns_initparse(const unsigned char *message, int length, ns_msg *handle);
/* number picks a record within section; record receives the expanded owner name, and a data
   pointer into the message. */
int ns_parserr(ns_msg *handle, ns_sect section, int number, ns_rr *record);
/* The bytes that the records of one section take, or -1. */
int ns_skiprr(const unsigned char *start, const unsigned char *end, ns_sect section, int count);
/* handle is passed by value, and flag is an ns_flag index. */
int ns_msg_getflag(ns_msg handle, int flag);
/* The compressed name at src, in dotted text: its length in the message, or -1. */
int ns_name_uncompress(const unsigned char *message, const unsigned char *end,
                       const unsigned char *src, char *dst, size_t size);

/* Each macro reads or writes at cp and then moves cp past the field, so cp must be an assignable
   pointer. Reading type, class and TTL in turn advances it by 2, 2 and 4. */
#define NS_GET16(s, cp) do { (s) = ns_get16(cp); (cp) += 2; } while (0)
#define NS_GET32(l, cp) do { (l) = ns_get32(cp); (cp) += 4; } while (0)
#define NS_PUT16(s, cp) do { ns_put16((s), (cp)); (cp) += 2; } while (0)
#define NS_PUT32(l, cp) do { ns_put32((l), (cp)); (cp) += 4; } while (0)

#ifdef __cplusplus
}
#endif

#include <arpa/nameser_compat.h>

#endif
