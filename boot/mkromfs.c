/* mkromfs: mkromfs IMAGE DIRECTORY writes a romfs image of the tree DIRECTORY (regular files,
   directories and symbolic links). The boot check loads it into a RAM disk as the real root that
   init switches to. It is an ember client itself, run under the emulator at build time. */
#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { HARD_LINK, DIRECTORY, REGULAR, SYMLINK, EXECUTABLE = 8 };
enum { MAX_ENTRIES = 64, MAX_DATA = 1 << 20 };

struct entry {
	char name[64];
	uint32_t at, next, type, info, size;
};

/* The kernel's getdents64 record. */
struct kernel_dirent {
	uint64_t ino;
	int64_t off;
	uint16_t reclen;
	uint8_t type;
	char name[];
};

static int image;
static uint32_t end;
static char data[MAX_DATA];

static uint32_t align16(uint32_t n)
{
	return (n + 15) & ~15u;
}

static void put32(unsigned char *p, uint32_t v)
{
	p[0] = v >> 24, p[1] = v >> 16, p[2] = v >> 8, p[3] = v;
}

/* The sum of the big-endian words of an area; romfs wants 0, with the check sum included. */
static uint32_t sum(const unsigned char *p, uint32_t length)
{
	uint32_t total = 0;

	for (uint32_t i = 0; i < length; i += 4)
		total += (uint32_t)p[i] << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3];
	return total;
}

static int put(const void *bytes, uint32_t length, uint32_t at)
{
	return pwrite(image, bytes, length, at) == (ssize_t)length ? 0 : -1;
}

static int write_header(const struct entry *e)
{
	unsigned char header[16 + 64] = { 0 };
	uint32_t length = 16 + align16(strlen(e->name) + 1);

	put32(header, e->next | e->type);
	put32(header + 4, e->info);
	put32(header + 8, e->size);
	strcpy((char *)header + 16, e->name);
	put32(header + 12, -sum(header, length));
	return put(header, length, e->at);
}

/* Writes the entries of dir (and all below it); returns the offset of the first, 0 when empty. */
static uint32_t write_directory(const char *dir, uint32_t self)
{
	struct entry list[MAX_ENTRIES + 1];
	char buffer[4096], path[4096];
	int fd = open(dir, O_RDONLY | O_DIRECTORY), count = 0;
	ssize_t got;

	if (fd < 0) {
		perror(dir);
		return -1;
	}
	while ((got = getdents64(fd, buffer, sizeof buffer)) > 0)
		for (ssize_t at = 0; at < got; at += ((struct kernel_dirent *)(buffer + at))->reclen) {
			const char *name = ((struct kernel_dirent *)(buffer + at))->name;
			int i = count++;
			if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0 || count > MAX_ENTRIES) {
				count--;
				continue;
			}
			/* Kept in name order, which makes the image the same on every run. */
			for (; i > 0 && strcmp(list[i - 1].name, name) > 0; i--)
				list[i] = list[i - 1];
			strlcpy(list[i].name, name, sizeof list[i].name);
		}
	close(fd);
	if (self != 0) {
		/* The root's first entry is "." itself, a directory whose list starts there. */
		memmove(list + 1, list, count++ * sizeof list[0]);
		strcpy(list[0].name, ".");
	}
	for (int i = 0; i < count; i++) {
		struct entry *e = &list[i];
		struct stat st;
		ssize_t length = 0;

		e->at = end;
		e->info = e->size = 0;
		end = align16(end + 16 + align16(strlen(e->name) + 1));
		if (snprintf(path, sizeof path, "%s/%s", dir, e->name) >= (int)sizeof path) {
			fprintf(stderr, "mkromfs: %s/%s: name too long\n", dir, e->name);
			return -1;
		}
		if (i == 0 && self != 0) {
			e->type = DIRECTORY | EXECUTABLE;
			e->info = self;
			continue;
		}
		if (lstat(path, &st) != 0) {
			perror(path);
			return -1;
		}
		if (S_ISDIR(st.st_mode)) {
			e->type = DIRECTORY | EXECUTABLE;
			e->info = write_directory(path, 0);
			if (e->info == (uint32_t)-1)
				return -1;
			continue;
		}
		if (S_ISLNK(st.st_mode)) {
			e->type = SYMLINK;
			length = readlink(path, data, sizeof data);
		} else if (S_ISREG(st.st_mode)) {
			e->type = REGULAR | (st.st_mode & 0100 ? EXECUTABLE : 0);
			if ((fd = open(path, O_RDONLY)) >= 0) {
				length = read(fd, data, sizeof data);
				close(fd);
			}
		} else {
			fprintf(stderr, "mkromfs: %s: not a file, directory or link\n", path);
			return -1;
		}
		if (length < 0 || length == sizeof data || put(data, length, end) != 0) {
			fprintf(stderr, "mkromfs: %s: cannot copy\n", path);
			return -1;
		}
		e->size = length;
		end = align16(end + length);
	}
	for (int i = 0; i < count; i++) {
		list[i].next = i + 1 < count ? list[i + 1].at : 0;
		if (write_header(&list[i]) != 0)
			return -1;
	}
	return count > 0 ? list[0].at : 0;
}

int main(int argc, char **argv)
{
	unsigned char volume[512] = "-rom1fs-";
	uint32_t size;

	if (argc != 3) {
		fprintf(stderr, "usage: mkromfs IMAGE DIRECTORY\n");
		return 2;
	}
	image = open(argv[1], O_RDWR | O_CREAT | O_TRUNC, 0644);
	if (image < 0) {
		perror(argv[1]);
		return 1;
	}
	strcpy((char *)volume + 16, "root");
	end = 32;
	if (write_directory(argv[2], end) == (uint32_t)-1)
		return 1;
	/* Whole kilobytes, so that the image fills blocks of the device it is copied to. */
	size = (end + 1023) & ~1023u;
	if (pread(image, volume + 32, 512 - 32, 32) < 0 || ftruncate(image, size) != 0)
		return 1;
	put32(volume + 8, size);
	put32(volume + 12, -sum(volume, 512));
	if (put(volume, 32, 0) != 0 || close(image) != 0) {
		perror(argv[1]);
		return 1;
	}
	return 0;
}
