# real.mk: programs nobody on the project wrote, built from Debian's source packages with
# ember-cc and nothing else, as test clients: the shell dash, the stand-alone shell sash and
# gzrt's gzrecover. Their sources are fetched into the cache outside the tree and built,
# unchanged, in build/real/; the built programs land in build/tests/real/, where the checks of
# the same names (tests/real/*.sh) find them. `make real` builds them alone, with the two
# toolboxes of toolbox.mk.

EMBER_CACHE ?= $(HOME)/.cache/ember
REAL_CACHE := $(EMBER_CACHE)/real
REAL_BUILD := $(B)/real
REAL_BINS  := $(B)/tests/real/dash $(B)/tests/real/dash_hardened $(B)/tests/real/sash $(B)/tests/real/gzrecover
REAL_CC    := $(CURDIR)/$(B)/bin/ember-cc
# Every program is built again when the image changes: its interpreter name changes with it.
REAL_DEPS  := $(STAMP) $(TOOLS) tests/real/real.mk | headers

TEST_BINS  += $(filter $(patsubst tests/real/%,$(B)/tests/real/%,$(filter tests/real/%,$(RUN_UNITS))),$(REAL_BINS))

.PHONY: real
real: $(REAL_BINS)

$(REAL_CACHE)/%/source/.unpacked:
	sh tests/real/lib/fetch.sh $* $(REAL_CACHE)/$*

# A fresh copy of the tree for each build, so the cache stays as it was unpacked.
real_copy = rm -rf $(REAL_BUILD)/$(1) && mkdir -p $(REAL_BUILD) && \
	cp -a $(REAL_CACHE)/$(1)/source/. $(REAL_BUILD)/$(1)

# dash: Debian's patches change configure.ac and src/Makefile.am, so the build system is made
# again with autoreconf, as Debian's own build does (as root, autoconf and automake are installed
# when missing); configured with Debian's options, for the target, so configure runs no test
# program.
DASH_CONFIGURE := --host=arm-linux-gnueabihf --disable-fnmatch --disable-lineno --disable-glob

# build_dash DIRECTORY CONFIGURE-VARIABLES: a fresh copy of the tree, its build system made
# again and configured for the target with the given variables, then built.
define build_dash
	@command -v autoreconf >/dev/null || [ "$$(id -u)" != 0 ] || \
	 DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
		-o DPkg::Lock::Timeout=300 autoconf automake >/dev/null 2>&1 || true
	@command -v autoreconf >/dev/null || { echo "dash: autoreconf is missing (packages autoconf and automake)"; exit 1; }
	rm -rf $(REAL_BUILD)/$(1) && mkdir -p $(REAL_BUILD) && cp -a $(REAL_CACHE)/dash/source/. $(REAL_BUILD)/$(1)
	cd $(REAL_BUILD)/$(1) && autoreconf -fi >autoreconf.log 2>&1 || { cat autoreconf.log; exit 1; }
	cd $(REAL_BUILD)/$(1) && ./configure $(DASH_CONFIGURE) CC=$(REAL_CC) $(2) \
		>configure.log 2>&1 || { tail -n 30 configure.log config.log; exit 1; }
	$(MAKE) -C $(REAL_BUILD)/$(1) >$(REAL_BUILD)/$(1).log 2>&1 || { tail -n 30 $(REAL_BUILD)/$(1).log; exit 1; }
	@mkdir -p $(@D)
	$(CROSS)strip -o $@ $(REAL_BUILD)/$(1)/src/dash
endef

$(B)/tests/real/dash: $(REAL_CACHE)/dash/source/.unpacked $(REAL_DEPS)
	$(call build_dash,dash,CFLAGS=-Os)

# The same dash built as Debian builds its packages for armhf, with every hardening feature:
# the stack protector, checked calls, relro and immediate binding (dpkg-buildflags, from
# dpkg-dev, prints the flags).
DASH_HARDENED_FLAGS = $(foreach v,CFLAGS CPPFLAGS LDFLAGS,$(v)="$$(DEB_HOST_ARCH=armhf \
	DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(v))")

$(B)/tests/real/dash_hardened: $(REAL_CACHE)/dash/source/.unpacked $(REAL_DEPS)
	@command -v dpkg-buildflags >/dev/null || { echo "dash_hardened: dpkg-buildflags is missing (package dpkg-dev)"; exit 1; }
	$(call build_dash,dash-hardened,$(DASH_HARDENED_FLAGS))

# sash: its Makefile as it is, with ember-cc; the -chattr and -lsattr commands are left out
# (they need e2fsprogs' headers). It includes the kernel's linux/loop.h and linux/fs.h, which
# come from the cross compiler's kernel headers (those directories alone). Its Makefile strips
# the program with a plain `strip`, which is the cross one on the PATH here.
SASH_MAKE := OPT=-Os HAVE_LINUX_ATTR=0

$(B)/tests/real/sash: $(REAL_CACHE)/sash/source/.unpacked $(REAL_DEPS)
	$(call real_copy,sash)
	rm -rf $(REAL_BUILD)/sash-tools && mkdir -p $(REAL_BUILD)/sash-tools/include
	ln -s $$(command -v $(CROSS)strip) $(REAL_BUILD)/sash-tools/strip
	kernel=$$(echo '#include <linux/loop.h>' | $(CROSS)gcc -xc -E -M - | tr ' \\' '\n\n' | \
		sed -n 's|/linux/loop\.h$$||p'); \
	 for d in linux asm asm-generic; do ln -s "$$kernel/$$d" $(REAL_BUILD)/sash-tools/include/$$d; done
	PATH=$(CURDIR)/$(REAL_BUILD)/sash-tools:$$PATH $(MAKE) -C $(REAL_BUILD)/sash $(SASH_MAKE) \
		CC="$(REAL_CC) -idirafter $(CURDIR)/$(REAL_BUILD)/sash-tools/include" \
		>$(REAL_BUILD)/sash.log 2>&1 || { tail -n 30 $(REAL_BUILD)/sash.log; exit 1; }
	@mkdir -p $(@D)
	cp $(REAL_BUILD)/sash/sash $@

# gzrecover: gzrt's Makefile names the compiler `cc` itself, so ember-cc is `cc` on the PATH;
# the -lz it passes names zlib, which the image holds.
$(B)/tests/real/gzrecover: $(REAL_CACHE)/gzrt/source/.unpacked $(REAL_DEPS)
	$(call real_copy,gzrt)
	rm -rf $(REAL_BUILD)/gzrt-tools && mkdir -p $(REAL_BUILD)/gzrt-tools
	printf '#!/bin/sh\nexec %s "$$@"\n' $(REAL_CC) > $(REAL_BUILD)/gzrt-tools/cc
	chmod +x $(REAL_BUILD)/gzrt-tools/cc
	PATH=$(CURDIR)/$(REAL_BUILD)/gzrt-tools:$$PATH $(MAKE) -C $(REAL_BUILD)/gzrt \
		>$(REAL_BUILD)/gzrt.log 2>&1 || { tail -n 30 $(REAL_BUILD)/gzrt.log; exit 1; }
	@mkdir -p $(@D)
	cp $(REAL_BUILD)/gzrt/gzrecover $@
include tests/real/toolbox.mk
