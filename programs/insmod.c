/* insmod: loads one kernel module file, passing the remaining arguments as its parameters. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/module.h>
#include <unistd.h>

#include "output.h"

/* Arguments after the file are joined into one space-separated string in parameters, and that
   string is handed to the kernel with the opened file. */
int main(int argc, char **argv)
{
	char parameters[1024] = "";
	size_t used = 0;
	int fd;

	check_output_at_exit("insmod");

	if (argc < 2 || argv[1][0] == '-') {
		fprintf(stderr, "usage: insmod FILE [NAME=VALUE]...\n");
		return 2;
	}
	for (int i = 2; i < argc; i++) {
		size_t length = strlen(argv[i]);
		/* The 2 covers the separating space and the final null byte: with used 1020 and a 2-byte
		   argument, 1024 is not over 1024, so it fits. */
		if (used + length + 2 > sizeof parameters) {
			fprintf(stderr, "insmod: parameters too long\n");
			return 2;
		}
		if (used > 0)
			parameters[used++] = ' ';
		/* Copying length + 1 bytes keeps the string null-terminated after every argument. */
		memcpy(parameters + used, argv[i], length + 1);
		used += length;
	}
	fd = open(argv[1], O_RDONLY | O_CLOEXEC);
	if (fd < 0 || finit_module(fd, parameters, 0) != 0) {
		fprintf(stderr, "insmod: %s: %s\n", argv[1], strerror(errno));
		return 1;
	}
	close(fd);
	return 0;
}
