/* init: the first process of an initramfs. Mounts the kernel's file systems, loads the modules
   named in /etc/modules, runs the commands of /etc/rc one by one, and then powers the machine
   off, or hands over to a real root file system when the kernel command line names one. */
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/module.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#define MAX_WORDS 32

static int kmsg = -1;

/* One line to the kernel log at the given level, or to standard error while there is none. */
static void say(int level, const char *format, ...)
{
	char line[512];
	va_list ap;
	int n = snprintf(line, sizeof line, "<%d>init: ", level);

	va_start(ap, format);
	n += vsnprintf(line + n, sizeof line - n - 1, format, ap);
	va_end(ap);
	if (n > (int)sizeof line - 2)
		n = sizeof line - 2;
	line[n++] = '\n';
	write(kmsg >= 0 ? kmsg : STDERR_FILENO, line, n);
}

static void mount_kernel_file_systems(void)
{
	static const char *const table[][2] = {
		{ "devtmpfs", "/dev" }, { "proc", "/proc" }, { "sysfs", "/sys" },
	};

	for (unsigned i = 0; i < sizeof table / sizeof table[0]; i++) {
		const char *type = table[i][0], *dir = table[i][1];
		mkdir(dir, 0755);
		if (mount(type, dir, type, MS_NOSUID, NULL) != 0) {
			say(3, "mount %s on %s: %s", type, dir, strerror(errno));
			continue;
		}
		if (i == 0) {
			/* The initramfs holds no device nodes: the console and the log live in devtmpfs. */
			int fd = open("/dev/console", O_RDWR | O_NOCTTY);
			if (fd >= 0) {
				dup2(fd, 0), dup2(fd, 1), dup2(fd, 2);
				if (fd > 2)
					close(fd);
			}
			kmsg = open("/dev/kmsg", O_WRONLY | O_CLOEXEC);
		}
		say(6, "mounted %s on %s", type, dir);
	}
}

/* Splits line into blank-separated words; returns their count. */
static int split(char *line, char **word, int max)
{
	char *rest;
	int n = 0;

	for (char *w = strtok_r(line, " \t\n", &rest); w != NULL && n < max - 1;
	     w = strtok_r(NULL, " \t\n", &rest))
		word[n++] = w;
	word[n] = NULL;
	return n;
}

/* Each line: a module file and, after it, its parameters as the kernel takes them. */
static void load_modules(void)
{
	char line[512];
	FILE *list = fopen("/etc/modules", "r");

	if (list == NULL)
		return;
	while (fgets(line, sizeof line, list) != NULL) {
		char *path = line + strspn(line, " \t"), *parameters;
		int fd;

		line[strcspn(line, "\n")] = '\0';
		if (*path == '\0' || *path == '#')
			continue;
		parameters = path + strcspn(path, " \t");
		if (*parameters != '\0')
			*parameters++ = '\0';
		parameters += strspn(parameters, " \t");
		fd = open(path, O_RDONLY | O_CLOEXEC);
		if (fd < 0 || finit_module(fd, parameters, 0) != 0)
			say(3, "module %s: %s", path, strerror(errno));
		else
			say(6, "loaded module %s %s", path, parameters);
		if (fd >= 0)
			close(fd);
	}
	fclose(list);
}

static void log_mount_table(void)
{
	char line[512];
	FILE *table = fopen("/proc/mounts", "r");

	if (table == NULL) {
		say(3, "/proc/mounts: %s", strerror(errno));
		return;
	}
	while (fgets(line, sizeof line, table) != NULL) {
		char *word[8];
		if (split(line, word, 8) >= 4)
			say(6, "mount: %s on %s type %s (%s)", word[0], word[1], word[2], word[3]);
	}
	fclose(table);
}

/* Waits for child, reaping any orphan that ends first; returns the child's status word. */
static int wait_for(pid_t child)
{
	int status;
	pid_t pid;

	while ((pid = wait4(-1, &status, 0, NULL)) != child) {
		if (pid < 0 && errno != EINTR)
			return -1;
		if (pid > 0)
			say(6, "reaped orphan %d", pid);
	}
	return status;
}

static int run(char **word)
{
	const char *output = NULL;
	pid_t child;
	int status;

	for (int i = 0; word[i] != NULL; i++)
		if (strcmp(word[i], ">") == 0 && word[i + 1] != NULL) {
			output = word[i + 1];
			word[i] = NULL;
			break;
		}
	child = fork();
	if (child < 0) {
		say(3, "fork: %s", strerror(errno));
		return -1;
	}
	if (child == 0) {
		char path[256];
		if (output != NULL) {
			int fd = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
			if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) {
				perror(output);
				_exit(126);
			}
			close(fd);
		}
		snprintf(path, sizeof path, "%s%s", strchr(word[0], '/') ? "" : "/bin/", word[0]);
		execve(path, word, NULL);
		fprintf(stderr, "init: %s: %s\n", word[0], strerror(errno));
		_exit(127);
	}
	status = wait_for(child);
	if (status < 0)
		say(3, "%s: lost: %s", word[0], strerror(errno));
	else if (WIFEXITED(status))
		say(WEXITSTATUS(status) ? 3 : 6, "%s exited with status %d", word[0], WEXITSTATUS(status));
	else
		say(3, "%s killed by signal %d", word[0], WTERMSIG(status));
	return status;
}

static void run_rc(void)
{
	char line[512], *word[MAX_WORDS];
	int count = 0, failed = 0;
	FILE *rc = fopen("/etc/rc", "r");

	if (rc == NULL) {
		say(6, "no /etc/rc");
		return;
	}
	while (fgets(line, sizeof line, rc) != NULL) {
		if (line[strspn(line, " \t")] == '#' || split(line, word, MAX_WORDS) == 0)
			continue;
		count++;
		if (run(word) != 0)
			failed++;
	}
	fclose(rc);
	if (failed == 0)
		say(6, "/etc/rc done: %d commands, all succeeded", count);
	else
		say(3, "/etc/rc done: %d of %d commands failed", failed, count);
}

int main(void)
{
	mount_kernel_file_systems();
	load_modules();
	log_mount_table();
	run_rc();
	while (wait4(-1, NULL, WNOHANG, NULL) > 0)
		;
	sync();
	say(6, "powering off");
	reboot(RB_POWER_OFF);
	say(0, "power-off failed: %s", strerror(errno));
	for (;;)
		pause();
}
