/* image.ld: the library image, linked at a fixed address that clients are linked against. */
ENTRY(_start)

SECTIONS
{
	. = 0x20000000 + SIZEOF_HEADERS;
	.text : {
		KEEP(*(.text.entries))
		*(.text .text.*)
	}
	.rodata : { *(.rodata .rodata.*) }

	. = ALIGN(CONSTANT(MAXPAGESIZE)) + (. & (CONSTANT(MAXPAGESIZE) - 1));
	.data : { *(.data .data.*) }
	.bss : { *(.bss .bss.* COMMON) }

	/* Nothing runs before library_init: the image may not need constructors. */
	.init_array : { *(.init_array*) *(.ctors*) }
	ASSERT(SIZEOF(.init_array) == 0, "the image must not have static constructors")

	/DISCARD/ : { *(.ARM.exidx*) *(.ARM.extab*) *(.comment) *(.note*) *(.interp) }
}
