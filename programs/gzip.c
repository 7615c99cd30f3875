/* gzip: gzip [-c] [-d] [-k] [FILE]... compresses each FILE into FILE.gz (with -d, or when
   called as gunzip, decompresses FILE.gz into FILE), then removes FILE unless -k or -c is given;
   -c writes to standard output instead. Without FILE it filters standard input to standard
   output. The input is removed only after the output is complete and closed; on any failure the
   partial output is removed and the input stays as it was. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "output.h"

static int decompress, to_stdout, keep;

static int write_all(int fd, const char *buffer, int count)
{
	for (int done = 0, put; done < count; done += put)
		if ((put = write(fd, buffer + done, count - done)) < 0)
			return -1;
	return 0;
}

/* Copies in to out through zlib's gzip file functions; returns 0, or -1 after saying why. zlib
   gets a copy of its descriptor, since closing the gzip stream closes that. */
static int convert(int in, int out, const char *name)
{
	char buffer[16384];
	gzFile gz = gzdopen(dup(decompress ? in : out), decompress ? "rb" : "wb");
	int got = 0, failed = 0, error;

	if (gz == NULL) {
		fprintf(stderr, "gzip: %s: cannot open a gzip stream\n", name);
		return -1;
	}
	if (decompress && gzdirect(gz)) {
		fprintf(stderr, "gzip: %s: not in gzip format\n", name);
		failed = 1;
	} else if (decompress) {
		while (!failed && (got = gzread(gz, buffer, sizeof buffer)) > 0)
			if (write_all(out, buffer, got) != 0) {
				perror("gzip: write");
				failed = 1;
			}
		if (got < 0) {
			fprintf(stderr, "gzip: %s: %s\n", name, gzerror(gz, &error));
			failed = 1;
		}
	} else {
		while (!failed && (got = read(in, buffer, sizeof buffer)) > 0)
			if (gzwrite(gz, buffer, got) != got) {
				fprintf(stderr, "gzip: %s: %s\n", name, gzerror(gz, &error));
				failed = 1;
			}
		if (got < 0) {
			fprintf(stderr, "gzip: %s: %s\n", name, strerror(errno));
			failed = 1;
		}
	}
	/* Closing finishes the stream: it writes the trailer, or compares the check sum read. */
	error = gzclose(gz);
	if (!failed && error != Z_OK) {
		const char *why = error == Z_ERRNO ? strerror(errno) : zError(error);
		fprintf(stderr, "gzip: %s: %s\n", name, error == Z_BUF_ERROR ? "truncated input" : why);
		failed = 1;
	}
	return failed ? -1 : 0;
}

static int report(const char *name)
{
	fprintf(stderr, "gzip: %s: %s\n", name, strerror(errno));
	return -1;
}

static int process(const char *name)
{
	char target[4096];
	size_t length = strlen(name);
	struct stat st;
	int in, out, status;

	if (decompress && (length < 4 || strcmp(name + length - 3, ".gz") != 0)) {
		fprintf(stderr, "gzip: %s: name does not end in .gz\n", name);
		return 1;
	}
	if ((in = open(name, O_RDONLY)) < 0 || fstat(in, &st) != 0) {
		fprintf(stderr, "gzip: %s: %s\n", name, strerror(errno));
		return 1;
	}
	if (!S_ISREG(st.st_mode)) {
		fprintf(stderr, "gzip: %s: not a regular file\n", name);
		close(in);
		return 1;
	}
	if (to_stdout) {
		status = convert(in, STDOUT_FILENO, name);
		close(in);
		return status == 0 ? 0 : 1;
	}
	if (snprintf(target, sizeof target, decompress ? "%.*s" : "%.*s.gz",
	             (int)(decompress ? length - 3 : length), name) >= (int)sizeof target) {
		fprintf(stderr, "gzip: %s: name too long\n", name);
		close(in);
		return 1;
	}
	out = open(target, O_WRONLY | O_CREAT | O_EXCL, st.st_mode & 07777);
	if (out < 0) {
		fprintf(stderr, "gzip: %s: %s\n", target, strerror(errno));
		close(in);
		return 1;
	}
	status = convert(in, out, name);
	if (status == 0 && fsync(out) != 0)
		status = report(target);
	if (close(out) != 0 && status == 0)
		status = report(target);
	close(in);
	if (status != 0) {
		unlink(target);
		return 1;
	}
	if (!keep && unlink(name) != 0) {
		fprintf(stderr, "gzip: %s: %s\n", name, strerror(errno));
		return 1;
	}
	return 0;
}

int main(int argc, char **argv)
{
	const char *self = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	int status = 0, c;

	check_output_at_exit(self);

	decompress = strcmp(self, "gunzip") == 0;
	while ((c = getopt(argc, argv, "cdk")) != -1) {
		switch (c) {
		case 'c': to_stdout = 1; break;
		case 'd': decompress = 1; break;
		case 'k': keep = 1; break;
		default:
			fprintf(stderr, "usage: %s [-c] [-d] [-k] [FILE]...\n", self);
			return 2;
		}
	}
	if (optind == argc)
		return convert(STDIN_FILENO, STDOUT_FILENO, "standard input") == 0 ? 0 : 1;
	for (int i = optind; i < argc; i++)
		status |= process(argv[i]);
	return status;
}
