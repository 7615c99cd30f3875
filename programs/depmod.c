/* depmod: depmod [-b BASEDIR] [VERSION] reads the .modinfo section of every module file under
   BASEDIR/lib/modules/VERSION (the running kernel's release by default) and writes there the
   indexes modprobe reads: modules.dep (each module's dependencies, all of them, the one to load
   first last), modules.alias, modules.softdep and, from the kernel's modules.builtin.modinfo,
   modules.builtin.alias. Modules are listed in the order of modules.order. */
#include <dirent.h>
#include "modtree.h"
#include "output.h"

/* One entry per module file found; mark equal to generation means the module is already placed in
   the dependency walk now running. */
struct module {
	char *path;      /* relative to the release's directory */
	char name[64];
	char *info;      /* the .modinfo strings */
	size_t info_length;
	int rank;        /* line in modules.order; unlisted modules come after */
	int *deps, ndeps;
	unsigned mark;
};

static struct module *modules;
static int count, capacity, failures;
static unsigned generation;

/* Doubles the capacity, starting at 256 (0, 256, 512, ...), and exits on allocation failure; the
   caller must store the returned pointer. */
static void *grow(void *array, int *cap, size_t each)
{
	*cap = *cap ? *cap * 2 : 256;
	array = realloc(array, *cap * each);
	if (array == NULL) {
		perror("depmod");
		exit(1);
	}
	return array;
}

/* Collects every *.ko below dir/rel without following symbolic links. */
static void collect(const char *dir, const char *rel)
{
	char path[4096], sub[2048];
	struct dirent *entry;
	DIR *d;

	/* With rel empty the path is dir itself; later calls add the relative part, as in
	   "DIR/kernel". */
	snprintf(path, sizeof path, "%s%s%s", dir, *rel ? "/" : "", rel);
	if ((d = opendir(path)) == NULL) {
		fprintf(stderr, "depmod: %s: %s\n", path, strerror(errno));
		failures++;
		return;
	}
	while ((entry = readdir(d)) != NULL) {
		const char *n = entry->d_name;
		size_t len = strlen(n);
		struct stat st;

		if (strcmp(n, ".") == 0 || strcmp(n, "..") == 0)
			continue;
		snprintf(sub, sizeof sub, "%s%s%s", rel, *rel ? "/" : "", n);
		snprintf(path, sizeof path, "%s/%s", dir, sub);
		/* lstat does not follow links, so a symbolic link is neither a directory nor a regular
		   file and is skipped. */
		if (lstat(path, &st) != 0)
			continue;
		if (S_ISDIR(st.st_mode)) {
			collect(dir, sub);
		} else if (S_ISREG(st.st_mode) && len > 3 && strcmp(n + len - 3, ".ko") == 0) {
			if (count == capacity)
				modules = grow(modules, &capacity, sizeof *modules);
			memset(&modules[count], 0, sizeof *modules);
			modules[count].path = strdup(sub);
			module_name(modules[count].name, sizeof modules[count].name, n);
			count++;
		}
	}
	closedir(d);
}

/* Linear search; name need not end in a null byte, since callers pass a piece of a comma-separated
   list and only length bytes are compared. */
static int find(const char *name, size_t length)
{
	for (int i = 0; i < count; i++)
		if (same_module(name, modules[i].name, length))
			return i;
	return -1;
}

static void rank(const char *dir)
{
	char path[4096];
	const char *text, *cursor, *line, *end;
	int n = 0;

	snprintf(path, sizeof path, "%s/" MT_ORDER, dir);
	/* Without modules.order every rank stays 0 from the memset, so the sort falls back to path
	   order alone. */
	if ((cursor = text = read_file(path, NULL)) == NULL)
		return;
	for (int i = 0; i < count; i++)
		modules[i].rank = 1 << 30;
	/* Lines count from 1; a listed module takes its line number, and the 1 << 30 given to unlisted
	   ones sorts them after every listed module. */
	while ((line = next_line(&cursor, &end)) != NULL) {
		n++;
		for (int i = 0; i < count; i++)
			if ((size_t)(end - line) == strlen(modules[i].path) &&
			    memcmp(line, modules[i].path, end - line) == 0) {
				modules[i].rank = n;
				break;
			}
	}
	free((char *)text);
}

