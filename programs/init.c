/* init: the first process of an initramfs. Mounts the kernel's file systems, loads the modules
   named in /etc/modules, runs the commands of /etc/rc one by one and then the shell script
   /etc/rc.sh, and then powers the machine off, or hands over to a real root file system when
   the kernel command line names one. Each step is logged to the kernel log, which the console
   shows. */
#include <errno.h>
#include <fcntl.h>
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/module.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#define MAX_WORDS 32

static const char *const kernel_file_systems[][2] = {
	{ "devtmpfs", "/dev" }, { "proc", "/proc" }, { "sysfs", "/sys" },
};

/* The initramfs holds no device nodes: the console and the kernel log come with devtmpfs. */
static void attach_console(void)
{
	int fd = open("/dev/console", O_RDWR | O_NOCTTY);

	if (fd < 0)
		return;
	dup2(fd, STDIN_FILENO);
	dup2(fd, STDOUT_FILENO);
	dup2(fd, STDERR_FILENO);
	if (fd > STDERR_FILENO)
		close(fd);
}

/* A directory on another device than the root is a mount point already, as after a switch. */
static int mounted(const char *dir)
{
	struct stat here, root;

	return stat(dir, &here) == 0 && stat("/", &root) == 0 && here.st_dev != root.st_dev;
}

static void mount_kernel_file_systems(void)
{
	for (unsigned i = 0; i < sizeof kernel_file_systems / sizeof kernel_file_systems[0]; i++) {
		const char *type = kernel_file_systems[i][0], *dir = kernel_file_systems[i][1];
		int error = 0, already = mounted(dir);

		mkdir(dir, 0755);
		if (!already && mount(type, dir, type, MS_NOSUID, NULL) != 0)
			error = errno;
		if (strcmp(dir, "/dev") == 0) {
			attach_console();
			openlog("init", 0, LOG_USER);
		}
		if (error != 0)
			syslog(LOG_ERR, "mount %s on %s: %s", type, dir, strerror(error));
		else if (already)
			syslog(LOG_INFO, "%s already mounted", dir);
		else
			syslog(LOG_INFO, "mounted %s on %s", type, dir);
	}
}

/* Splits line into blank-separated words, ending the list with a null pointer. */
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

/* Each line of /etc/modules: a module file, then its parameters as the kernel takes them. */
static void load_modules(void)
{
	char line[512];
	FILE *list = fopen("/etc/modules", "r");

	if (list == NULL)
		return;
	while (fgets(line, sizeof line, list) != NULL) {
		char *path = line + strspn(line, " \t"), *parameters;
		int fd;

		path[strcspn(path, "\n")] = '\0';
		if (*path == '\0' || *path == '#')
			continue;
		parameters = path + strcspn(path, " \t");
		if (*parameters != '\0')
			*parameters++ = '\0';
		parameters += strspn(parameters, " \t");
		fd = open(path, O_RDONLY | O_CLOEXEC);
		if (fd < 0 || finit_module(fd, parameters, 0) != 0)
			syslog(LOG_ERR, "module %s: %s", path, strerror(errno));
		else
			syslog(LOG_INFO, "loaded module %s %s", path, parameters);
		if (fd >= 0)
			close(fd);
	}
	fclose(list);
}

static void log_mount_table(void)
{
	FILE *table = setmntent("/proc/mounts", "r");
	struct mntent *entry;

	if (table == NULL) {
		syslog(LOG_ERR, "/proc/mounts: %s", strerror(errno));
		return;
	}
	while ((entry = getmntent(table)) != NULL)
		syslog(LOG_INFO, "mounted: %s on %s type %s (%s)", entry->mnt_fsname,
		       entry->mnt_dir, entry->mnt_type, entry->mnt_opts);
	endmntent(table);
}

/* Waits for child; as process 1 init also inherits every orphan, and reaps those meanwhile. */
static int wait_for(pid_t child)
{
	int status;
	pid_t pid;

	while ((pid = waitpid(-1, &status, 0)) != child) {
		if (pid < 0 && errno != EINTR)
			return -1;
		if (pid > 0)
			syslog(LOG_INFO, "reaped orphan %d", (int)pid);
	}
	return status;
}

