/* scratch.h: a private directory under /tmp for the kernel tests, built without the stream
   or formatting code, and removed again at the end. */
#ifndef EMBER_TESTS_SCRATCH_H
#define EMBER_TESTS_SCRATCH_H

#include <unistd.h>
#include <sys/stat.h>

static char scratch_dir[64];

static char *scratch_append(char *p, const char *s)
{
	while (*s)
		*p++ = *s++;
	*p = 0;
	return p;
}

/* Creates /tmp/ember-<name>-<pid>; returns 0 on success. */
static int scratch_open(const char *name)
{
	char digits[12], *d = digits + sizeof digits;
	unsigned pid = (unsigned)getpid();
	*--d = 0;
	do
		*--d = (char)('0' + pid % 10);
	while (pid /= 10);
	char *p = scratch_append(scratch_dir, "/tmp/ember-");
	p = scratch_append(p, name);
	p = scratch_append(p, "-");
	scratch_append(p, d);
	return mkdir(scratch_dir, 0700);
}

/* The path of a file inside the scratch directory, in one of four rotating buffers. */
static const char *scratch_path(const char *file)
{
	static char paths[4][128];
	static int next;
	char *p = paths[next++ & 3];
	scratch_append(scratch_append(scratch_append(p, scratch_dir), "/"), file);
	return p;
}

/* Removes the named files (a null-terminated list) and the directory itself. */
static void scratch_close(const char *const *files)
{
	for (; *files; files++)
		unlink(scratch_path(*files));
	rmdir(scratch_dir);
}

#endif
