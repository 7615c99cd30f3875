// mntent.cpp: the mount-table reader, one entry per line of a stream.
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

struct mntent mount_entry;
// One buffer serves every call and grows to the longest line met: the entry returned last
// points into it and stays valid until the next call, which is all a caller may rely on.
char *mount_line_buffer;
size_t mount_line_size;

// Lines that hold nothing, blanks and comments after blanks included, are passed over:
// ending at them would hide every entry that follows.
bool holds_nothing(const char *line)
{
	const char *first = line + strspn(line, " \t");
	return *first == '#' || *first == '\n' || !*first;
}

struct mntent *parse_entry(char *line, struct mntent *entry)
{
	static const char delimiters[] = " \t\n";
	char *position;
	entry->mnt_fsname = strtok_r(line, delimiters, &position);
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
	// A piece of an over-long line that is blanks only is passed over too; a buffer of one
	// byte, which can hold nothing and reads nothing, is not, so that it cannot go round
	// for ever.
	do {
		// fgets answers null at the end even after storing bytes: a last line without
		// a newline is still a line.
		if (!fgets(buffer, size, stream) && (!buffer[0] || ferror(stream)))
			return nullptr;
	} while (buffer[0] && holds_nothing(buffer));
	return parse_entry(buffer, entry);
}

struct mntent *getmntent(FILE *stream)
{
	if (!stream)
		return nullptr;
	do {
		// The kernel's list of mounts may hold lines of several kilobytes (long option
		// lists); they come back whole.
		if (getline(&mount_line_buffer, &mount_line_size, stream) < 0)
			return nullptr;
	} while (holds_nothing(mount_line_buffer));
	return parse_entry(mount_line_buffer, &mount_entry);
}

}
