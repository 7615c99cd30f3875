/* mbstate_t: the conversion state of the multibyte functions. The one locale's encoding has a
   byte per character and no shift states, so the record only has to exist and be zeroable. */
#ifndef _BITS_MBSTATE_T_H
#define _BITS_MBSTATE_T_H
typedef struct {
	unsigned __count, __value;
} mbstate_t;
#endif
