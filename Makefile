# ember: one image that is both the program interpreter of its clients and their C library.
# `make` builds build/ (image, headers, ember-cc, ember-run); `make check` runs the tests.

CROSS    ?= arm-linux-gnueabihf-
CXX      := $(CROSS)g++
OBJCOPY  := $(CROSS)objcopy
NM       := $(CROSS)nm
SIZE     := $(CROSS)size
PREFIX   ?= /usr/local
DESTDIR  ?=
# Where the image lives at run time: the absolute interpreter path that clients carry.
INTERP_DIR ?= /lib

B        := build
ROOT     := $(B)/sysroot
ARCH     := -march=armv7-a+fp -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb
CXXFLAGS := $(ARCH) -Os -std=gnu++20 -ffreestanding -fno-exceptions -fno-rtti \
            -fno-threadsafe-statics -fno-asynchronous-unwind-tables -fno-unwind-tables \
            -fno-tree-loop-distribute-patterns -fno-pic -fno-pie -fno-stack-protector \
            -ffunction-sections -fdata-sections -nostdinc -nostdinc++ -Iinclude -I. \
            -Wall -Wextra -MMD -MP
ASFLAGS  := $(ARCH) -nostdinc -Iinclude -I.

SUBSYSTEMS := startup syscalls string ctype format malloc stdio process signal services time locale resolver fortify regex math
SRCS     := $(foreach d,$(SUBSYSTEMS),$(wildcard $(d)/*.cpp $(d)/*.S))
OBJS     := $(SRCS:%=$(B)/obj/%.o) $(B)/obj/gen/entries.S.o
EXPORTS  := $(foreach d,$(SUBSYSTEMS),$(wildcard $(d)/*.exports))
SIZE_IMAGES := $(B)/image.elf
LINK_IMAGE   = $(CXX) $(ARCH) -nostdlib -static -no-pie -Wl,-T,tools/image.ld -Wl,--gc-sections \
               -Wl,-z,noexecstack -Wl,--build-id=none

TEST_SRCS  := $(wildcard tests/*/*.c tests/*/*.cpp)
TEST_UNITS := $(sort $(basename $(TEST_SRCS)) $(basename $(wildcard tests/*/*.sh)))
RUN_UNITS  := $(if $(T),$(filter $(addsuffix %,$(T)),$(TEST_UNITS)),$(TEST_UNITS))
TEST_BINS  := $(patsubst %,$(B)/%,$(filter $(basename $(TEST_SRCS)),$(RUN_UNITS)))
TEST_FLAGS := -O2 -fno-builtin -Wall -Wextra -Wno-unused-function

TOOLS    := $(B)/bin/ember-cc $(B)/bin/ember-run
STAMP    := $(ROOT)/lib/.image

.PHONY: all example check bench install clean size
all: $(STAMP) $(TOOLS) headers

# Each fragment adds its objects, exports and rules before the image's rules read them.
include zlib/zlib.mk
include tests/real/real.mk

# --- the image -------------------------------------------------------------------------

$(B)/gen/entries.S: syscalls/entries.list syscalls/entries.awk
	@mkdir -p $(@D)
	awk -f syscalls/entries.awk $< > $@

$(B)/gen/exports.list: syscalls/entries.list syscalls/entries.awk $(EXPORTS)
	@mkdir -p $(@D)
	{ awk -v mode=exports -f syscalls/entries.awk syscalls/entries.list; cat $(EXPORTS); } | sort > $@.tmp
	@dups=$$(uniq -d $@.tmp); [ -z "$$dups" ] || { echo "exported twice: $$dups"; exit 1; }
	mv $@.tmp $@

# The image's frames that hold character arrays carry the stack protector (IMAGE_PROTECTOR=
# builds without it; -strong would guard every array at twice the cost, see the README). The
# start-up runs before the guard is set, the report of a smashed stack must not check itself,
# and isatty runs for every standard stream at start-up on a record the kernel fills.
IMAGE_PROTECTOR ?= -fstack-protector
$(B)/obj/%.cpp.o: PROTECTOR = $(IMAGE_PROTECTOR)
$(B)/obj/startup/init.cpp.o $(B)/obj/startup/guard.cpp.o $(B)/obj/syscalls/isatty.cpp.o: PROTECTOR =

$(B)/obj/%.cpp.o: %.cpp
	@mkdir -p $(@D)
	$(CXX) $(CXXFLAGS) $(PROTECTOR) -c -o $@ $<

$(B)/obj/%.S.o: %.S
	@mkdir -p $(@D)
	$(CXX) $(ASFLAGS) -c -o $@ $<

$(B)/obj/gen/entries.S.o: $(B)/gen/entries.S
	@mkdir -p $(@D)
	$(CXX) $(ASFLAGS) -c -o $@ $<

# Every exported name must be defined with C linkage, or the link fails.
$(B)/image.elf: $(OBJS) tools/image.ld $(B)/gen/exports.list
	sed 's/^/-Wl,--require-defined=/' $(B)/gen/exports.list > $(B)/gen/require.rsp
	$(LINK_IMAGE) @$(B)/gen/require.rsp -o $@ $(OBJS) -lgcc

