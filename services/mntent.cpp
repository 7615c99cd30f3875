// mntent.cpp: the mount-table reader, one entry per line of a stream.
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

constexpr int mount_line_size = 1024;

struct mntent mount_entry;
// One buffer serves every call: the entry returned last points into it and stays valid
// until the next call, which is all a caller may rely on.
char *mount_line_buffer;

} // namespace

extern "C" {

FILE *setmntent(const char *filename, const char *type)
{
	return fopen(filename, type);
}

int endmntent(FILE *stream)
{
	if (stream)
		fclose(stream);
	return 1;
}

struct mntent *getmntent_r(FILE *stream, struct mntent *entry, char *buffer, int size)
{
	// fgets leaves a buffer of size 0 untouched, with no terminating zero to stop at.
	if (!stream || !entry || !buffer || size < 1)
		return nullptr;
	// Lines that hold nothing, blanks and comments after blanks included, are passed over:
	// ending at them would hide every entry that follows. A piece of an over-long line that
	// is blanks only is passed over too; a buffer of one byte, which can hold nothing and
	// reads nothing, is not, so that it cannot go round for ever.
	const char *first;
	do {
		// fgets answers null at the end even after storing bytes: a last line without
		// a newline is still a line.
		if (!fgets(buffer, size, stream) && (!buffer[0] || ferror(stream)))
			return nullptr;
		first = buffer + strspn(buffer, " \t");
	} while (*first == '#' || *first == '\n' || (!*first && first != buffer));

	static const char delimiters[] = " \t\n";
	char *position;
	entry->mnt_fsname = strtok_r(buffer, delimiters, &position);
	entry->mnt_dir = strtok_r(nullptr, delimiters, &position);
	entry->mnt_type = strtok_r(nullptr, delimiters, &position);
	if (!entry->mnt_fsname || !entry->mnt_dir || !entry->mnt_type)
		return nullptr;
	char *opts = strtok_r(nullptr, delimiters, &position);
	entry->mnt_opts = opts ? opts : const_cast<char *>("");
	char *freq = strtok_r(nullptr, delimiters, &position);
	entry->mnt_freq = freq ? atoi(freq) : 0;
	char *passno = strtok_r(nullptr, delimiters, &position);
	entry->mnt_passno = passno ? atoi(passno) : 0;
	return entry;
}

struct mntent *getmntent(FILE *stream)
{
	if (!mount_line_buffer) {
		mount_line_buffer = static_cast<char *>(malloc(mount_line_size));
		if (!mount_line_buffer)
			return nullptr;
	}
	return getmntent_r(stream, &mount_entry, mount_line_buffer, mount_line_size);
}

}
