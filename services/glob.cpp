// glob.cpp: the path names that match a shell pattern, found one directory level at a time
// with fnmatch deciding each name; brace and tilde expansion on request.
#include <dirent.h>
#include <errno.h>
#include <fnmatch.h>
#include <glob.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A growing array of allocated strings.
struct names {
	char **v = nullptr;
	size_t count = 0, capacity = 0;

	// Takes s (which may be null, from a failed allocation); false when out of memory.
	bool add(char *s)
	{
		if (!s)
			return false;
		if (count == capacity) {
			size_t more = capacity ? 2 * capacity : 16;
			void *grown = realloc(v, more * sizeof *v);
			if (!grown) {
				free(s);
				return false;
			}
			v = static_cast<char **>(grown);
			capacity = more;
		}
		v[count++] = s;
		return true;
	}

	char *pop() { return v[--count]; }

	void clear()
	{
		for (size_t i = 0; i < count; i++)
			free(v[i]);
		free(v);
		v = nullptr;
		count = capacity = 0;
	}
};

struct search {
	int flags;
	int (*errfunc)(const char *, int);
	names found;
	int error; // GLOB_NOSPACE or GLOB_ABORTED
	bool magic_seen;
};

bool has_magic(const char *s, size_t n, int flags)
{
	for (size_t i = 0; i < n; i++) {
		if (s[i] == '\\' && !(flags & GLOB_NOESCAPE) && i + 1 < n)
			i++;
		else if (s[i] == '*' || s[i] == '?' || s[i] == '[')
			return true;
	}
	return false;
}

// dir, a '/' unless dir is empty or ends in one, then the n bytes of name (without their
// escapes when unescape is set).
char *join(const char *dir, const char *name, size_t n, bool unescape)
{
	size_t d = strlen(dir);
	char *s = static_cast<char *>(malloc(d + n + 2));
	if (!s)
		return nullptr;
	memcpy(s, dir, d);
	char *p = s + d;
	if (d && dir[d - 1] != '/')
		*p++ = '/';
	for (size_t i = 0; i < n; i++) {
		if (unescape && name[i] == '\\' && i + 1 < n)
			i++;
		*p++ = name[i];
	}
	*p = 0;
	return s;
}