static int by_rank(const void *a, const void *b)
{
	const struct module *x = a, *y = b;

	/* Equal ranks, such as two unlisted modules, are ordered by path, so the output does not
	   depend on directory read order. */
	return x->rank != y->rank ? (x->rank < y->rank ? -1 : 1) : strcmp(x->path, y->path);
}

/* Each key=value of a module's .modinfo in turn, value set when the key is key. */
static const char *info_value(const struct module *m, const char *key, const char **cursor)
{
	size_t klen = strlen(key);
	/* A NULL cursor starts at the first string; each match leaves the cursor just past it, so
	   repeated calls yield every value of key in turn. Strings are null-separated, and the '='
	   test keeps "alias" from matching "aliases=...". */
	const char *p = *cursor ? *cursor : m->info, *end = m->info + m->info_length;

	while (p < end) {
		const char *s = p;
		p += strlen(p) + 1;
		if (strncmp(s, key, klen) == 0 && s[klen] == '=') {
			*cursor = p;
			return s + klen + 1;
		}
	}
	*cursor = end;
	return NULL;
}

static void read_infos(const char *dir)
{
	char path[4096];

	for (int i = 0; i < count; i++) {
		struct module *m = &modules[i];
		const char *cursor = NULL, *deps;
		int cap = 0;

		snprintf(path, sizeof path, "%s/%s", dir, m->path);
		if ((m->info = read_modinfo(path, &m->info_length)) == NULL) {
			fprintf(stderr, "depmod: %s: no module information: %s\n", path, strerror(errno));
			failures++;
			/* An empty info block makes info_value find nothing, so the module still gets a
			   modules.dep line with no dependencies. */
			m->info = strdup("");
			m->info_length = 0;
		}
		if ((deps = info_value(m, "depends", &cursor)) == NULL)
			continue;
		while (*deps != '\0') {
			size_t len = strcspn(deps, ",");
			/* Indexes refer to positions in modules, so this must run after the qsort in main,
			   never before it. */
			int d = find(deps, len);
			if (d < 0) {
				fprintf(stderr, "depmod: %s needs %.*s, which is not in the tree\n",
					m->name, (int)len, deps);
				failures++;
			} else {
				if (m->ndeps == cap)
					m->deps = grow(m->deps, &cap, sizeof *m->deps);
				m->deps[m->ndeps++] = d;
			}
			/* For "a,b" the first step skips "a," (2 bytes) and the second skips "b" (1 byte, no
			   comma), ending on the null byte. */
			deps += len + (deps[len] == ',');
		}
	}
}

/* Appends m's dependencies to order, each after the ones it needs itself. */
static void load_order(int m, int *order, int *n)
{
	for (int i = 0; i < modules[m].ndeps; i++) {
		int d = modules[m].deps[i];
		/* The mark stops a module from being listed twice and ends the recursion on a dependency
		   cycle. */
		if (modules[d].mark == generation)
			continue;
		modules[d].mark = generation;
		load_order(d, order, n);
		/* For A needing B and B needing C, C goes in first and then B; write_indexes prints in
		   reverse, giving "A: B C", with C, the one to load first, last. */
		order[(*n)++] = d;
	}
}

static FILE *create(const char *dir, const char *name, char *tmp, size_t size)
{
	FILE *f;

	/* Output goes to NAME.tmp; finish renames it over NAME only after a successful fclose, so NAME
	   is either the old file or the complete new one. */
	snprintf(tmp, size, "%s/%s.tmp", dir, name);
	if ((f = fopen(tmp, "w")) == NULL) {
		fprintf(stderr, "depmod: %s: %s\n", tmp, strerror(errno));
		exit(1);
	}
	return f;
}

