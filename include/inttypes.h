/* inttypes.h: conversions of text to the widest integers and the printf and scanf
   conversions of the stdint.h types on 32-bit ARM (int and long 32 bits, intmax_t 64). */
#ifndef _INTTYPES_H
#define _INTTYPES_H

#include <stdint.h>
#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Read an optionally signed integer in base, wrapping modulo 2^64 without an error. */
intmax_t strtoimax(const char *s, char **end, int base);
uintmax_t strtoumax(const char *s, char **end, int base);
/* The same reading from at most n bytes of s; white space, sign and prefix count too. */
uintmax_t strtoumax_len(const char *s, char **end, int base, size_t n);
/* strtoumax_len() with a signed result. */
intmax_t strtoimax_len(const char *s, char **end, int base, size_t n);

#ifdef __cplusplus
}
#endif

/* These prefixes join the conversion letter by string-literal concatenation: PRId64 becomes "ll"
   "d", that is "lld", used as printf("%" PRId64, x). The empty 32-bit and pointer prefixes give
   plain %d, which suits 32-bit int; 64-bit values need ll for long long. */
#define __PRI32 ""
#define __PRI64 "ll"
#define __PRIPTR ""

/* 8- and 16-bit values need no modifier in printf, because default argument promotion passes them
   as int. */
#define PRId8  "d"
#define PRId16 "d"
#define PRId32 __PRI32 "d"
#define PRId64 __PRI64 "d"
#define PRIi8  "i"
#define PRIi16 "i"
#define PRIi32 __PRI32 "i"
#define PRIi64 __PRI64 "i"
#define PRIo8  "o"
#define PRIo16 "o"
#define PRIo32 __PRI32 "o"
#define PRIo64 __PRI64 "o"
#define PRIu8  "u"
#define PRIu16 "u"
#define PRIu32 __PRI32 "u"
#define PRIu64 __PRI64 "u"
#define PRIx8  "x"
#define PRIx16 "x"
#define PRIx32 __PRI32 "x"
#define PRIx64 __PRI64 "x"
#define PRIX8  "X"
#define PRIX16 "X"
#define PRIX32 __PRI32 "X"
#define PRIX64 __PRI64 "X"

#define PRIdLEAST8  PRId8
#define PRIdLEAST16 PRId16
#define PRIdLEAST32 PRId32
#define PRIdLEAST64 PRId64
#define PRIiLEAST8  PRIi8
#define PRIiLEAST16 PRIi16
#define PRIiLEAST32 PRIi32
#define PRIiLEAST64 PRIi64
#define PRIoLEAST8  PRIo8
#define PRIoLEAST16 PRIo16
#define PRIoLEAST32 PRIo32
#define PRIoLEAST64 PRIo64
#define PRIuLEAST8  PRIu8
#define PRIuLEAST16 PRIu16
#define PRIuLEAST32 PRIu32
#define PRIuLEAST64 PRIu64
#define PRIxLEAST8  PRIx8
#define PRIxLEAST16 PRIx16
#define PRIxLEAST32 PRIx32
#define PRIxLEAST64 PRIx64
#define PRIXLEAST8  PRIX8
#define PRIXLEAST16 PRIX16
#define PRIXLEAST32 PRIX32
#define PRIXLEAST64 PRIX64

/* The fast 16-bit types are 32 bits wide. */
#define PRIdFAST8  PRId8
/* These forms must stay in step with the width stdint.h gives the fast types; the FAST8 forms keep
   the 8-bit conversions. */
#define PRIdFAST16 PRId32
#define PRIdFAST32 PRId32
#define PRIdFAST64 PRId64
#define PRIiFAST8  PRIi8
#define PRIiFAST16 PRIi32
#define PRIiFAST32 PRIi32
#define PRIiFAST64 PRIi64
#define PRIoFAST8  PRIo8
#define PRIoFAST16 PRIo32
#define PRIoFAST32 PRIo32
#define PRIoFAST64 PRIo64
#define PRIuFAST8  PRIu8
#define PRIuFAST16 PRIu32
#define PRIuFAST32 PRIu32
#define PRIuFAST64 PRIu64
#define PRIxFAST8  PRIx8
#define PRIxFAST16 PRIx32
#define PRIxFAST32 PRIx32
#define PRIxFAST64 PRIx64
#define PRIXFAST8  PRIX8
#define PRIXFAST16 PRIX32
#define PRIXFAST32 PRIX32
#define PRIXFAST64 PRIX64

