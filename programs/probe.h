/* probe.h: what a block device holds, read from its first blocks as init and findfs need it:
   the file system's type, UUID and label (ext2/3/4, vfat, squashfs, btrfs, xfs, swap and a
   hibernation image in swap), the partition table's type and id, and a partition's PARTUUID
   (MBR and GPT); and finding the device that a root=-style name means. */
#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

struct probe {
	char type[16];    /* empty when nothing is recognised */
	char uuid[40];
	char label[256];
	char pttype[8];   /* "dos" or "gpt" when the device holds a partition table */
	char ptuuid[40];
};

/* On-disk fields are little-endian whatever the machine. */
static inline unsigned long probe_le32(const unsigned char *p)
{
	return p[0] | p[1] << 8 | p[2] << 16 | (unsigned long)p[3] << 24;
}

static inline int probe_read(int fd, unsigned char *buf, size_t size, off_t offset)
{
	return pread(fd, buf, size, offset) == (ssize_t)size ? 0 : -1;
}

static inline void probe_uuid(char *out, const unsigned char *b)
{
	snprintf(out, 40, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
		 b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12],
		 b[13], b[14], b[15]);
}

/* A GUID as GPT stores it: the first three fields little-endian. */
static inline void probe_guid(char *out, const unsigned char *b)
{
	const unsigned char swapped[16] = { b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8],
		b[9], b[10], b[11], b[12], b[13], b[14], b[15] };
	probe_uuid(out, swapped);
}

/* A label of at most size bytes, ending at a null byte; trailing blanks dropped when asked. */
static inline void probe_label(char *out, const unsigned char *b, size_t size, int trim)
{
	size_t n = 0;

	while (n < size && n < 255 && b[n] != '\0')
		n++;
	while (trim && n > 0 && b[n - 1] == ' ')
		n--;
	memcpy(out, b, n);
	out[n] = '\0';
}

static inline int probe_zero(const unsigned char *b, size_t n)
{
	while (n > 0 && b[n - 1] == 0)
		n--;
	return n == 0;
}

static inline int probe_ext(int fd, struct probe *p)
{
	unsigned char sb[256];
	unsigned long compat, incompat, ro_compat;

	if (probe_read(fd, sb, sizeof sb, 1024) != 0 || sb[56] != 0x53 || sb[57] != 0xef)
		return 0;
	compat = probe_le32(sb + 92), incompat = probe_le32(sb + 96), ro_compat = probe_le32(sb + 100);
	if (incompat & 0x8)
		strcpy(p->type, "jbd");
	/* ext3 knows file types, recovery and meta groups, sparse super blocks, large files and
	   directory trees; any other feature makes it ext4, a journal without them ext3. */
	else if ((incompat & ~0x16ul) != 0 || (ro_compat & ~0x7ul) != 0)
		strcpy(p->type, "ext4");
	else
		strcpy(p->type, compat & 0x4 ? "ext3" : "ext2");
	probe_uuid(p->uuid, sb + 104);
	probe_label(p->label, sb + 120, 16, 0);
	return 1;
}

static inline int probe_vfat(int fd, struct probe *p)
{
	unsigned char bs[512];
	const unsigned char *id, *label;
	unsigned sector;

	if (probe_read(fd, bs, sizeof bs, 0) != 0 || bs[510] != 0x55 || bs[511] != 0xaa ||
	    (bs[0] != 0xeb && bs[0] != 0xe9))
		return 0;
	sector = bs[11] | bs[12] << 8;
	if (sector < 512 || sector > 4096 || (sector & (sector - 1)) != 0 || bs[13] == 0)
		return 0;
	if (memcmp(bs + 82, "FAT32   ", 8) == 0)
		id = bs + 67, label = bs + 71;
	else if (memcmp(bs + 54, "FAT1", 4) == 0 || memcmp(bs + 54, "FAT  ", 5) == 0)
		id = bs + 39, label = bs + 43;
	else
		return 0;
	strcpy(p->type, "vfat");
	snprintf(p->uuid, sizeof p->uuid, "%02X%02X-%02X%02X", id[3], id[2], id[1], id[0]);
	if (memcmp(label, "NO NAME    ", 11) != 0)
		probe_label(p->label, label, 11, 1);
	return 1;
}

