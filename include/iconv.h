/* iconv.h: converting text between character encodings: UTF-8, ISO 8859-1, ASCII, UTF-16 and
   UTF-32 (either byte order, or marked by a byte-order mark), UCS-2 and UCS-4. */
#ifndef _ICONV_H
#define _ICONV_H

#include <bits/size_t.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void *iconv_t;

/* Names are matched ignoring case, '-' and '_'; a suffix from "//" on is ignored. An unknown
   name fails with EINVAL. */
iconv_t iconv_open(const char *to, const char *from);
/* Converts whole characters from *in to *out, advancing both and lowering the counts. Stops
   with -1 and errno E2BIG when the output is full, EILSEQ at an invalid input sequence or a
   character the target cannot hold, EINVAL at an incomplete sequence ending the input. A null
   in or *in resets the state (a byte-order mark is looked for, or written, again). */
size_t iconv(iconv_t cd, char **in, size_t *in_left, char **out, size_t *out_left);
int iconv_close(iconv_t cd);

#ifdef __cplusplus
}
#endif

#endif
