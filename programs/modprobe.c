/* modprobe: modprobe [-a] [-n] [-q] [-v] [-b] [-d DIR] [-S VERSION] NAME|ALIAS [PARAM=VALUE...]
   loads a module by name or alias (a shell pattern of modules.alias) from the indexes depmod
   wrote: its dependencies first, its soft pre-dependencies before it and post-dependencies
   after. Built-in and loaded modules are passed over. Parameters come from the kernel command
   line (NAME.PARAM=VALUE) and the arguments; modprobe.blacklist=NAME,... keeps modules out
   that an alias names (with -b also those named directly). A module that failed to load is
   remembered under /run for the rest of the boot, so a later request for it fails at once.
   -a: every argument is a module; -n: only show; -q: no message for what is not found;
   -v: show each module as it is loaded; -S: the tree of another kernel release; -d: the tree
   under DIR, taken as another system's, so neither the loaded modules nor the command line
   are consulted. */
#include <fnmatch.h>
#include <sys/module.h>
#include "modtree.h"
#include "output.h"

#define FAILED_DIR "/run/modprobe.failed"

static char dir[1024], cmdline[4096];
static const char *dep, *alias, *softdep, *builtin, *builtin_alias;
static int dry_run, quiet, verbose, use_blacklist, foreign;

/* Modules this run has settled: loaded (or shown), found built in, or failed. */
enum { DONE = 1, FAILED = 2 };
static struct { char name[64]; int state; } seen[256];
static int nseen;

static int *state_of(const char *name)
{
	for (int i = 0; i < nseen; i++)
		if (strcmp(seen[i].name, name) == 0)
			return &seen[i].state;
	if (nseen == sizeof seen / sizeof seen[0])
		return NULL;
	strlcpy(seen[nseen].name, name, sizeof seen[nseen].name);
	seen[nseen].state = 0;
	return &seen[nseen++].state;
}

static const char *index_text(const char *name)
{
	char path[1100];
	char *text;

	snprintf(path, sizeof path, "%s/%s", dir, name);
	text = read_file(path, NULL);
	return text != NULL ? text : "";
}

/* The line of modules.dep for name, or of modules.builtin: the module's path starts it. */
static const char *find_path(const char *list, const char *name, const char **end)
{
	const char *cursor = list, *line;

	while ((line = next_line(&cursor, end)) != NULL) {
		const char *stop = line + strcspn(line, ":\n");
		const char *base = stop;
		while (base > line && base[-1] != '/')
			base--;
		if (stop - base > 3 && memcmp(stop - 3, ".ko", 3) == 0 && same_module(base, name, stop - base - 3))
			return line;
	}
	return NULL;
}

static int is_loaded(const char *name)
{
	char line[256];
	FILE *f;
	int found = 0;

	if (foreign || (f = fopen("/proc/modules", "re")) == NULL)
		return 0;
	while (!found && fgets(line, sizeof line, f) != NULL)
		found = same_module(line, name, strcspn(line, " "));
	fclose(f);
	return found;
}

/* Whether word (a module name) is in a comma list of any modprobe.blacklist= on the command line. */
static int blacklisted(const char *name)
{
	const char *p = cmdline;

	while ((p = strstr(p, "modprobe.blacklist=")) != NULL) {
		if (p != cmdline && p[-1] != ' ') {
			p++;
			continue;
		}
		p += 19;
		while (*p != '\0' && *p != ' ' && *p != '\n') {
			size_t len = strcspn(p, ", \n");
			if (same_module(p, name, len))
				return 1;
			p += len + (p[len] == ',');
		}
	}
	return 0;
}

/* Appends the kernel command line's NAME.PARAM=VALUE words for name to options. */
static void command_line_options(const char *name, char *options, size_t size)
{
	const char *p = cmdline;

	while (*p != '\0') {
		size_t len = strcspn(p, " \n"), dot = strcspn(p, ". \n=");
		if (p[dot] == '.' && same_module(p, name, dot) && memchr(p, '=', len) != NULL) {
			if (*options != '\0')
				strlcat(options, " ", size);
			if (strlen(options) + len - dot < size)
				strncat(options, p + dot + 1, len - dot - 1);
		}
		p += len;
		p += strspn(p, " \n");
	}
}

static const char *failed_before(const char *name, char *why, size_t size)
{
	char path[128];
	ssize_t n;
	int fd;

	snprintf(path, sizeof path, FAILED_DIR "/%s", name);
	if (foreign || (fd = open(path, O_RDONLY | O_CLOEXEC)) < 0)
		return NULL;
	n = read(fd, why, size - 1);
	close(fd);
	why[n > 0 ? n : 0] = '\0';
	return why;
}

