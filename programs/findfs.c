/* findfs: findfs UUID=ID|LABEL=NAME|PARTUUID=ID|MAJ:MIN|/dev/NAME prints the block device that
   holds it, as init finds a root. findfs -p FILE [N] prints what FILE (a device or a disk
   image) holds as KEY=VALUE lines: TYPE, UUID and LABEL of its file system, PTTYPE and PTUUID
   of its partition table, and with N the PARTUUID of partition N. */
#include "probe.h"
#include "output.h"

static void show(const char *key, const char *value)
{
	if (*value != '\0')
		printf("%s=%s\n", key, value);
}

int main(int argc, char **argv)
{
	struct probe p;
	char path[300], partuuid[40];
	int fd;

	check_output_at_exit("findfs");

	if (argc == 2 && argv[1][0] != '-') {
		if (probe_find(argv[1], path, sizeof path, &p) != 0) {
			fprintf(stderr, "findfs: no block device holds %s\n", argv[1]);
			return 1;
		}
		puts(path);
		return 0;
	}
	if ((argc != 3 && argc != 4) || strcmp(argv[1], "-p") != 0 ||
	    (argc == 4 && atoi(argv[3]) <= 0)) {
		fprintf(stderr, "usage: findfs UUID=ID|LABEL=NAME|PARTUUID=ID|MAJ:MIN|/dev/NAME\n"
				"       findfs -p FILE [PARTITION]\n");
		return 2;
	}
	if ((fd = open(argv[2], O_RDONLY | O_CLOEXEC)) < 0) {
		fprintf(stderr, "findfs: %s: %s\n", argv[2], strerror(errno));
		return 1;
	}
	if (probe_device(fd, &p) != 0) {
		fprintf(stderr, "findfs: %s: nothing recognised\n", argv[2]);
		return 1;
	}
	show("TYPE", p.type);
	show("UUID", p.uuid);
	show("LABEL", p.label);
	show("PTTYPE", p.pttype);
	show("PTUUID", p.ptuuid);
	if (argc == 4) {
		if (probe_partuuid(fd, (unsigned)atoi(argv[3]), partuuid, sizeof partuuid) != 0) {
			fprintf(stderr, "findfs: %s: no partition %s\n", argv[2], argv[3]);
			return 1;
		}
		show("PARTUUID", partuuid);
	}
	return 0;
}
