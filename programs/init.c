/* init: the first process, of an initramfs and of a real root. Mounts the kernel's file
   systems and loads the modules of the devices found (coldplug, through modprobe). In an
   initramfs whose kernel command line names a root (root=, rootfstype=, rootflags=, ro, rw,
   rootwait, rootdelay=, init=, resume=, rescue), it finds that device, mounts it, switches to
   it and starts its init. Otherwise it runs the commands of /etc/rc one by one and then the
   shell script /etc/rc.sh, and powers the machine off. Each step is logged to the kernel log,
   which the console shows. */
#include <mntent.h>
#include <stdlib.h>
#include <sys/reboot.h>
#include <sys/wait.h>
#include <syslog.h>
#include <time.h>
#include "probe.h"
#include "switchroot.h"

#define MAX_WORDS 32
#define MODPROBE  "/sbin/modprobe"
#define NEWROOT   "/newroot"

static const char *const kernel_file_systems[][3] = {
	{ "devtmpfs", "/dev", NULL }, { "proc", "/proc", NULL }, { "sysfs", "/sys", NULL },
	{ "tmpfs", "/run", "mode=0755" },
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
		if (!already && mount(type, dir, type, MS_NOSUID, kernel_file_systems[i][2]) != 0)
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

/* The kernel command line's words that concern init. */
static struct {
	char *root, *type, *flags, *init, *resume;
	int rw, wait, delay, rescue;
} boot = { .delay = -1 };
static char cmdline[4096];

static void read_command_line(void)
{
	char *word[MAX_WORDS * 4];
	FILE *f = fopen("/proc/cmdline", "re");

	if (f == NULL)
		return;
	if (fgets(cmdline, sizeof cmdline, f) == NULL)
		cmdline[0] = '\0';
	fclose(f);
	split(cmdline, word, MAX_WORDS * 4);
	for (int i = 0; word[i] != NULL; i++) {
		char *w = word[i], *value = strchr(w, '=');
		if (value != NULL)
			*value++ = '\0';
		if (strcmp(w, "ro") == 0 && value == NULL)
			boot.rw = 0;
		else if (strcmp(w, "rw") == 0 && value == NULL)
			boot.rw = 1;
		else if (strcmp(w, "rootwait") == 0 && value == NULL)
			boot.wait = 1;
		else if (strcmp(w, "rescue") == 0 && value == NULL)
			boot.rescue = 1;
		else if (value == NULL)
			continue;
		else if (strcmp(w, "root") == 0)
			boot.root = value;
		else if (strcmp(w, "rootfstype") == 0)
			boot.type = value;
		else if (strcmp(w, "rootflags") == 0)
			boot.flags = value;
		else if (strcmp(w, "init") == 0)
			boot.init = value;
		else if (strcmp(w, "resume") == 0)
			boot.resume = value;
		else if (strcmp(w, "rootdelay") == 0)
			boot.delay = atoi(value);
	}
}

/* Runs a program with the arguments given and returns its wait status (-1 without one). */
static int run_program(char *const argv[])
{
	pid_t child = fork();

	if (child < 0)
		return -1;
	if (child == 0) {
		execv(argv[0], argv);
		fprintf(stderr, "init: %s: %s\n", argv[0], strerror(errno));
		_exit(127);
	}
	return wait_for(child);
}

/* The names of the loaded modules, one per line as /proc/modules starts its lines. */
static void loaded_modules(char *list, size_t size)
{
	char line[256];
	FILE *f = fopen("/proc/modules", "re");

	list[0] = '\0';
	if (f == NULL)
		return;
	while (fgets(line, sizeof line, f) != NULL) {
		line[strcspn(line, " ")] = '\0';
		strlcat(list, line, size);
		strlcat(list, "\n", size);
	}
	fclose(f);
}

/* Logs each module of after that before lacks, oldest first (/proc/modules starts with the
   newest). */
static int log_new_modules(const char *why, const char *before, const char *after)
{
	const char *fresh[64];
	size_t length[64];
	int n = 0;

	for (const char *p = after; *p != '\0' && n < 64; p += strcspn(p, "\n") + 1) {
		size_t len = strcspn(p, "\n");
		int known = 0;
		for (const char *q = before; *q != '\0' && !known; q += strcspn(q, "\n") + 1)
			known = strcspn(q, "\n") == len && memcmp(p, q, len) == 0;
		if (!known)
			fresh[n] = p, length[n++] = len;
	}
	for (int i = n; i-- > 0;)
		syslog(LOG_INFO, "%s loaded module %.*s", why, (int)length[i], fresh[i]);
	return n;
}

/* The device aliases asked for so far, each ending in a null byte. */
static char *aliases;
static size_t aliases_length;

static int known_alias(const char *alias)
{
	for (const char *p = aliases; p != NULL && p < aliases + aliases_length; p += strlen(p) + 1)
		if (strcmp(p, alias) == 0)
			return 1;
	return 0;
}

/* Adds the modalias of each device that is not known yet to the list; returns how many. Each
   device with an alias sits on a bus, and /sys/bus/BUS/devices lists it once, where a walk of
   the whole /sys/devices tree would read thousands of directories. */
static int find_aliases(void)
{
	char path[600], alias[256];
	struct dirent *bus, *device;
	DIR *buses = opendir("/sys/bus"), *devices;
	int found = 0;

	while (buses != NULL && (bus = readdir(buses)) != NULL) {
		if (bus->d_name[0] == '.')
			continue;
		snprintf(path, sizeof path, "/sys/bus/%s/devices", bus->d_name);
		if ((devices = opendir(path)) == NULL)
			continue;
		while ((device = readdir(devices)) != NULL) {
			char *more;
			if (device->d_name[0] == '.')
				continue;
			snprintf(path, sizeof path, "/sys/bus/%s/devices/%s/modalias", bus->d_name,
				 device->d_name);
			if (probe_sysfs(path, alias, sizeof alias) != 0 || alias[0] == '\0' ||
			    known_alias(alias))
				continue;
			if ((more = realloc(aliases, aliases_length + strlen(alias) + 1)) == NULL)
				continue;
			aliases = more;
			strcpy(aliases + aliases_length, alias);
			aliases_length += strlen(alias) + 1;
			found++;
		}
		closedir(devices);
	}
	if (buses != NULL)
		closedir(buses);
	return found;
}

/* Coldplug: loads a module for each device the kernel found, and again for the devices those
   modules bring (the virtio bus's devices once its transport is loaded), until a pass finds no
   new device. Returns the number of modules loaded. */
static int coldplug(void)
{
	static char before[4096], after[4096];
	int loaded = 0;

	if (access(MODPROBE, X_OK) != 0)
		return 0;
	for (int pass = 1;; pass++) {
		size_t start = aliases_length;
		int found = find_aliases(), argc = 4;
		char **argv;

		if (found == 0 || (argv = malloc((found + 5) * sizeof *argv)) == NULL)
			return loaded;
		argv[0] = MODPROBE, argv[1] = "-a", argv[2] = "-b", argv[3] = "-q";
		for (char *p = aliases + start; p < aliases + aliases_length; p += strlen(p) + 1)
			argv[argc++] = p;
		argv[argc] = NULL;
		loaded_modules(before, sizeof before);
		run_program(argv);
		free(argv);
		loaded_modules(after, sizeof after);
		loaded += log_new_modules("coldplug", before, after);
		syslog(LOG_INFO, "coldplug pass %d: %d new device aliases", pass, found);
	}
}

/* Runs modprobe for one name and logs the modules it loaded. */
static void modprobe(const char *name)
{
	static char before[4096], after[4096];
	char *argv[] = { MODPROBE, "-q", (char *)name, NULL };

	loaded_modules(before, sizeof before);
	run_program(argv);
	loaded_modules(after, sizeof after);
	log_new_modules("modprobe", before, after);
}

static long long milliseconds(void)
{
	struct timespec now;

	clock_gettime(CLOCK_MONOTONIC, &now);
	return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

/* Waits for the block device that device_name stands for (as root= writes it), up to limit
   seconds (-1: as long as it takes, saying so every few seconds). Returns 0 with the device's
   path and contents, else -1. */
static int wait_for_device(const char *device_name, int limit, char *path, size_t size, struct probe *found)
{
	long long start = milliseconds(), said = start, plugged = start;

	while (probe_find(device_name, path, size, found) != 0) {
		long long now = milliseconds();
		if (limit >= 0 && now - start >= limit * 1000LL) {
			syslog(LOG_ERR, "no block device holds %s after %d seconds", device_name, limit);
			return -1;
		}
		if (now - said >= 5000) {
			syslog(LOG_INFO, "waiting for %s (%d seconds so far)", device_name, (int)((now - start) / 1000));
			said = now;
		}
		/* A disk behind a bus that came up late needs its driver loaded too. */
		if (now - plugged >= 1000) {
			coldplug();
			plugged = now;
		}
		usleep(100000);
	}
	return 0;
}

/* resume=DEVICE: a hibernation image in that swap device is restored by the kernel when it
   learns the device's number, which must happen before anything is mounted for writing. */
static void resume(void)
{
	char path[300], number[32];
	struct probe found;
	struct stat st;
	int fd;

	if (boot.resume == NULL)
		return;
	/* Only the root is worth waiting for without end. */
	if (wait_for_device(boot.resume, boot.delay >= 0 ? boot.delay : 5, path, sizeof path, &found) != 0 ||
	    stat(path, &st) != 0)
		return;
	if (strcmp(found.type, "swsuspend") != 0) {
		syslog(LOG_INFO, "resume: %s holds no hibernation image", path);
		return;
	}
	snprintf(number, sizeof number, "%u:%u", major(st.st_rdev), minor(st.st_rdev));
	syslog(LOG_INFO, "resume: restoring the hibernation image in %s (%s)", path, number);
	fd = open("/sys/power/resume", O_WRONLY | O_CLOEXEC);
	if (fd < 0 || write(fd, number, strlen(number)) < 0)
		syslog(LOG_ERR, "resume: /sys/power/resume: %s", strerror(errno));
	if (fd >= 0)
		close(fd);
	syslog(LOG_ERR, "resume: the image in %s was not restored", path);
}

/* Mounts the root on NEWROOT: as rootfstype= says, else as the prober found it, else as each
   block file system of /proc/filesystems in turn. */
static int mount_root(const char *device, const struct probe *found)
{
	unsigned long flags = boot.rw ? 0 : MS_RDONLY;
	const char *type = boot.type != NULL ? boot.type : found->type;
	char line[64], module[80];
	int error;
	FILE *list;

	mkdir(NEWROOT, 0755);
	if (*type != '\0') {
		snprintf(module, sizeof module, "fs-%s", type);
		modprobe(module);
		if (mount(device, NEWROOT, type, flags, boot.flags) == 0)
			return 0;
		syslog(LOG_ERR, "mount %s (%s) on " NEWROOT ": %s", device, type, strerror(errno));
		return -1;
	}
	error = ENODEV;
	if ((list = fopen("/proc/filesystems", "re")) != NULL) {
		while (fgets(line, sizeof line, list) != NULL) {
			if (strncmp(line, "nodev", 5) == 0)
				continue;
			line[strcspn(line, "\n")] = '\0';
			type = line + strspn(line, " \t");
			if (mount(device, NEWROOT, type, flags, boot.flags) == 0) {
				fclose(list);
				return 0;
			}
			if (errno != EINVAL)
				error = errno;
		}
		fclose(list);
	}
	syslog(LOG_ERR, "mount %s on " NEWROOT ": no file system type took it: %s", device, strerror(error));
	return -1;
}

/* The program to start in the new root: init=, else /sbin/init, else /init (links count,
   since an absolute one only resolves once the new root is /). */
static const char *root_init(void)
{
	static const char *const choices[] = { "/sbin/init", "/init" };
	char path[512];
	struct stat st;

	if (boot.init != NULL)
		return boot.init;
	for (unsigned i = 0; i < sizeof choices / sizeof *choices; i++) {
		snprintf(path, sizeof path, NEWROOT "%s", choices[i]);
		if (lstat(path, &st) == 0)
			return choices[i];
	}
	return NULL;
}

/* root= on the command line: the device found, mounted and made the root, and its init run in
   this process. Returns only on a failure, which it has logged. */
static void start_root(void)
{
	char path[300];
	struct probe found;
	const char *program, *step;
	long deleted;

	coldplug();
	resume();
	syslog(LOG_INFO, "looking for the root %s%s", boot.root, boot.wait ? " (rootwait)" : "");
	/* rootwait: as long as it takes; rootdelay=N: N seconds; else a short while, as the
	   disk's driver may still be probing. */
	if (wait_for_device(boot.root, boot.wait ? -1 : boot.delay >= 0 ? boot.delay : 5, path,
			    sizeof path, &found) != 0)
		return;
	syslog(LOG_INFO, "root %s is %s (type %s, UUID %s, label %s)", boot.root, path,
	       *found.type ? found.type : "unknown", *found.uuid ? found.uuid : "none",
	       *found.label ? found.label : "none");
	if (mount_root(path, &found) != 0)
		return;
	syslog(LOG_INFO, "mounted %s on " NEWROOT " %s", path, boot.rw ? "read-write" : "read-only");
	if ((program = root_init()) == NULL) {
		syslog(LOG_ERR, "the root %s holds neither /sbin/init nor /init", path);
		return;
	}
	syslog(LOG_INFO, "switching to the root %s, starting %s", path, program);
	if (switch_root_enter(NEWROOT, &deleted, &step) != 0) {
		syslog(LOG_ERR, "switching root: %s: %s", step, strerror(errno));
		return;
	}
	/* The log descriptor stays open (and logs failures) until execv closes it: close-on-exec. */
	syslog(LOG_INFO, "deleted %ld files of the initramfs; starting %s", deleted, program);
	execv(program, (char *const[]){ (char *)program, NULL });
	syslog(LOG_ERR, "%s: %s", program, strerror(errno));
}

/* After a failure on the way to the root: a shell with rescue on the command line, else the
   end of init, and with it of the boot (the kernel panics), never a silent wait. */
static void give_up(void)
{
	if (boot.rescue) {
		syslog(LOG_ERR, "rescue: starting /bin/sh");
		execl("/bin/sh", "sh", (char *)NULL);
		syslog(LOG_ERR, "/bin/sh: %s", strerror(errno));
	}
	syslog(LOG_EMERG, "no root file system; init ends, and with it the boot");
	exit(1);
}

/* Whether / is the initramfs: a RAM file system holding /init. */
static int in_initramfs(void)
{
	struct statfs fs;

	return statfs("/", &fs) == 0 && (fs.f_type == 0x858458f6 || fs.f_type == 0x01021994) &&
	       access("/init", F_OK) == 0;
}

int main(void)
{
	mount_kernel_file_systems();
	read_command_line();
	if (boot.root != NULL && in_initramfs()) {
		start_root();
		give_up();
	}
	coldplug();
	log_mount_table();
	run_rc();
	/* Unlike /etc/rc, the script is for the shell: system() hands it to /bin/sh. */
	if (access("/etc/rc.sh", F_OK) == 0)
		log_status("/etc/rc.sh", system("/etc/rc.sh"));
	while (waitpid(-1, NULL, WNOHANG) > 0)
		;
	sync();
	syslog(LOG_INFO, "powering off");
	reboot(RB_POWER_OFF);
	syslog(LOG_EMERG, "power-off failed: %s", strerror(errno));
	for (;;)
		pause();
}
