/* features.h: which library this is. Every header declares all of its names whatever feature
   macros a program defines, so there is nothing to select here. */
#ifndef _FEATURES_H
#define _FEATURES_H

#define __EMBER__ 1

#endif
