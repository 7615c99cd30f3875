/* sys/ioctl.h: device control requests. */
#ifndef _SYS_IOCTL_H
#define _SYS_IOCTL_H

#include <bits/sockios.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Direction as seen from the caller: WRITE passes the argument's bytes to the kernel, READ has the
   kernel fill them, and READ | WRITE does both. */
#define _IOC_NONE  0U
#define _IOC_WRITE 1U
#define _IOC_READ  2U
/* Packs direction into bits 30 and 31, argument size into bits 16 to 29, type into bits 8 to 15
   and number into bits 0 to 7; nothing masks the parts, so each must fit its field. Worked
   example: _IOR('T', 0x30, unsigned int) gives 0x80000000 | 0x40000 | 0x5400 | 0x30 = 0x80045430,
   the value of TIOCGPTN. */
#define _IOC(dir, type, nr, size) \
	(((dir) << 30) | ((unsigned)(size) << 16) | ((unsigned)(type) << 8) | (unsigned)(nr))
#define _IO(type, nr)         _IOC(_IOC_NONE, (type), (nr), 0)
#define _IOR(type, nr, t)     _IOC(_IOC_READ, (type), (nr), sizeof(t))
#define _IOW(type, nr, t)     _IOC(_IOC_WRITE, (type), (nr), sizeof(t))
#define _IOWR(type, nr, t)    _IOC(_IOC_READ | _IOC_WRITE, (type), (nr), sizeof(t))

/* The terminal requests in 0x54xx carry no direction or size bits: by the layout above they read
   as direction 0, size 0, type 0x54 and numbers 1 upwards. */
#define TCGETS     0x5401
#define TCSETS     0x5402
#define TCSETSW    0x5403
#define TCSETSF    0x5404
#define TCSBRK     0x5409
#define TCXONC     0x540A
#define TCFLSH     0x540B
#define TIOCEXCL   0x540C
#define TIOCNXCL   0x540D
#define TIOCSCTTY  0x540E
#define TIOCGPGRP  0x540F
#define TIOCSPGRP  0x5410
#define TIOCOUTQ   0x5411
#define TIOCSTI    0x5412
#define TIOCGWINSZ 0x5413
#define TIOCSWINSZ 0x5414
#define TIOCMGET   0x5415
#define TIOCMBIS   0x5416
#define TIOCMBIC   0x5417
#define TIOCMSET   0x5418
#define TIOCGSOFTCAR 0x5419
#define TIOCSSOFTCAR 0x541A
#define FIONREAD   0x541B
/* The same request as FIONREAD: the count of bytes waiting to be read. */
#define TIOCINQ    FIONREAD
#define TIOCLINUX  0x541C
#define TIOCCONS   0x541D
#define TIOCGSERIAL 0x541E
#define TIOCSSERIAL 0x541F
#define TIOCPKT    0x5420
#define FIONBIO    0x5421
#define TIOCNOTTY  0x5422
#define TIOCSETD   0x5423
#define TIOCGETD   0x5424
#define TCSBRKP    0x5425
#define TIOCSBRK   0x5427
#define TIOCCBRK   0x5428
#define TIOCGSID   0x5429
#define TIOCGRS485 0x542E
#define TIOCSRS485 0x542F
/* Unlike their neighbours these carry direction and a 4-byte size: 0x8004... means READ, as _IOR
   builds it, and 0x4004... means WRITE, as _IOW builds it. */
#define TIOCGPTN   0x80045430
#define TIOCSPTLCK 0x40045431
#define TIOCGPTPEER 0x5441
#define TIOCGDEV   0x80045432
#define TIOCSIG    0x40045436
#define TIOCVHANGUP 0x5437
#define TIOCGPKT   0x80045438
#define TIOCGPTLCK 0x80045439
#define TIOCGEXCL  0x80045440
#define FIONCLEX   0x5450
#define FIOCLEX    0x5451
#define FIOASYNC   0x5452
#define TIOCSERCONFIG   0x5453
#define TIOCSERGWILD    0x5454
#define TIOCSERSWILD    0x5455
#define TIOCGLCKTRMIOS  0x5456
#define TIOCSLCKTRMIOS  0x5457
#define TIOCSERGSTRUCT  0x5458
#define TIOCSERGETLSR   0x5459
#define TIOCSERGETMULTI 0x545A
#define TIOCSERSETMULTI 0x545B
#define TIOCMIWAIT      0x545C
#define TIOCGICOUNT     0x545D
#define FIOQSIZE        0x545E

/* Modem lines, the bits of TIOCMGET and TIOCMSET. */
#define TIOCM_LE   0x001
#define TIOCM_DTR  0x002
#define TIOCM_RTS  0x004
#define TIOCM_ST   0x008
#define TIOCM_SR   0x010
#define TIOCM_CTS  0x020
#define TIOCM_CAR  0x040
#define TIOCM_RNG  0x080
#define TIOCM_DSR  0x100
/* CD and RI are other names for the CAR and RNG bits; the bits combine with OR in the word that
   TIOCMGET fills and TIOCMSET takes. */
#define TIOCM_CD   TIOCM_CAR
#define TIOCM_RI   TIOCM_RNG
#define TIOCM_OUT1 0x2000
#define TIOCM_OUT2 0x4000
#define TIOCM_LOOP 0x8000

/* Packet-mode status bytes of a pseudo-terminal master (TIOCPKT). */
#define TIOCPKT_DATA       0
/* After TIOCPKT DATA (0) marks ordinary data; every other value is a single bit, so one status
   byte can report several events at once. */
#define TIOCPKT_FLUSHREAD  1
#define TIOCPKT_FLUSHWRITE 2
#define TIOCPKT_STOP       4
#define TIOCPKT_START      8
#define TIOCPKT_NOSTOP     16
#define TIOCPKT_DOSTOP     32
#define TIOCPKT_IOCTL      64

/* A bit of the word TIOCSERGETLSR returns. */
#define TIOCSER_TEMT 0x01

/* Line disciplines of TIOCSETD and TIOCGETD. */
#define N_TTY     0
/* The numbers passed to TIOCSETD and returned by TIOCGETD. */
#define N_SLIP    1
#define N_MOUSE   2
#define N_PPP     3
#define N_STRIP   4
#define N_AX25    5
#define N_X25     6
#define N_6PACK   7
#define N_MASC    8
#define N_R3964   9
#define N_PROFIBUS_FDL 10
#define N_IRDA    11
#define N_SMSBLOCK 12
#define N_HDLC    13
#define N_SYNC_PPP 14
#define N_HCI     15

/* Filled by TIOCGWINSZ and taken by TIOCSWINSZ: rows and columns count character cells, and the
   pixel fields give the size in pixels. */
struct winsize {
	unsigned short ws_row;
	unsigned short ws_col;
	unsigned short ws_xpixel;
	unsigned short ws_ypixel;
};

/* The request and its argument reach the kernel unchanged. */
int ioctl(int fd, unsigned long request, ...);

#ifdef __cplusplus
}
#endif

#endif
