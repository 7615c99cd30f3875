# boot/boot.mk: the early-boot tools of programs/, an initramfs holding them with the image
# and the shells dash and sash, a 32-bit ARM kernel from the distribution, and the boot of all
# that under qemu-system-arm.
# `make boot` builds and boots; `make check` runs the boot last, as the unit boot/boot.

EMBER_CACHE  ?= $(HOME)/.cache/ember
BOOT_MODULES := romfs brd
PROGRAMS     := $(patsubst programs/%.c,$(B)/programs/%,$(wildcard programs/*.c))

.PHONY: programs boot boot-files
programs: $(PROGRAMS)

$(B)/programs/%: programs/%.c $(wildcard programs/*.h) $(STAMP) $(TOOLS) | headers
	@mkdir -p $(@D)
	$(B)/bin/ember-cc -Os -Wall -Wextra -s -o $@ $<

# The kernel follows the distribution's current armmp package, so it is asked for every time;
# the cache makes that cheap once the package has been fetched.
$(B)/boot/mkromfs: boot/mkromfs.c $(STAMP) $(TOOLS) | headers
	@mkdir -p $(@D)
	$(B)/bin/ember-cc -Os -Wall -Wextra -o $@ $<

# The shells come from tests/real/real.mk: dash, built from Debian's sources, is /bin/sh, and
# sash is /bin/sash.
BOOT_SHELLS := $(B)/tests/real/dash $(B)/tests/real/sash

boot-files: all programs $(B)/boot/mkromfs $(BOOT_SHELLS)
	@mkdir -p $(B)/boot $(EMBER_CACHE)
	OBJCOPY=$(OBJCOPY) sh boot/fetch-kernel.sh $(EMBER_CACHE) $(BOOT_MODULES) > $(B)/boot/kernel.dir
	sh boot/initramfs.sh $(B)/boot/initramfs.cpio $(ROOT) $(B)/programs $$(cat $(B)/boot/kernel.dir) \
		"$(B)/bin/ember-run $(B)/boot/mkromfs" $(BOOT_SHELLS)

boot: boot-files
	sh boot/boot.sh

CHECK_LAST  += $(if $(T),$(if $(filter boot%,$(T)),boot/boot),boot/boot)
CHECK_BUILD += programs $(if $(filter boot/boot,$(CHECK_LAST)),boot-files)
