// format_check.cpp: a format that stores through %n must lie in the program's read-only
// segments; one in writable memory (data, heap, stack) may have been planted by an overflow.
#include <string.h>
#include <sys/auxv.h>
#include "fortify/format_check.h"
#include "startup/process.h"

namespace {

// A program header of a 32-bit ELF file, as the kernel maps it.
struct program_header {
	unsigned type, offset, vaddr, paddr, file_size, memory_size, flags, align;
};
static_assert(sizeof(program_header) == 32, "32-bit program headers");
constexpr unsigned PT_LOAD_ = 1, PT_PHDR_ = 6, PF_W_ = 2;

// Only the conversion letter matters: flags, width, precision and size are stepped over,
// and "%%" is no conversion.
bool stores_count(const char *format)
{
	while ((format = strchr(format, '%'))) {
		format += 1 + strspn(format + 1, "#0- +'123456789.*$hljztqL");
		if (*format == 'n')
			return true;
		if (*format++ == '\0')
			break;
	}
	return false;
}

// The program's own headers say where its read-only segments lie; a program placed at
// another address than it was linked for is found by its header table's own entry.
bool read_only(const char *p)
{
	auto headers = reinterpret_cast<const program_header *>(getauxval(AT_PHDR));
	unsigned count = getauxval(AT_PHNUM);
	unsigned long bias = 0;
	for (unsigned i = 0; i < count; i++)
		if (headers[i].type == PT_PHDR_)
			bias = reinterpret_cast<unsigned long>(headers) - headers[i].vaddr;
	unsigned long address = reinterpret_cast<unsigned long>(p);
	for (unsigned i = 0; i < count; i++) {
		const program_header &h = headers[i];
		if (h.type == PT_LOAD_ && !(h.flags & PF_W_) && address - (h.vaddr + bias) < h.memory_size)
			return true;
	}
	return false;
}

}

void ember::check_format(int flag, const char *format)
{
	if (flag > 0 && stores_count(format) && !read_only(format))
		report_fatal("*** %n in a writable format ***: terminated");
}
