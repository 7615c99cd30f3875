// exec.cpp: the list and vector forms of exec, each a front end of execve or execvpe.
#include <unistd.h>
#include <stdarg.h>

namespace {

// The arguments from arg up to and including the first null pointer; a null arg ends at once.
int count_list(const char *arg, va_list ap)
{
	int n = 1;
	if (arg) {
		va_list more;
		va_copy(more, ap);
		while (va_arg(more, const char *))
			n++;
		va_end(more);
		n++;
	}
	return n;
}

// Fills the vector from the list and leaves *ap just past the null that ends it.
void fill_list(char **argv, const char *arg, va_list *ap)
{
	char **p = argv;
	*p = const_cast<char *>(arg);
	while (*p)
		*++p = va_arg(*ap, char *);
}

}

extern "C" {

int execv(const char *path, char *const argv[])
{
	return execve(path, argv, environ);
}

int execvp(const char *file, char *const argv[])
{
	return execvpe(file, argv, environ);
}

// Each list form sizes its vector on its own stack: nothing comes from the heap.
int execl(const char *path, const char *arg, ...)
{
	va_list ap;
	va_start(ap, arg);
	char *argv[count_list(arg, ap)];
	fill_list(argv, arg, &ap);
	va_end(ap);
	return execve(path, argv, environ);
}

int execle(const char *path, const char *arg, ...)
{
	va_list ap;
	va_start(ap, arg);
	char *argv[count_list(arg, ap)];
	fill_list(argv, arg, &ap);
	char *const *envp = va_arg(ap, char *const *);
	va_end(ap);
	return execve(path, argv, envp);
}

int execlp(const char *file, const char *arg, ...)
{
	va_list ap;
	va_start(ap, arg);
	char *argv[count_list(arg, ap)];
	fill_list(argv, arg, &ap);
	va_end(ap);
	return execvpe(file, argv, environ);
}

int execlpe(const char *file, const char *arg, ...)
{
	va_list ap;
	va_start(ap, arg);
	char *argv[count_list(arg, ap)];
	fill_list(argv, arg, &ap);
	char *const *envp = va_arg(ap, char *const *);
	va_end(ap);
	return execvpe(file, argv, envp);
}

}
