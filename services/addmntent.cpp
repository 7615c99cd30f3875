// addmntent.cpp: writing one line of a mount table.
#include <mntent.h>
#include <stdio.h>

namespace {

// The separators of the line's fields, and the escape itself, as octal escapes.
void put_field(FILE *stream, const char *field)
{
	for (const char *p = field ? field : ""; *p; p++) {
		if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\\')
			fprintf(stream, "\\%03o", static_cast<unsigned char>(*p));
		else
			putc(*p, stream);
	}
}

}

extern "C" int addmntent(FILE *stream, const struct mntent *entry)
{
	if (fseek(stream, 0, SEEK_END) < 0)
		return 1;
	const char *fields[] = { entry->mnt_fsname, entry->mnt_dir, entry->mnt_type, entry->mnt_opts };
	for (const char *f : fields) {
		put_field(stream, f);
		putc(' ', stream);
	}
	fprintf(stream, "%d %d\n", entry->mnt_freq, entry->mnt_passno);
	return fflush(stream) != 0 || ferror(stream) ? 1 : 0;
}