/* Logs how a command ended, from its wait status (-1 with errno when there is none). */
static void log_status(const char *name, int status)
{
	if (status < 0)
		syslog(LOG_ERR, "%s: %s", name, strerror(errno));
	else if (WIFEXITED(status))
		syslog(WEXITSTATUS(status) ? LOG_ERR : LOG_INFO, "%s exited with status %d",
		       name, WEXITSTATUS(status));
	else
		syslog(LOG_ERR, "%s killed by signal %d", name, WTERMSIG(status));
}

/* Runs one command of /etc/rc; a word ">" sends its standard output to the file named next. */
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
		syslog(LOG_ERR, "fork: %s", strerror(errno));
		return -1;
	}
	if (child == 0) {
		if (output != NULL) {
			int fd = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
			if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) {
				perror(output);
				_exit(126);
			}
			close(fd);
		}
		execvp(word[0], word);
		fprintf(stderr, "init: %s: %s\n", word[0], strerror(errno));
		_exit(127);
	}
	status = wait_for(child);
	log_status(word[0], status);
	return status;
}

static void run_rc(void)
{
	char line[512], *word[MAX_WORDS];
	int count = 0, failed = 0;
	FILE *rc = fopen("/etc/rc", "re");

	if (rc == NULL) {
		syslog(LOG_INFO, "no /etc/rc: %s", strerror(errno));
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
		syslog(LOG_INFO, "/etc/rc done: %d commands, all succeeded", count);
	else
		syslog(LOG_ERR, "/etc/rc done: %d of %d commands failed", failed, count);
}

/* With root=DEVICE (and rootfstype=TYPE, init=PROGRAM) on the kernel command line: mounts
   DEVICE read-only on /newroot, moves the kernel file systems along, makes it the root and
   starts its init in this process. Returns only when that fails. */
static void switch_root(void)
{
	char line[1024], *word[MAX_WORDS], target[64], *device = NULL;
	const char *type = "ext4", *program = "/sbin/init";
	FILE *cmdline = fopen("/proc/cmdline", "r");

	if (cmdline == NULL)
		return;
	if (fgets(line, sizeof line, cmdline) == NULL)
		line[0] = '\0';
	fclose(cmdline);
	split(line, word, MAX_WORDS);
	for (int i = 0; word[i] != NULL; i++) {
		if (strncmp(word[i], "root=", 5) == 0)
			device = word[i] + 5;
		else if (strncmp(word[i], "rootfstype=", 11) == 0)
			type = word[i] + 11;
		else if (strncmp(word[i], "init=", 5) == 0)
			program = word[i] + 5;
	}
	/* The initramfs has /newroot; a real root has none, and its init powers off at the end. */
	if (device == NULL || access("/newroot", F_OK) != 0)
		return;
	if (mount(device, "/newroot", type, MS_RDONLY, NULL) != 0) {
		syslog(LOG_ERR, "root %s (%s): %s", device, type, strerror(errno));
		return;
	}
	for (unsigned i = 0; i < sizeof kernel_file_systems / sizeof kernel_file_systems[0]; i++) {
		const char *dir = kernel_file_systems[i][1];
		snprintf(target, sizeof target, "/newroot%s", dir);
		if (mount(dir, target, NULL, MS_MOVE, NULL) != 0)
			umount2(dir, MNT_DETACH);
	}
	/* The log descriptor stays open (and logs failures) until execv closes it: close-on-exec. */
	syslog(LOG_INFO, "switching to the root %s, starting %s", device, program);
	if (chdir("/newroot") != 0 || mount(".", "/", NULL, MS_MOVE, NULL) != 0 ||
	    chroot(".") != 0 || chdir("/") != 0) {
		syslog(LOG_ERR, "switching root: %s", strerror(errno));
		return;
	}
	execv(program, (char *const[]){ (char *)program, NULL });
	syslog(LOG_ERR, "%s: %s", program, strerror(errno));
}

int main(void)
{
	mount_kernel_file_systems();
	load_modules();
	log_mount_table();
	run_rc();
	/* Unlike /etc/rc, the script is for the shell: system() hands it to /bin/sh. */
	if (access("/etc/rc.sh", F_OK) == 0)
		log_status("/etc/rc.sh", system("/etc/rc.sh"));
	while (waitpid(-1, NULL, WNOHANG) > 0)
		;
	sync();
	switch_root();
	syslog(LOG_INFO, "powering off");
	reboot(RB_POWER_OFF);
	syslog(LOG_EMERG, "power-off failed: %s", strerror(errno));
	for (;;)
		pause();
}