static inline int probe_other(int fd, struct probe *p)
{
	unsigned char b[512];

	if (probe_read(fd, b, 128, 0) == 0) {
		if (memcmp(b, "hsqs", 4) == 0) {
			strcpy(p->type, "squashfs");
			return 1;
		}
		if (memcmp(b, "XFSB", 4) == 0) {
			strcpy(p->type, "xfs");
			probe_uuid(p->uuid, b + 32);
			probe_label(p->label, b + 108, 12, 0);
			return 1;
		}
	}
	if (probe_read(fd, b, 512, 0x10000) == 0 && memcmp(b + 64, "_BHRfS_M", 8) == 0) {
		strcpy(p->type, "btrfs");
		probe_uuid(p->uuid, b + 32);
		probe_label(p->label, b + 299, 256 - 43, 0);
		return 1;
	}
	return 0;
}

/* Swap keeps its signature in the last bytes of its first page, whichever size pages have;
   a hibernation image replaces that signature with its own. */
static inline int probe_swap(int fd, struct probe *p)
{
	static const char *const hibernation[] = { "S1SUSPEND", "S2SUSPEND", "ULSUSPEND",
		"LINHIB0001", "\xed\xc3\x02\xe9\x98\x56\xe5\x0c" };
	unsigned char tail[10], header[48];

	for (long page = 4096; page <= 65536; page *= 2) {
		const char *type = NULL;
		if (probe_read(fd, tail, sizeof tail, page - 10) != 0)
			return 0;
		if (memcmp(tail, "SWAPSPACE2", 10) == 0 || memcmp(tail, "SWAP-SPACE", 10) == 0)
			type = "swap";
		for (unsigned i = 0; type == NULL && i < sizeof hibernation / sizeof *hibernation; i++)
			if (memcmp(tail, hibernation[i], strlen(hibernation[i])) == 0)
				type = "swsuspend";
		if (type == NULL)
			continue;
		strcpy(p->type, type);
		if (probe_read(fd, header, sizeof header, 1024) == 0 && memcmp(tail, "SWAP-SPACE", 10) != 0) {
			if (!probe_zero(header + 12, 16))
				probe_uuid(p->uuid, header + 12);
			probe_label(p->label, header + 28, 16, 0);
		}
		return 1;
	}
	return 0;
}

/* The partition table: GPT (behind its protective MBR entry) or MBR. Sectors of 512 bytes. */
static inline int probe_table(int fd, struct probe *p)
{
	unsigned char b[512];

	if (probe_read(fd, b, 512, 512) == 0 && memcmp(b, "EFI PART", 8) == 0) {
		strcpy(p->pttype, "gpt");
		probe_guid(p->ptuuid, b + 56);
		return 1;
	}
	if (probe_read(fd, b, 512, 0) != 0 || b[510] != 0x55 || b[511] != 0xaa)
		return 0;
	for (int i = 0; i < 4; i++) {
		unsigned char boot = b[446 + i * 16];
		if (boot != 0 && boot != 0x80)
			return 0;
	}
	strcpy(p->pttype, "dos");
	snprintf(p->ptuuid, sizeof p->ptuuid, "%08lx", probe_le32(b + 440));
	return 1;
}

/* Fills p from the device open on fd; 0 when it holds something recognised, else -1. */
static inline int probe_device(int fd, struct probe *p)
{
	memset(p, 0, sizeof *p);
	if (probe_ext(fd, p) || probe_other(fd, p) || probe_swap(fd, p) || probe_vfat(fd, p))
		return 0;
	return probe_table(fd, p) ? 0 : -1;
}

/* The PARTUUID of partition number (from 1) in the table of the disk open on fd. */
static inline int probe_partuuid(int fd, unsigned number, char *out, size_t size)
{
	unsigned char b[512];

	if (probe_read(fd, b, 512, 512) == 0 && memcmp(b, "EFI PART", 8) == 0) {
		unsigned long long lba = probe_le32(b + 72) | (unsigned long long)probe_le32(b + 76) << 32;
		unsigned long entries = probe_le32(b + 80), entry_size = probe_le32(b + 84);
		unsigned char e[128];
		if (number == 0 || number > entries || entry_size < 128 ||
		    probe_read(fd, e, 128, (off_t)(lba * 512 + (number - 1) * entry_size)) != 0 ||
		    probe_zero(e, 16))
			return -1;
		probe_guid(out, e + 16);
		return 0;
	}
	if (probe_read(fd, b, 512, 0) != 0 || b[510] != 0x55 || b[511] != 0xaa)
		return -1;
	if (number == 0 || number > 4 || b[446 + (number - 1) * 16 + 4] == 0)
		return -1;
	snprintf(out, size, "%08lx-%02x", probe_le32(b + 440), number);
	return 0;
}

