/* netinet/tcp.h: TCP socket options, the TCP header and connection states. */
#ifndef _NETINET_TCP_H
#define _NETINET_TCP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Option names for setsockopt and getsockopt at level SOL_TCP; the numbers are the kernel's and
   cannot change, and 15 and 32 have no name here. */
#define TCP_NODELAY              1
#define TCP_MAXSEG               2
#define TCP_CORK                 3
#define TCP_KEEPIDLE             4
#define TCP_KEEPINTVL            5
#define TCP_KEEPCNT              6
#define TCP_SYNCNT               7
#define TCP_LINGER2              8
#define TCP_DEFER_ACCEPT         9
#define TCP_WINDOW_CLAMP         10
#define TCP_INFO                 11
#define TCP_QUICKACK             12
#define TCP_CONGESTION           13
#define TCP_MD5SIG               14
#define TCP_THIN_LINEAR_TIMEOUTS 16
#define TCP_THIN_DUPACK          17
#define TCP_USER_TIMEOUT         18
#define TCP_REPAIR               19
#define TCP_REPAIR_QUEUE         20
#define TCP_QUEUE_SEQ            21
#define TCP_REPAIR_OPTIONS       22
#define TCP_FASTOPEN             23
#define TCP_TIMESTAMP            24
#define TCP_NOTSENT_LOWAT        25
#define TCP_CC_INFO              26
#define TCP_SAVE_SYN             27
#define TCP_SAVED_SYN            28
#define TCP_REPAIR_WINDOW        29
#define TCP_FASTOPEN_CONNECT     30
#define TCP_ULP                  31
#define TCP_FASTOPEN_KEY         33
#define TCP_FASTOPEN_NO_COOKIE   34
#define TCP_ZEROCOPY_RECEIVE     35
#define TCP_INQ                  36
#define TCP_TX_DELAY             37

/* The level equals TCP's IP protocol number, 6. */
#define SOL_TCP 6

/* The states of a connection, as /proc/net/tcp numbers them. */
enum {
	/* Numbering starts at 1 and rises by one, so TCP_CLOSING is 11; the hexadecimal "st" column of
	   /proc/net/tcp uses these values, where 0A is TCP_LISTEN. */
	TCP_ESTABLISHED = 1, TCP_SYN_SENT, TCP_SYN_RECV, TCP_FIN_WAIT1, TCP_FIN_WAIT2,
	TCP_TIME_WAIT, TCP_CLOSE, TCP_CLOSE_WAIT, TCP_LAST_ACK, TCP_LISTEN, TCP_CLOSING
};

/* Sequence numbers are 32 bits and wrap modulo 2^32 under unsigned arithmetic. */
typedef uint32_t tcp_seq;

/* Bits of th_flags (byte 13 of the header); in the second view fin to urg are the same bits in the
   same order, so syn is bit 1, TH_SYN. */
#define TH_FIN  0x01
#define TH_SYN  0x02
#define TH_RST  0x04
#define TH_PUSH 0x08
#define TH_ACK  0x10
#define TH_URG  0x20

/* The TCP header under both its usual sets of names; bit fields for this little-endian
   processor, numbers in network byte order. */
struct tcphdr {
	/* Both views overlay the same 20 bytes: 2+2+4+4, one byte of offset and reserved bits, one
	   flag byte, then 2+2+2. */
	__extension__ union {
		struct {
			uint16_t th_sport;
			uint16_t th_dport;
			tcp_seq th_seq;
			tcp_seq th_ack;
			/* On a little-endian target the first bit field takes the low bits, so th_off is the
			   high nibble of byte 12 as on the wire; it counts 32-bit words, 5 for a 20-byte
			   header without options. */
			uint8_t th_x2 : 4;
			uint8_t th_off : 4;
			uint8_t th_flags;
			uint16_t th_win;
			uint16_t th_sum;
			uint16_t th_urp;
		};
		struct {
			uint16_t source;
			uint16_t dest;
			uint32_t seq;
			uint32_t ack_seq;
			/* res1 and doff share byte 12 exactly as th_x2 and th_off; the six flags then fill
			   byte 13 from its lowest bit. */
			uint16_t res1 : 4;
			uint16_t doff : 4;
			uint16_t fin : 1;
			uint16_t syn : 1;
			uint16_t rst : 1;
			uint16_t psh : 1;
			uint16_t ack : 1;
			uint16_t urg : 1;
			uint16_t res2 : 2;
			uint16_t window;
			uint16_t check;
			uint16_t urg_ptr;
		};
	};
};

/* Option kinds, the first byte of each option; a TCPOLEN_ value counts the kind and length bytes
   too, so MSS is 2+2 and timestamp is 2+4+4. */
#define TCPOPT_EOL            0
#define TCPOPT_NOP            1
#define TCPOPT_MAXSEG         2
#define TCPOPT_WINDOW         3
#define TCPOPT_SACK_PERMITTED 4
#define TCPOPT_SACK           5
#define TCPOPT_TIMESTAMP      8
#define TCPOLEN_MAXSEG        4
#define TCPOLEN_WINDOW        3
#define TCPOLEN_SACK_PERMITTED 2
#define TCPOLEN_TIMESTAMP     10
#define TCP_MSS               512
/* TCP_MAXWIN is the largest value of the 16-bit window field, and a window scale shift may be at
   most 14. */
#define TCP_MAXWIN            65535
#define TCP_MAX_WINSHIFT      14

#ifdef __cplusplus
}
#endif

#endif
