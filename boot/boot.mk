# boot/boot.mk: the early-boot tools of programs/, an initramfs holding them with the image,
# the shells dash and sash and the kernel modules a root needs, disk images of real roots, a
# 32-bit ARM kernel from the distribution, and the boots of all that under qemu-system-arm.
# `make boot` builds and boots; `make check` runs the boots last (boot/boot, boot/variants).

EMBER_CACHE  ?= $(HOME)/.cache/ember
PROGRAMS     := $(patsubst programs/%.c,$(B)/programs/%,$(wildcard programs/*.c))

# The file systems a root may have. The initramfs carries their modules and whatever depmod's
# indexes say those need (dependencies, soft dependencies); this list is the only place that
# names them.
BOOT_FILESYSTEMS := ext4 vfat squashfs
# Everything the initramfs is to load: the virtio disk's transport and driver, the file
# systems, and the code pages vfat asks for when it mounts.
BOOT_REQUESTS := virtio_mmio virtio_blk $(BOOT_FILESYSTEMS:%=fs-%) nls_cp437 nls_ascii

.PHONY: programs boot boot-files
programs: $(PROGRAMS)

$(B)/programs/%: programs/%.c $(wildcard programs/*.h) $(STAMP) $(TOOLS) | headers
	@mkdir -p $(@D)
	$(B)/bin/ember-cc -Os -Wall -Wextra -s -o $@ $<

# The shells come from tests/real/real.mk: dash, built from Debian's sources, is /bin/sh, and
# sash is /bin/sash.
BOOT_SHELLS := $(B)/tests/real/dash $(B)/tests/real/sash

# The kernel follows the distribution's current armmp package, so it is asked for every time;
# the cache makes that cheap once the package has been fetched.
boot-files: all programs $(BOOT_SHELLS)
	@mkdir -p $(B)/boot $(EMBER_CACHE)
	sh boot/fetch-kernel.sh $(EMBER_CACHE) > $(B)/boot/kernel.dir
	sh boot/initramfs.sh $(B)/boot/initramfs.cpio $(ROOT) $(B)/programs $$(cat $(B)/boot/kernel.dir) \
		$(B)/bin/ember-run $(BOOT_SHELLS) $(BOOT_REQUESTS)
	sh boot/disks.sh $(B)/boot $(ROOT) $(B)/programs $(BOOT_SHELLS) $(EMBER_CACHE)

boot: boot-files
	sh boot/boot.sh

CHECK_LAST  += $(if $(T),$(filter boot/boot boot/variants,$(T:%/=%) $(T:%=%/boot) $(T:%=%/variants)),boot/boot boot/variants)
CHECK_BUILD += programs $(if $(filter boot/%,$(CHECK_LAST)),boot-files)

# Tests that include the programs' shared helpers are rebuilt with them.
$(B)/tests/programs/delete_tree: programs/switchroot.h