static void remember_failure(const char *name, const char *why)
{
	char path[128];
	int fd;

	if (foreign || dry_run)
		return;
	mkdir(FAILED_DIR, 0755);
	snprintf(path, sizeof path, FAILED_DIR "/%s", name);
	if ((fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) >= 0) {
		write(fd, why, strlen(why));
		close(fd);
	}
}

static int request(const char *what, int direct, const char *extra);

/* Requests each module named in a softdep list until "pre:" or "post:" or the end. */
static void soft(const char *list)
{
	char word[128];

	while (*list != '\0' && *list != '\n') {
		size_t len = strcspn(list, " \n");
		if (len > 0 && list[len - 1] == ':')
			return;
		if (len > 0 && len < sizeof word) {
			memcpy(word, list, len);
			word[len] = '\0';
			request(word, 0, "");
		}
		list += len;
		list += strspn(list, " ");
	}
}

static void soft_dependencies(const char *name, const char *when)
{
	const char *cursor = softdep, *line, *end;
	size_t wlen = strlen(when);

	while ((line = next_line(&cursor, &end)) != NULL) {
		const char *n, *p;
		if (strncmp(line, "softdep ", 8) != 0)
			continue;
		n = line + 8;
		p = n + strcspn(n, " \n");
		if (!same_module(n, name, p - n))
			continue;
		while ((p = strstr(p, when)) != NULL && p < end) {
			if (p[-1] == ' ') {
				soft(p + wlen + strspn(p + wlen, " "));
				break;
			}
			p += wlen;
		}
	}
}

/* Loads one module file (no dependencies); 0, or -1 after saying why. */
static int insert(const char *name, const char *path, const char *options)
{
	char file[1600], why[256];
	int fd, error = 0;

	snprintf(file, sizeof file, "%s/%s", dir, path);
	if (verbose || dry_run)
		printf("insmod %s%s%s\n", file, *options ? " " : "", options);
	fflush(stdout);
	if (dry_run)
		return 0;
	if ((fd = open(file, O_RDONLY | O_CLOEXEC)) < 0 || finit_module(fd, options, 0) != 0)
		error = errno;
	if (fd >= 0)
		close(fd);
	if (error == 0 || error == EEXIST)
		return 0;
	snprintf(why, sizeof why, "%s", strerror(error));
	remember_failure(name, why);
	fprintf(stderr, "modprobe: %s: %s\n", name, why);
	return -1;
}

/* Loads module name with its dependencies; 0 when it is there afterwards. */
static int load(const char *name, int direct, const char *extra)
{
	char options[1024] = "", why[256];
	const char *line, *end, *colon, *p;
	int *state = state_of(name);

	if (state == NULL || *state == DONE)
		return 0;
	if (*state == FAILED)
		return -1;
	if ((!direct || use_blacklist) && blacklisted(name)) {
		if (verbose)
			printf("blacklisted %s\n", name);
		*state = FAILED;
		return -1;
	}
	if (is_loaded(name)) {
		*state = DONE;
		return 0;
	}
	if (failed_before(name, why, sizeof why) != NULL) {
		fprintf(stderr, "modprobe: %s failed earlier in this boot: %s\n", name, why);
		*state = FAILED;
		return -1;
	}
	if ((line = find_path(dep, name, &end)) == NULL)
		return -1;
	*state = DONE;
	soft_dependencies(name, "pre:");
	/* modules.dep lists the module needed first last. */
	colon = line + strcspn(line, ":");
	for (p = end; p > colon + 1;) {
		const char *stop = p;
		char dname[64];
		while (p > colon + 1 && p[-1] != ' ')
			p--;
		if (stop > p) {
			char dpath[512];
			snprintf(dpath, sizeof dpath, "%.*s", (int)(stop - p), p);
			module_name(dname, sizeof dname, dpath);
			if (load(dname, 1, "") != 0) {
				fprintf(stderr, "modprobe: %s needs %s, which did not load\n", name, dname);
				*state = FAILED;
				return -1;
			}
		}
		while (p > colon + 1 && p[-1] == ' ')
			p--;
	}
	if (!foreign)
		command_line_options(name, options, sizeof options);
	if (*extra != '\0') {
		if (*options != '\0')
			strlcat(options, " ", sizeof options);
		strlcat(options, extra, sizeof options);
	}
	{
		char path[512];
		snprintf(path, sizeof path, "%.*s", (int)(colon - line), line);
		if (insert(name, path, options) != 0) {
			*state = FAILED;
			return -1;
		}
	}
	soft_dependencies(name, "post:");
	return 0;
}