bool is_directory(const char *path)
{
	struct stat st;
	return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Adds to out every name in directory prefix that matches the n bytes at component.
void read_directory(search &s, const char *prefix, const char *component, size_t n,
                    bool directories_only, names &out)
{
	char *pattern = static_cast<char *>(malloc(n + 1));
	if (!pattern) {
		s.error = GLOB_NOSPACE;
		return;
	}
	memcpy(pattern, component, n);
	pattern[n] = 0;
	const char *path = *prefix ? prefix : ".";
	DIR *dir = opendir(path);
	if (!dir) {
		// A name that is no directory, or none at all, simply matches nothing.
		bool absent = errno == ENOENT || errno == ENOTDIR;
		if (!absent && ((s.errfunc && s.errfunc(path, errno)) || (s.flags & GLOB_ERR)))
			s.error = GLOB_ABORTED;
		free(pattern);
		return;
	}
	int match_flags = (s.flags & GLOB_NOESCAPE ? FNM_NOESCAPE : 0) |
	                  (s.flags & GLOB_PERIOD ? 0 : FNM_PERIOD);
	while (struct dirent *e = readdir(dir)) {
		const char *name = e->d_name;
		bool dots = name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
		if (dots && pattern[0] != '.')
			continue;
		if (fnmatch(pattern, name, match_flags) != 0)
			continue;
		char *full = join(prefix, name, strlen(name), false);
		if (full && directories_only && e->d_type != DT_DIR &&
		    ((e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) || !is_directory(full))) {
			free(full);
			continue;
		}
		if (!out.add(full)) {
			s.error = GLOB_NOSPACE;
			break;
		}
	}
	closedir(dir);
	free(pattern);
}

// "~" or "~user" at the start of pattern replaced by the home directory, in a new string;
// null with *skip set when the user is unknown and that means no match.
char *expand_tilde(const char *pattern, int flags, bool *skip)
{
	size_t n = strcspn(pattern + 1, "/");
	const char *home = nullptr;
	if (n == 0) {
		home = getenv("HOME");
		if (!home) {
			struct passwd *pw = getpwuid(getuid());
			home = pw ? pw->pw_dir : nullptr;
		}
	} else {
		char *user = static_cast<char *>(malloc(n + 1));
		if (!user)
			return nullptr;
		memcpy(user, pattern + 1, n);
		user[n] = 0;
		struct passwd *pw = getpwnam(user);
		free(user);
		home = pw ? pw->pw_dir : nullptr;
	}
	if (!home) {
		if (flags & GLOB_TILDE_CHECK)
			*skip = true;
		return strdup(pattern);
	}
	return join(home, pattern + 1 + n, strlen(pattern + 1 + n), false);
}

// Adds the names matching one pattern (braces already expanded) to s.found.
void expand(search &s, const char *pattern)
{
	char *owned = nullptr;
	if ((s.flags & (GLOB_TILDE | GLOB_TILDE_CHECK)) && pattern[0] == '~') {
		bool skip = false;
		owned = expand_tilde(pattern, s.flags, &skip);
		if (!owned) {
			s.error = GLOB_NOSPACE;
			return;
		}
		if (skip) {
			free(owned);
			return;
		}
		pattern = owned;
	}
	names level, next;
	// Names built from plain components alone are looked up at the end.
	bool verified = false, want_directory = false;
	if (!level.add(strdup(pattern[0] == '/' ? "/" : "")))
		s.error = GLOB_NOSPACE;
	const char *c = pattern;
	while (*c == '/')
		c++;
	while (*c && !s.error) {
		size_t n = strcspn(c, "/");
		const char *after = c + n;
		while (*after == '/')
			after++;
		bool last = *after == 0;
		if (last && c[n] == '/')
			want_directory = true;
		if (!has_magic(c, n, s.flags)) {
			bool unescape = !(s.flags & GLOB_NOESCAPE);
			for (size_t i = 0; i < level.count; i++)
				if (!next.add(join(level.v[i], c, n, unescape))) {
					s.error = GLOB_NOSPACE;
					break;
				}
			verified = false;
		} else {
			s.magic_seen = true;
			bool directories = !last || want_directory || (s.flags & GLOB_ONLYDIR);
			for (size_t i = 0; i < level.count && !s.error; i++)
				read_directory(s, level.v[i], c, n, directories, next);
			verified = true;
		}
		level.clear();
		level = next;
		next = names{};
		c = after;
	}
	for (size_t i = 0; i < level.count && !s.error; i++) {
		char *name = level.v[i];
		level.v[i] = nullptr;
		struct stat st;
		if (!verified && lstat(name, &st) != 0) {
			free(name);
			continue;
		}
		bool mark = s.flags & GLOB_MARK;
		if (want_directory || mark || (s.flags & GLOB_ONLYDIR)) {
			bool directory = is_directory(name);
			if (!directory && (want_directory || (s.flags & GLOB_ONLYDIR))) {
				free(name);
				continue;
			}
			size_t length = strlen(name);
			if (directory && (want_directory || mark) && (!length || name[length - 1] != '/')) {
				char *slashed = static_cast<char *>(realloc(name, length + 2));
				if (!slashed) {
					free(name);
					s.error = GLOB_NOSPACE;
					break;
				}
				name = slashed;
				name[length] = '/';
				name[length + 1] = 0;
			}
		}
		if (!s.found.add(name))
			s.error = GLOB_NOSPACE;
	}
	level.clear();
	free(owned);
}

// Replaces the first brace group "{a,b,...}" of pattern by each alternative in turn, pushing
// the results on todo last first, so that they are taken in order; false when there is none.
bool expand_braces(const char *pattern, names &todo, int flags, bool *failed)
{
	const char *open = pattern;
	for (;; open++) {
		if (!*open)
			return false;
		if (*open == '\\' && !(flags & GLOB_NOESCAPE) && open[1]) {
			open++;
			continue;
		}
		if (*open == '{' && open[1] != '}')
			break;
	}
	// The matching close and the commas at the group's own level.
	const char *close = nullptr;
	int depth = 0;
	for (const char *p = open + 1; *p; p++) {
		if (*p == '\\' && !(flags & GLOB_NOESCAPE) && p[1])
			p++;
		else if (*p == '{')
			depth++;
		else if (*p == '}' && depth-- == 0) {
			close = p;
			break;
		}
	}
	if (!close)
		return false;
	size_t head = open - pattern, tail = strlen(close + 1);
	names alternatives;
	const char *start = open + 1;
	depth = 0;
	for (const char *p = start;; p++) {
		if (*p == '\\' && !(flags & GLOB_NOESCAPE) && p + 1 < close) {
			p++;
			continue;
		}
		if (*p == '{')
			depth++;
		else if (*p == '}' && p != close)
			depth--;
		else if (p == close || (*p == ',' && depth == 0)) {
			size_t n = p - start;
			char *s = static_cast<char *>(malloc(head + n + tail + 1));
			if (s) {
				memcpy(s, pattern, head);
				memcpy(s + head, start, n);
				memcpy(s + head + n, close + 1, tail + 1);
			}
			if (!alternatives.add(s)) {
				*failed = true;
				break;
			}
			if (p == close)
				break;
			start = p + 1;
		}
	}
	while (alternatives.count && !*failed)
		if (!todo.add(alternatives.pop()))
			*failed = true;
	alternatives.clear();
	return true;
}

int compare_names(const void *a, const void *b)
{
	return strcmp(*static_cast<char *const *>(a), *static_cast<char *const *>(b));
}

} // namespace

