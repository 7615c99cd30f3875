// scandir.cpp: scandir, which copies a directory's entries into an array, sorted on request, and alphasort.
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

namespace {

using entry_order = int (*)(const void *, const void *);

}

extern "C" {

// A failed read is a failure, not the end: a caller must not take a partial list for the
// whole directory.
int scandir(const char *path, dirent ***namelist, int (*filter)(const dirent *),
            int (*compar)(const dirent **, const dirent **))
{
	DIR *dir = opendir(path);
	if (!dir)
		return -1;
	int saved_errno = errno;
	dirent **list = nullptr;
	size_t count = 0, capacity = 0;
	int error;
	for (;;) {
		errno = 0;
		dirent *entry = readdir(dir);
		if (!entry) {
			error = errno;
			break;
		}
		if (filter && !filter(entry))
			continue;
		dirent *copy = static_cast<dirent *>(malloc(sizeof(dirent)));
		if (!copy) {
			error = ENOMEM;
			break;
		}
		size_t length = entry->d_reclen < sizeof(dirent) ? entry->d_reclen : sizeof(dirent);
		memcpy(copy, entry, length);
		if (count == capacity) {
			size_t grown = capacity ? count * 2 : 15;
			void *larger = realloc(list, grown * sizeof *list);
			if (!larger) {
				free(copy);
				error = ENOMEM;
				break;
			}
			list = static_cast<dirent **>(larger);
			capacity = grown;
		}
		list[count++] = copy;
	}
	if (error) {
		while (count)
			free(list[--count]);
		free(list);
		closedir(dir);
		errno = error;
		return -1;
	}
	// Without a comparison the entries stay in the order the directory gave them.
	if (compar)
		qsort(list, count, sizeof *list, reinterpret_cast<entry_order>(compar));
	closedir(dir);
	*namelist = list;
	errno = saved_errno;
	return static_cast<int>(count);
}

int alphasort(const dirent **a, const dirent **b)
{
	return strcmp((*a)->d_name, (*b)->d_name);
}

}
