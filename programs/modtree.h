/* modtree.h: the kernel module tree as depmod writes it and modprobe reads it: where it lives,
   module names, the .modinfo section of a module file, and the text indexes. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

/* The indexes depmod writes into a release's directory, and the kernel package's own lists. */
#define MT_DEP           "modules.dep"
#define MT_ALIAS         "modules.alias"
#define MT_SOFTDEP       "modules.softdep"
#define MT_BUILTIN       "modules.builtin"
#define MT_BUILTIN_ALIAS "modules.builtin.alias"
#define MT_BUILTIN_INFO  "modules.builtin.modinfo"
#define MT_ORDER         "modules.order"

/* BASE/lib/modules/RELEASE, the running kernel's release when release is null. */
static inline int module_dir(char *dir, size_t size, const char *base, const char *release)
{
	struct utsname un;

	if (release == NULL) {
		if (uname(&un) != 0)
			return -1;
		release = un.release;
	}
	if ((size_t)snprintf(dir, size, "%s/lib/modules/%s", base != NULL ? base : "", release) >= size) {
		errno = ENAMETOOLONG;
		return -1;
	}
	return 0;
}

/* The kernel treats '-' and '_' in module names alike; names here always use '_'. */
static inline void module_name(char *name, size_t size, const char *path)
{
	const char *base = strrchr(path, '/');
	size_t n;

	base = base != NULL ? base + 1 : path;
	n = strcspn(base, ".");
	if (n >= size)
		n = size - 1;
	for (size_t i = 0; i < n; i++)
		name[i] = base[i] == '-' ? '_' : base[i];
	name[n] = '\0';
}

/* Whether two module names are the same, '-' and '_' alike; a stops at any byte in ends. */
static inline int same_module(const char *a, const char *b, size_t alen)
{
	size_t i = 0;

	for (; i < alen && b[i] != '\0'; i++) {
		char x = a[i] == '-' ? '_' : a[i], y = b[i] == '-' ? '_' : b[i];
		if (x != y)
			return 0;
	}
	return i == alen && b[i] == '\0';
}

/* Reads a whole file into a new buffer with a terminating null byte; null on failure. */
static inline char *read_file(const char *path, size_t *length)
{
	size_t size = 4096, used = 0;
	char *data = malloc(size), *bigger;
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	ssize_t n;

	if (fd < 0 || data == NULL)
		goto fail;
	while ((n = read(fd, data + used, size - used - 1)) != 0) {
		if (n < 0) {
			if (errno == EINTR)
				continue;
			goto fail;
		}
		used += (size_t)n;
		if (size - used < 2) {
			if ((bigger = realloc(data, size * 2)) == NULL)
				goto fail;
			data = bigger;
			size *= 2;
		}
	}
	close(fd);
	data[used] = '\0';
	if (length != NULL)
		*length = used;
	return data;
fail:
	if (fd >= 0)
		close(fd);
	free(data);
	return NULL;
}

/* ELF32 little-endian fields, read byte by byte (a module file's layout, not this machine's). */
static inline unsigned le16(const unsigned char *p) { return p[0] | p[1] << 8; }
static inline unsigned long le32(const unsigned char *p)
{
	return p[0] | p[1] << 8 | p[2] << 16 | (unsigned long)p[3] << 24;
}

static inline int read_at(int fd, void *buf, size_t size, off_t offset)
{
	return pread(fd, buf, size, offset) == (ssize_t)size ? 0 : -1;
}

/* The .modinfo section of the module file path (key=value strings, each ending in a null
   byte), in a new buffer; its length in *length. Reads the headers and that section only. */
static inline char *read_modinfo(const char *path, size_t *length)
{
	unsigned char eh[52], *sh = NULL;
	char *names = NULL, *info = NULL;
	unsigned long shoff, shentsize, shnum, shstrndx;
	int fd = open(path, O_RDONLY | O_CLOEXEC);

	errno = ENOEXEC;
	if (fd < 0 || read_at(fd, eh, sizeof eh, 0) != 0 || memcmp(eh, "\177ELF\1\1", 6) != 0)
		goto out;
	shoff = le32(eh + 32), shentsize = le16(eh + 46), shnum = le16(eh + 48), shstrndx = le16(eh + 50);
	if (shentsize < 40 || shnum == 0 || shstrndx >= shnum ||
	    (sh = malloc(shentsize * shnum)) == NULL || read_at(fd, sh, shentsize * shnum, shoff) != 0)
		goto out;
	{
		const unsigned char *strs = sh + shstrndx * shentsize;
		unsigned long size = le32(strs + 20);
		if ((names = malloc(size + 1)) == NULL || read_at(fd, names, size, le32(strs + 16)) != 0)
			goto out;
		names[size] = '\0';
		for (unsigned long i = 0; i < shnum; i++) {
			const unsigned char *s = sh + i * shentsize;
			unsigned long name = le32(s), len = le32(s + 20);
			if (name >= size || strcmp(names + name, ".modinfo") != 0)
				continue;
			if ((info = malloc(len + 1)) != NULL && read_at(fd, info, len, le32(s + 16)) != 0) {
				free(info);
				info = NULL;
				errno = ENOEXEC;
			} else if (info != NULL) {
				info[len] = '\0';
				*length = len;
			}
			break;
		}
	}
out:
	if (fd >= 0)
		close(fd);
	free(sh);
	free(names);
	return info;
}

/* The next line of text (advancing *cursor), with its end in *end; null at the end of text. */
static inline const char *next_line(const char **cursor, const char **end)
{
	const char *line = *cursor;

	if (line == NULL || *line == '\0')
		return NULL;
	*end = line + strcspn(line, "\n");
	*cursor = **end != '\0' ? *end + 1 : *end;
	return line;
}