extern "C" {

int glob(const char *pattern, int flags, int (*errfunc)(const char *, int), glob_t *pglob)
{
	if (!(flags & GLOB_APPEND)) {
		pglob->gl_pathc = 0;
		pglob->gl_pathv = nullptr;
		if (!(flags & GLOB_DOOFFS))
			pglob->gl_offs = 0;
	}
	search s{flags, errfunc, names{}, 0, false};
	names todo;
	if (!todo.add(strdup(pattern)))
		return GLOB_NOSPACE;
	while (todo.count && !s.error) {
		char *p = todo.pop();
		bool failed = false;
		if ((flags & GLOB_BRACE) && expand_braces(p, todo, flags, &failed)) {
			if (failed)
				s.error = GLOB_NOSPACE;
		} else {
			size_t first = s.found.count;
			expand(s, p);
			if (!(flags & GLOB_NOSORT))
				qsort(s.found.v + first, s.found.count - first, sizeof *s.found.v,
				      compare_names);
		}
		free(p);
	}
	todo.clear();
	if (s.error == GLOB_NOSPACE) {
		s.found.clear();
		return GLOB_NOSPACE;
	}
	if (s.found.count == 0 && !s.error) {
		bool magic = s.magic_seen || has_magic(pattern, strlen(pattern), flags);
		if (!(flags & GLOB_NOCHECK) && !((flags & GLOB_NOMAGIC) && !magic))
			return GLOB_NOMATCH;
		if (!s.found.add(strdup(pattern)))
			return GLOB_NOSPACE;
	}
	// The new names go behind the reserved slots and the names of earlier calls.
	size_t offs = flags & GLOB_DOOFFS ? pglob->gl_offs : 0;
	size_t old = pglob->gl_pathv ? pglob->gl_pathc : 0;
	size_t total = offs + old + s.found.count + 1;
	char **v = static_cast<char **>(realloc(pglob->gl_pathv, total * sizeof *v));
	if (!v) {
		s.found.clear();
		return GLOB_NOSPACE;
	}
	if (!pglob->gl_pathv)
		for (size_t i = 0; i < offs; i++)
			v[i] = nullptr;
	memcpy(v + offs + old, s.found.v, s.found.count * sizeof *v);
	v[total - 1] = nullptr;
	pglob->gl_pathv = v;
	pglob->gl_pathc = old + s.found.count;
	pglob->gl_flags = flags | (s.magic_seen ? GLOB_MAGCHAR : 0);
	free(s.found.v);
	return s.error;
}

void globfree(glob_t *pglob)
{
	if (pglob->gl_pathv) {
		for (size_t i = 0; i < pglob->gl_pathc; i++)
			free(pglob->gl_pathv[pglob->gl_offs + i]);
		free(pglob->gl_pathv);
	}
	pglob->gl_pathc = 0;
	pglob->gl_pathv = nullptr;
}

}