# The client link stub holds the exported names and nothing else; the interpreter name carries
# a hash of their addresses, so a client can only ever start with the build it was linked to.
# ember-start.o is the start object of clients with constructors (see ember-cc).
$(STAMP): $(B)/image.elf $(B)/gen/exports.list startup/client/start.cpp
	@mkdir -p $(ROOT)/lib
	$(OBJCOPY) --strip-all --keep-symbols=$(B)/gen/exports.list $< $(ROOT)/lib/ember.syms
	$(OBJCOPY) --strip-debug --discard-all $< $(ROOT)/lib/ember-internal.syms
	@want=$$(wc -l < $(B)/gen/exports.list); got=$$($(NM) $(ROOT)/lib/ember.syms | grep -c ' [TDBRW] '); \
	 [ "$$want" = "$$got" ] || { echo "export check: $$want names listed, $$got exported"; exit 1; }
	name=ember-$$($(NM) $(ROOT)/lib/ember.syms | sort | sha256sum | cut -c1-16); \
	 rm -f $(ROOT)/lib/ember-[0-9a-f]*; $(OBJCOPY) --strip-all $< $(ROOT)/lib/$$name; \
	 echo "$(INTERP_DIR)/$$name" > $(ROOT)/lib/ember.interp; \
	 printf '\t.section .interp, "aR"\n\t.asciz "%s"\n\t.section .note.GNU-stack, "", %%progbits\n' \
		"$(INTERP_DIR)/$$name" > $(B)/gen/interp.S
	$(CXX) $(ASFLAGS) -c -o $(ROOT)/lib/ember-interp.o $(B)/gen/interp.S
	$(CXX) $(filter-out -MMD -MP,$(CXXFLAGS)) -c -o $(ROOT)/lib/ember-start.o startup/client/start.cpp
	cp $(B)/gen/exports.list $(ROOT)/lib/ember.exports
	@touch $@

.PHONY: headers
headers: $(B)/gen/syscall.h
	@mkdir -p $(ROOT)/include/sys
	@cp -Rp include/. $(ROOT)/include/
	@cp -p $(B)/gen/syscall.h $(ROOT)/include/sys/syscall.h

# sys/syscall.h carries the call numbers of the cross compiler's kernel headers.
$(B)/gen/syscall.h: syscalls/syscall_h.awk
	@mkdir -p $(@D)
	echo '#include <asm/unistd.h>' | $(CROSS)gcc -E -dM -xc - | awk -f $< > $@.tmp
	mv $@.tmp $@

$(B)/bin/%: tools/%.in
	@mkdir -p $(@D)
	sed -e 's|@ROOT@|../sysroot|' -e 's|@CROSS@|$(CROSS)|' $< > $@
	chmod +x $@

# Each image's sections, then the size of the image file the kernel maps.
# The image's code and read-only data, zlib included, stay within IMAGE_LIMIT bytes.
IMAGE_LIMIT := 131072
size: $(SIZE_IMAGES)
	$(SIZE) $^
	@for f in $^; do $(OBJCOPY) --strip-all $$f $$f.bare; \
	 echo "$$f: image file $$(wc -c < $$f.bare) bytes"; rm -f $$f.bare; done
	@text=$$($(SIZE) $(B)/image.elf | awk 'NR == 2 { print $$1 }'); \
	 echo "code and read-only data: $$text of at most $(IMAGE_LIMIT) bytes ($$((($(IMAGE_LIMIT) - text))) to spare)"

# --- example, tests, benchmarks ----------------------------------------------------------

example: all $(B)/examples/hello
	$(B)/bin/ember-run $(B)/examples/hello; echo "hello exited with status $$?"

$(B)/examples/%: examples/%.c $(STAMP) $(TOOLS) | headers
	@mkdir -p $(@D)
	$(B)/bin/ember-cc -Os -Wall -o $@ $<

$(B)/tests/%: tests/%.c $(STAMP) $(TOOLS) tests/check.h | headers
	@mkdir -p $(@D)
	$(B)/bin/ember-cc $(TEST_FLAGS) $(if $(findstring .internal,$*),--ember-internal) -Itests -o $@ $<

$(B)/tests/%: tests/%.cpp $(STAMP) $(TOOLS) tests/check.h | headers
	@mkdir -p $(@D)
	$(B)/bin/ember-cc $(TEST_FLAGS) $(if $(findstring .internal,$*),--ember-internal) -Itests -o $@ $<

# A test that does not build counts as failed; the others still run. Fragments may add to
# CHECK_BUILD (built before the tests run) and CHECK_LAST (units run after the emulator tests).
check: all
	@$(MAKE) --no-print-directory -k $(TEST_BINS) $(CHECK_BUILD) || true
	@sh tools/run-tests.sh $(RUN_UNITS) $(CHECK_LAST)

include bench/bench.mk
include boot/boot.mk

# --- installation ------------------------------------------------------------------------

install: all
	set -e; lib=$(DESTDIR)$(PREFIX)/lib/ember; \
	 mkdir -p $$lib/lib $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(INTERP_DIR); \
	 cp -R $(ROOT)/include $$lib/; \
	 cp $(ROOT)/lib/ember.syms $(ROOT)/lib/ember.exports $(ROOT)/lib/ember-interp.o $(ROOT)/lib/ember-start.o \
		$(ROOT)/lib/ember.interp $$lib/lib/; \
	 cp $(ROOT)/lib/ember-[0-9a-f]* $(DESTDIR)$(INTERP_DIR)/; \
	 sed -e 's|@ROOT@|../lib/ember|' -e 's|@CROSS@|$(CROSS)|' tools/ember-cc.in > $(DESTDIR)$(PREFIX)/bin/ember-cc; \
	 sed -e 's|@ROOT@|/|' -e 's|@CROSS@|$(CROSS)|' tools/ember-run.in > $(DESTDIR)$(PREFIX)/bin/ember-run; \
	 chmod +x $(DESTDIR)$(PREFIX)/bin/ember-cc $(DESTDIR)$(PREFIX)/bin/ember-run

clean:
	rm -rf $(B)

-include $(OBJS:.o=.d)