/* A name as root= takes it, case-insensitive for the hexadecimal ids. */
static inline int probe_same(const char *a, const char *b, int fold)
{
	if (!fold)
		return strcmp(a, b) == 0;
	while (*a != '\0' && tolower((unsigned char)*a) == tolower((unsigned char)*b))
		a++, b++;
	return *a == *b;
}

/* Reads a short sysfs file into buf without its newline; -1 when it cannot. */
static inline int probe_sysfs(const char *path, char *buf, size_t size)
{
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	ssize_t n = fd >= 0 ? read(fd, buf, size - 1) : -1;

	if (fd >= 0)
		close(fd);
	if (n < 0)
		return -1;
	buf[n] = '\0';
	buf[strcspn(buf, "\n")] = '\0';
	return 0;
}

/* Finds the block device that device_name stands for: UUID=, LABEL=, PARTUUID=, MAJ:MIN or
   /dev/NAME, among the kernel's block devices of /sys/class/block. Writes its /dev path into
   path and what it holds into found; 0, or -1 while no such device exists. */
static inline int probe_find(const char *device_name, char *path, size_t size, struct probe *found)
{
	char sys[300], text[64];
	const char *want = NULL;
	enum { BY_UUID, BY_LABEL, BY_PARTUUID, BY_NUMBER, BY_PATH } by;
	struct dirent *entry;
	DIR *d;
	int result = -1;

	if (strncmp(device_name, "UUID=", 5) == 0)
		by = BY_UUID, want = device_name + 5;
	else if (strncmp(device_name, "LABEL=", 6) == 0)
		by = BY_LABEL, want = device_name + 6;
	else if (strncmp(device_name, "PARTUUID=", 9) == 0)
		by = BY_PARTUUID, want = device_name + 9;
	else if (strncmp(device_name, "/dev/", 5) == 0)
		by = BY_PATH, want = device_name + 5;
	else
		by = BY_NUMBER, want = device_name;
	if ((d = opendir("/sys/class/block")) == NULL)
		return -1;
	while (result != 0 && (entry = readdir(d)) != NULL) {
		const char *name = entry->d_name;
		int fd;

		if (name[0] == '.')
			continue;
		snprintf(path, size, "/dev/%s", name);
		if (by == BY_PATH && strcmp(name, want) != 0)
			continue;
		if (by == BY_NUMBER) {
			snprintf(sys, sizeof sys, "/sys/class/block/%s/dev", name);
			if (probe_sysfs(sys, text, sizeof text) != 0 || strcmp(text, want) != 0)
				continue;
		}
		if ((fd = open(path, O_RDONLY | O_CLOEXEC)) < 0)
			continue;
		if (probe_device(fd, found) != 0)
			memset(found, 0, sizeof *found);
		close(fd);
		if (by == BY_UUID && !probe_same(found->uuid, want, 1))
			continue;
		if (by == BY_LABEL && !probe_same(found->label, want, 0))
			continue;
		if (by == BY_PARTUUID) {
			/* A partition's directory sits inside its disk's, and says its number. */
			char target[256], uuid[40];
			ssize_t n;
			snprintf(sys, sizeof sys, "/sys/class/block/%s/partition", name);
			if (probe_sysfs(sys, text, sizeof text) != 0)
				continue;
			snprintf(sys, sizeof sys, "/sys/class/block/%s", name);
			if ((n = readlink(sys, target, sizeof target - 1)) <= 0)
				continue;
			target[n] = '\0';
			*strrchr(target, '/') = '\0';
			snprintf(sys, sizeof sys, "/dev/%s", strrchr(target, '/') ? strrchr(target, '/') + 1 : target);
			if ((fd = open(sys, O_RDONLY | O_CLOEXEC)) < 0)
				continue;
			n = probe_partuuid(fd, (unsigned)atoi(text), uuid, sizeof uuid);
			close(fd);
			if (n != 0 || !probe_same(uuid, want, 1))
				continue;
		}
		result = 0;
	}
	closedir(d);
	return result;
}