static void finish(FILE *f, const char *dir, const char *name, const char *tmp)
{
	char path[4096];

	snprintf(path, sizeof path, "%s/%s", dir, name);
	if (fclose(f) != 0 || rename(tmp, path) != 0) {
		fprintf(stderr, "depmod: %s: %s\n", path, strerror(errno));
		exit(1);
	}
}

static void write_indexes(const char *dir)
{
	char tmp[4096];
	/* Each module is appended at most once per generation, so count entries always suffice. */
	int *order = malloc((count + 1) * sizeof *order);
	FILE *dep = create(dir, MT_DEP, tmp, sizeof tmp);

	for (int i = 0; i < count; i++) {
		int n = 0;
		/* A new generation value makes every earlier mark stale without clearing them. */
		generation++;
		modules[i].mark = generation;
		load_order(i, order, &n);
		fprintf(dep, "%s:", modules[i].path);
		while (n > 0)
			fprintf(dep, " %s", modules[order[--n]].path);
		fputc('\n', dep);
	}
	finish(dep, dir, MT_DEP, tmp);

	FILE *alias = create(dir, MT_ALIAS, tmp, sizeof tmp);
	fprintf(alias, "# Aliases extracted from modules themselves.\n");
	for (int i = 0; i < count; i++) {
		const char *cursor = NULL, *value;
		while ((value = info_value(&modules[i], "alias", &cursor)) != NULL)
			fprintf(alias, "alias %s %s\n", value, modules[i].name);
	}
	finish(alias, dir, MT_ALIAS, tmp);

	FILE *soft = create(dir, MT_SOFTDEP, tmp, sizeof tmp);
	fprintf(soft, "# Soft dependencies extracted from modules themselves.\n");
	for (int i = 0; i < count; i++) {
		const char *cursor = NULL, *value;
		while ((value = info_value(&modules[i], "softdep", &cursor)) != NULL)
			fprintf(soft, "softdep %s %s\n", modules[i].name, value);
	}
	finish(soft, dir, MT_SOFTDEP, tmp);
	free(order);
}

/* modules.builtin.modinfo holds NAME.KEY=VALUE strings for the modules built into the kernel. */
static void write_builtin_aliases(const char *dir)
{
	char path[4096], tmp[4096];
	size_t length;
	char *info;
	FILE *out;

	snprintf(path, sizeof path, "%s/" MT_BUILTIN_INFO, dir);
	if ((info = read_file(path, &length)) == NULL)
		return;
	out = create(dir, MT_BUILTIN_ALIAS, tmp, sizeof tmp);
	for (const char *p = info; p < info + length; p += strlen(p) + 1) {
		const char *key = strstr(p, ".alias=");
		/* The match must come before the first '=', so ".alias=" inside a value is ignored;
		   "foo.alias=pci:v1" prints "alias pci:v1 foo". */
		if (key != NULL && key < p + strcspn(p, "="))
			fprintf(out, "alias %s %.*s\n", key + 7, (int)(key - p), p);
	}
	finish(out, dir, MT_BUILTIN_ALIAS, tmp);
	free(info);
}

int main(int argc, char **argv)
{
	const char *base = NULL, *release = NULL;
	char dir[1024];
	int c;

	check_output_at_exit("depmod");

	while ((c = getopt(argc, argv, "b:")) != -1) {
		if (c != 'b')
			goto usage;
		base = optarg;
	}
	/* At most one VERSION operand is accepted. */
	if (argc - optind > 1)
		goto usage;
	if (optind < argc)
		release = argv[optind];
	if (module_dir(dir, sizeof dir, base, release) != 0) {
		perror("depmod");
		return 1;
	}
	/* The order matters: collect fills the list, rank and qsort fix each module's index, and
	   read_infos turns dependency names into those indexes. */
	collect(dir, "");
	rank(dir);
	qsort(modules, count, sizeof *modules, by_rank);
	read_infos(dir);
	write_indexes(dir);
	write_builtin_aliases(dir);
	/* Reading problems counted in failures still let the indexes be written, but make the exit
	   status 1. */
	return failures ? 1 : 0;
usage:
	fprintf(stderr, "usage: depmod [-b BASEDIR] [VERSION]\n");
	return 2;
}
