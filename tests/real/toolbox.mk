# toolbox.mk: the two toolboxes of initramfs images, toybox and busybox, from Debian's source
# packages, built unchanged with ember-cc (tests/real/lib/toolbox.sh configures and builds them)
# and checked with their own test suites (tests/real/lib/suite.sh). `make toolboxes` builds
# both, and `make real` builds them with the other real programs; `make toolbox-tests` runs
# the whole suites against them and against the same configurations built with static musl,
# and prints the table of both.

TOOLBOX_BINS := $(B)/tests/real/toybox $(B)/tests/real/busybox
TOOLBOX_PEER := $(B)/real/peer
TOOLBOX_MUSL := $(shell command -v $(CROSS:%-gnueabihf-=%-musleabihf-)gcc 2>/dev/null)

TEST_BINS += $(filter $(patsubst tests/real/%,$(B)/tests/real/%,$(filter tests/real/%,$(RUN_UNITS))),$(TOOLBOX_BINS))

.PHONY: toolboxes toolbox-tests
toolboxes: $(TOOLBOX_BINS)
real: $(TOOLBOX_BINS)

$(B)/tests/real/toybox $(B)/tests/real/busybox: $(B)/tests/real/%: $(REAL_CACHE)/%/source/.unpacked \
		tests/real/lib/toolbox.sh $(REAL_DEPS)
	EMBER_HEADERS=$(CURDIR)/$(ROOT)/include CROSS=$(CROSS) \
		sh tests/real/lib/toolbox.sh $* $(REAL_CC) $(REAL_CACHE)/$*/source $(CURDIR)/$(REAL_BUILD)/$* $(CURDIR)/$@

# The peer builds: musl linked statically as a black box, through a wrapper that adds -static.
$(TOOLBOX_PEER)/musl-cc:
	@[ -n "$(TOOLBOX_MUSL)" ] || { echo "musl is not installed (package musl-dev:armhf)"; exit 1; }
	@mkdir -p $(@D)
	printf '#!/bin/sh\nexec %s -static "$$@"\n' $(TOOLBOX_MUSL) > $@
	chmod +x $@

$(TOOLBOX_PEER)/toybox $(TOOLBOX_PEER)/busybox: $(TOOLBOX_PEER)/%: $(REAL_CACHE)/%/source/.unpacked \
		tests/real/lib/toolbox.sh $(TOOLBOX_PEER)/musl-cc
	CROSS=$(CROSS) sh tests/real/lib/toolbox.sh $* $(CURDIR)/$(TOOLBOX_PEER)/musl-cc \
		$(REAL_CACHE)/$*/source $(CURDIR)/$(REAL_BUILD)/$*-musl $(CURDIR)/$@

toolbox-tests: $(TOOLBOX_BINS) $(TOOLBOX_PEER)/toybox $(TOOLBOX_PEER)/busybox
	@sh tests/real/lib/table.sh $(REAL_BUILD)
