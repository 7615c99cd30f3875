# zlib.mk: Debian's zlib, fetched as a source package into the cache outside the tree, compiled
# for the target and linked into the image; its interface is exported beside the library's own.

CC           := $(CROSS)gcc
EMBER_CACHE  ?= $(HOME)/.cache/ember
export EMBER_CACHE
ZLIB_DIR     := $(EMBER_CACHE)/zlib
ZLIB_SRC     := $(ZLIB_DIR)/source
ZLIB_FILES   := adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
                inflate inftrees trees uncompr zutil
# BUILDFIXED: inflate and inflateBack build the fixed-code tables at their first use instead of
# each carrying 2 KiB of them (zlib's own option; it is unsafe only with threads, which ember
# does not have). z_off_t is a 32-bit long whatever off_t is (zlib would take off_t once it sees unistd.h,
# which it needs for the descriptor calls' declarations).
ZLIB_CFLAGS  := $(ARCH) -Os -ffunction-sections -fdata-sections -fno-pic -fno-pie \
                -fno-stack-protector -fno-asynchronous-unwind-tables -fno-unwind-tables \
                -nostdinc -Iinclude -Dz_off_t=long -DHAVE_UNISTD_H -DHAVE_STDARG_H -MMD -MP \
                -DBUILDFIXED
ZLIB_OBJS    := $(ZLIB_FILES:%=$(B)/obj/zlib/%.c.o)
# Compression spends its time in these (the gzip rows of make bench): the window's match search
# and slide in deflate, the checksum and the block output. Built for speed they save about a
# tenth of gzip's instructions for the size the README states; inflate is as fast at -Os.
ZLIB_FAST    := deflate=-O2 crc32=-O3 trees=-O2
ZLIB_HEADERS := $(ROOT)/include/zlib.h $(ROOT)/include/zconf.h

OBJS    += $(ZLIB_OBJS)
EXPORTS += zlib/zlib.exports
headers: $(ZLIB_HEADERS)

$(ZLIB_SRC)/zlib.h:
	sh zlib/fetch.sh $(ZLIB_DIR)

# A source file missing from the cache is fetched again with the rest.
$(ZLIB_SRC)/%.c: | $(ZLIB_SRC)/zlib.h ;

$(ZLIB_OBJS): $(B)/obj/zlib/%.c.o: $(ZLIB_SRC)/%.c zlib/zlib.mk
	@mkdir -p $(@D)
	$(CC) $(ZLIB_CFLAGS) $(patsubst $*=%,%,$(filter $*=%,$(ZLIB_FAST))) -c -o $@ $<

$(ROOT)/include/zlib.h: $(ZLIB_SRC)/zlib.h
	@mkdir -p $(@D)
	cp $< $@

# Clients see the offsets the library was built with, whatever they define about large files.
$(ROOT)/include/zconf.h: $(ZLIB_SRC)/zlib.h zlib/zlib.mk
	@mkdir -p $(@D)
	sed '/^#define ZCONF_H/a #define z_off_t long /* as the library is built: a 32-bit offset */' \
		$(ZLIB_SRC)/zconf.h > $@.tmp
	grep -q '^#define z_off_t long' $@.tmp
	mv $@.tmp $@

# The image linked without zlib, for the size report.
SIZE_IMAGES += $(B)/image-nozlib.elf
$(B)/image-nozlib.elf: $(filter-out $(ZLIB_OBJS),$(OBJS)) tools/image.ld $(B)/gen/exports.list
	grep -vxF -f zlib/zlib.exports $(B)/gen/exports.list | sed 's/^/-Wl,--require-defined=/' \
		> $(B)/gen/require-nozlib.rsp
	$(LINK_IMAGE) @$(B)/gen/require-nozlib.rsp -o $@ $(filter-out $(ZLIB_OBJS),$(OBJS)) -lgcc