/* intmax_t is 64 bits here, so the MAX forms use the ll prefix like the 64-bit forms. */
#define PRIdMAX __PRI64 "d"
#define PRIiMAX __PRI64 "i"
#define PRIoMAX __PRI64 "o"
#define PRIuMAX __PRI64 "u"
#define PRIxMAX __PRI64 "x"
#define PRIXMAX __PRI64 "X"

/* Pointer-sized integers are 32 bits on this target and take the unprefixed forms. */
#define PRIdPTR __PRIPTR "d"
#define PRIiPTR __PRIPTR "i"
#define PRIoPTR __PRIPTR "o"
#define PRIuPTR __PRIPTR "u"
#define PRIxPTR __PRIPTR "x"
#define PRIXPTR __PRIPTR "X"

/* Unlike printf, scanf stores through a pointer, so the width must match exactly. "%d" into an
   int8_t would write 4 bytes into 1; hh and h limit the store to 1 and 2 bytes. */
#define SCNd8  "hhd"
#define SCNd16 "hd"
#define SCNd32 __PRI32 "d"
#define SCNd64 __PRI64 "d"
#define SCNi8  "hhi"
#define SCNi16 "hi"
#define SCNi32 __PRI32 "i"
#define SCNi64 __PRI64 "i"
#define SCNo8  "hho"
#define SCNo16 "ho"
#define SCNo32 __PRI32 "o"
#define SCNo64 __PRI64 "o"
#define SCNu8  "hhu"
#define SCNu16 "hu"
#define SCNu32 __PRI32 "u"
#define SCNu64 __PRI64 "u"
#define SCNx8  "hhx"
#define SCNx16 "hx"
#define SCNx32 __PRI32 "x"
#define SCNx64 __PRI64 "x"

#define SCNdLEAST8  SCNd8
#define SCNdLEAST16 SCNd16
#define SCNdLEAST32 SCNd32
#define SCNdLEAST64 SCNd64
#define SCNiLEAST8  SCNi8
#define SCNiLEAST16 SCNi16
#define SCNiLEAST32 SCNi32
#define SCNiLEAST64 SCNi64
#define SCNoLEAST8  SCNo8
#define SCNoLEAST16 SCNo16
#define SCNoLEAST32 SCNo32
#define SCNoLEAST64 SCNo64
#define SCNuLEAST8  SCNu8
#define SCNuLEAST16 SCNu16
#define SCNuLEAST32 SCNu32
#define SCNuLEAST64 SCNu64
#define SCNxLEAST8  SCNx8
#define SCNxLEAST16 SCNx16
#define SCNxLEAST32 SCNx32
#define SCNxLEAST64 SCNx64

#define SCNdFAST8  SCNd8
/* A FAST16 object is 32 bits wide, so scanf stores it with no h; "%hd" would fill only half of it. */
#define SCNdFAST16 SCNd32
#define SCNdFAST32 SCNd32
#define SCNdFAST64 SCNd64
#define SCNiFAST8  SCNi8
#define SCNiFAST16 SCNi32
#define SCNiFAST32 SCNi32
#define SCNiFAST64 SCNi64
#define SCNoFAST8  SCNo8
#define SCNoFAST16 SCNo32
#define SCNoFAST32 SCNo32
#define SCNoFAST64 SCNo64
#define SCNuFAST8  SCNu8
#define SCNuFAST16 SCNu32
#define SCNuFAST32 SCNu32
#define SCNuFAST64 SCNu64
#define SCNxFAST8  SCNx8
#define SCNxFAST16 SCNx32
#define SCNxFAST32 SCNx32
#define SCNxFAST64 SCNx64

#define SCNdMAX __PRI64 "d"
#define SCNiMAX __PRI64 "i"
#define SCNoMAX __PRI64 "o"
#define SCNuMAX __PRI64 "u"
#define SCNxMAX __PRI64 "x"

/* As with printing, intptr_t and uintptr_t are scanned with the plain 32-bit conversions. */
#define SCNdPTR __PRIPTR "d"
#define SCNiPTR __PRIPTR "i"
#define SCNoPTR __PRIPTR "o"
#define SCNuPTR __PRIPTR "u"
#define SCNxPTR __PRIPTR "x"

#endif
