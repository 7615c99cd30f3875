/* mount: mount [-t TYPE] [-o OPTION,...] SOURCE TARGET mounts a file system; the usual option
   words become mount flags and the others go to the file system as its data. Without
   arguments, prints the mount table. */
#include <errno.h>
#include <mntent.h>
#include <stdio.h>
#include <string.h>
#include <sys/mount.h>
#include <unistd.h>

#include "output.h"

/* Each word sets the bits in set and then clears the bits in clear, so the last word wins: "ro,rw"
   first sets MS_RDONLY and then clears it, leaving 0. "defaults" changes nothing. */
static const struct { const char *word; unsigned long set, clear; } words[] = {
	{ "defaults", 0, 0 },
	{ "ro", MS_RDONLY, 0 },         { "rw", 0, MS_RDONLY },
	{ "nosuid", MS_NOSUID, 0 },     { "suid", 0, MS_NOSUID },
	{ "nodev", MS_NODEV, 0 },       { "dev", 0, MS_NODEV },
	{ "noexec", MS_NOEXEC, 0 },     { "exec", 0, MS_NOEXEC },
	{ "sync", MS_SYNCHRONOUS, 0 },  { "async", 0, MS_SYNCHRONOUS },
	{ "dirsync", MS_DIRSYNC, 0 },   { "remount", MS_REMOUNT, 0 },
	{ "bind", MS_BIND, 0 },         { "rbind", MS_BIND | MS_REC, 0 },
	{ "move", MS_MOVE, 0 },         { "silent", MS_SILENT, 0 },
	{ "noatime", MS_NOATIME, 0 },   { "atime", 0, MS_NOATIME },
	{ "nodiratime", MS_NODIRATIME, 0 }, { "diratime", 0, MS_NODIRATIME },
	{ "relatime", MS_RELATIME, 0 }, { "norelatime", 0, MS_RELATIME },
	{ "strictatime", MS_STRICTATIME, 0 }, { "lazytime", MS_LAZYTIME, 0 },
};

/* Turns the option words into flags; the words it does not know are copied into data. */
static unsigned long parse_options(char *options, char *data, size_t size)
{
	unsigned long flags = 0;
	char *rest;

	/* Data starts empty so the first unknown word gets no leading comma. When every word is known,
	   data stays empty and main passes NULL instead. */
	data[0] = '\0';
	/* strtok_r writes null bytes into options itself and skips empty words, so "ro,,noexec" yields
	   two words. */
	for (char *w = strtok_r(options, ",", &rest); w != NULL; w = strtok_r(NULL, ",", &rest)) {
		unsigned i = 0;
		while (i < sizeof words / sizeof words[0] && strcmp(w, words[i].word) != 0)
			i++;
		if (i < sizeof words / sizeof words[0]) {
			flags = (flags | words[i].set) & ~words[i].clear;
		} else {
			/* Unknown words are joined in their order: "ro,mode=755,size=1m" leaves data as
			   "mode=755,size=1m". strlcat stops at size bytes. */
			if (data[0] != '\0')
				strlcat(data, ",", size);
			strlcat(data, w, size);
		}
	}
	return flags;
}

static int print_table(void)
{
	FILE *table = setmntent("/proc/mounts", "r");
	struct mntent *entry;

	if (table == NULL) {
		perror("mount: /proc/mounts");
		return 1;
	}
	while ((entry = getmntent(table)) != NULL)
		printf("%s on %s type %s (%s)\n", entry->mnt_fsname, entry->mnt_dir,
		       entry->mnt_type, entry->mnt_opts);
	endmntent(table);
	return 0;
}

int main(int argc, char **argv)
{
	char *type = NULL, *options = NULL, data[1024] = "";
	unsigned long flags = 0;
	int c;

	check_output_at_exit("mount");

	while ((c = getopt(argc, argv, "t:o:")) != -1) {
		switch (c) {
		case 't': type = optarg; break;
		case 'o': options = optarg; break;
		/* An unknown option or a missing -t or -o argument gives the usage text and status 2. */
		default: goto usage;
		}
	}
	/* Only a bare "mount" prints the table; "mount -t TYPE" with no operands is a usage error. */
	if (optind == argc && type == NULL && options == NULL)
		return print_table();
	if (argc - optind != 2)
		goto usage;
	/* Data holds a subset of the option words joined by commas, so it is never longer than
	   options. Checking options alone is enough to make data fit. */
	if (options != NULL && strlen(options) >= sizeof data) {
		fprintf(stderr, "mount: options too long\n");
		return 2;
	}
	if (options != NULL)
		flags = parse_options(options, data, sizeof data);
	/* The type may be NULL, which happens when -t is absent. */
	if (mount(argv[optind], argv[optind + 1], type, flags, data[0] ? data : NULL) != 0) {
		fprintf(stderr, "mount: %s on %s: %s\n", argv[optind], argv[optind + 1], strerror(errno));
		return 1;
	}
	return 0;
usage:
	fprintf(stderr, "usage: mount [-t TYPE] [-o OPTION[,OPTION]...] SOURCE TARGET\n"
	                "       mount            (prints the mount table)\n");
	return 2;
}