/* Whether an alias index names a module for what; with load set, loads each such module. */
static int by_alias(const char *list, const char *what, int load_them, int *loaded)
{
	const char *cursor = list, *line, *end;
	char pattern[512], name[64];
	int found = 0;

	while ((line = next_line(&cursor, &end)) != NULL) {
		const char *p, *q;
		if (strncmp(line, "alias ", 6) != 0)
			continue;
		p = line + 6;
		q = p + strcspn(p, " \n");
		if (*q != ' ' || (size_t)(q - p) >= sizeof pattern)
			continue;
		snprintf(pattern, sizeof pattern, "%.*s", (int)(q - p), p);
		snprintf(name, sizeof name, "%.*s", (int)(end - q - 1), q + 1);
		if (fnmatch(pattern, what, 0) != 0)
			continue;
		found = 1;
		if (load_them && load(name, 0, "") == 0)
			*loaded = 1;
	}
	return found;
}

/* One request: a module name or an alias. direct marks a name from the command line. */
static int request(const char *what, int direct, const char *extra)
{
	char name[64];
	const char *end;
	int loaded = 0;

	module_name(name, sizeof name, what);
	if (strlen(what) < sizeof name - 1 && strchr(what, '.') == NULL && strchr(what, '/') == NULL) {
		if (find_path(dep, name, &end) != NULL)
			return load(name, direct, extra);
		if (find_path(builtin, name, &end) != NULL) {
			if (verbose)
				printf("builtin %s\n", name);
			return 0;
		}
	}
	if (by_alias(alias, what, 1, &loaded))
		return loaded ? 0 : -1;
	if (by_alias(builtin_alias, what, 0, &loaded)) {
		if (verbose)
			printf("builtin %s\n", what);
		return 0;
	}
	if (!quiet)
		fprintf(stderr, "modprobe: module %s not found in %s\n", what, dir);
	return -1;
}

int main(int argc, char **argv)
{
	const char *base = NULL, *release = NULL;
	char extra[1024] = "";
	int all = 0, c, status = 0;

	/* The kernel runs modprobe for its own requests with no descriptor open: the files opened
	   here must not become standard input, output or error. */
	while ((c = open("/dev/null", O_RDWR | O_CLOEXEC)) >= 0 && c <= STDERR_FILENO)
		fcntl(c, F_SETFD, 0);
	if (c > STDERR_FILENO)
		close(c);
	check_output_at_exit("modprobe");

	while ((c = getopt(argc, argv, "anqvbd:S:")) != -1) {
		switch (c) {
		case 'a': all = 1; break;
		case 'n': dry_run = 1; break;
		case 'q': quiet = 1; break;
		case 'v': verbose = 1; break;
		case 'b': use_blacklist = 1; break;
		case 'd': base = optarg; foreign = 1; break;
		case 'S': release = optarg; break;
		default: goto usage;
		}
	}
	if (optind == argc)
		goto usage;
	if (module_dir(dir, sizeof dir, base, release) != 0) {
		perror("modprobe");
		return 1;
	}
	if (!foreign) {
		char *text = read_file("/proc/cmdline", NULL);
		if (text != NULL) {
			strlcpy(cmdline, text, sizeof cmdline);
			free(text);
		}
	}
	dep = index_text(MT_DEP);
	if (*dep == '\0') {
		fprintf(stderr, "modprobe: %s/" MT_DEP ": missing or empty (run depmod)\n", dir);
		return 1;
	}
	alias = index_text(MT_ALIAS);
	softdep = index_text(MT_SOFTDEP);
	builtin = index_text(MT_BUILTIN);
	builtin_alias = index_text(MT_BUILTIN_ALIAS);
	if (all) {
		for (int i = optind; i < argc; i++)
			if (request(argv[i], 1, "") != 0)
				status = 1;
		return status;
	}
	for (int i = optind + 1; i < argc; i++) {
		if (strchr(argv[i], '=') == NULL)
			goto usage;
		if (*extra != '\0')
			strlcat(extra, " ", sizeof extra);
		if (strlcat(extra, argv[i], sizeof extra) >= sizeof extra) {
			fprintf(stderr, "modprobe: parameters too long\n");
			return 2;
		}
	}
	return request(argv[optind], 1, extra) == 0 ? 0 : 1;
usage:
	fprintf(stderr, "usage: modprobe [-anqvb] [-d DIR] [-S VERSION] NAME|ALIAS [PARAM=VALUE...]\n"
			"       modprobe -a [-nqvb] [-d DIR] [-S VERSION] NAME|ALIAS...\n");
	return 2;
}
