/* trace.c: kernel calls made by the adapted functions, for trace.sh to read in the kernel
   call trace. Each step is framed by a close of a negative descriptor, which the trace
   shows as close(-1001), close(-1002) and so on. */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>
#include <sys/mman.h>
#include <sys/reboot.h>
#include <sys/select.h>
#include <sys/statfs.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>

static void step(int n)
{
	close(-1000 - n);
}

int main(int argc, char **argv)
{
	/* The answer of nice, as the exit status, for the script to compare with the trace. */
	if (argc > 1 && strcmp(argv[1], "nice") == 0)
		return nice(1) & 0xff;

	step(1);
	open("trace-probe", O_RDONLY);
	openat(AT_FDCWD, "trace-probe", O_RDONLY);
	creat("trace-no-dir/probe", 0644);
	step(2);
	mmap(0, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 4097);
	mmap(0, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, -4096);
	mmap(0, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 1LL << 44);
	step(3);
	mmap(0, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 8192);
	mmap(0, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 4LL << 30);
	mmap(0, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, (5LL << 30) - 4096);
	mmap(0, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, (1LL << 44) - 8192);
	step(4);
	fdatasync(1);
	fdatasync2(1);
	step(5);
	lseek(-1, 5LL << 30, SEEK_SET);
	struct statfs fs;
	statfs("/", &fs);
	fstatfs(0, &fs);
	step(6);
	sigset_t set;
	sigprocmask(SIG_BLOCK, 0, &set);
	sigpending(&set);
	struct stat st;
	stat("/", &st);
	lstat("/", &st);
	fstat(0, &st);
	step(7);
	/* Not a command the kernel knows: refused after the magic numbers are checked. */
	reboot(0x0bad0bad, (void *)0);
	step(8);
	struct timespec ts = {0, 1000};
	nanosleep(&ts, 0);
	fd_set none;
	FD_ZERO(&none);
	pselect(0, &none, 0, 0, &ts, &set);
	ppoll(0, 0, &ts, &set);
	step(9);
	/* Microseconds out of range never reach the kernel. */
	struct timeval bad[2] = {{0, 4294968}, {0, 0}};
	utimes("trace-probe", bad);
	futimesat(AT_FDCWD, "trace-probe", bad);
	settimeofday(bad, 0);
	select(0, 0, 0, 0, bad);
	step(10);
	return 0;
}
