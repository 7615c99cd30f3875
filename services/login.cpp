// login.cpp: who is logged in on the terminal, the list of login shells and the host's
// identifier, for a system that keeps no log of sessions.
#include <unistd.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

namespace {

char login_name[LOGIN_NAME_MAX];

// The shells as consecutive strings ended by an empty one; the cursor is the next to give.
char *shells;
const char *next_shell;
char fallback_shells[] = "/bin/sh\0";

// The whole file in a new block with a terminator after it, or null.
char *read_file(const char *path)
{
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return nullptr;
	size_t size = 0, capacity = 0;
	char *text = nullptr;
	for (;;) {
		if (capacity - size < 512) {
			capacity = capacity * 2 + 512;
			char *grown = static_cast<char *>(realloc(text, capacity + 1));
			if (!grown)
				break;
			text = grown;
		}
		ssize_t n = read(fd, text + size, capacity - size);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0) {
			close(fd);
			if (n < 0) {
				free(text);
				return nullptr;
			}
			text[size] = 0;
			return text;
		}
		size += static_cast<size_t>(n);
	}
	close(fd);
	free(text);
	return nullptr;
}

// Keeps the first word of each line that is neither empty nor a comment, in place.
void load_shells()
{
	int saved = errno;
	shells = read_file("/etc/shells");
	errno = saved;
	if (!shells) {
		next_shell = fallback_shells;
		return;
	}
	char *in = shells, *out = shells;
	while (*in) {
		while (*in == ' ' || *in == '\t')
			in++;
		if (*in != '#' && *in != '\n' && *in) {
			while (*in && *in != '\n' && *in != ' ' && *in != '\t' && *in != '#')
				*out++ = *in++;
			*out++ = 0;
		}
		while (*in && *in++ != '\n')
			;
	}
	*out = 0;
	next_shell = shells;
}

} // namespace

extern "C" {

int getlogin_r(char *buffer, size_t size)
{
	struct stat terminal;
	if (!isatty(0))
		return ENOTTY;
	if (fstat(0, &terminal) != 0)
		return errno;
	struct passwd record, *found;
	char strings[256];
	int error = getpwuid_r(terminal.st_uid, &record, strings, sizeof strings, &found);
	if (!found)
		return error ? error : ENOENT;
	if (strlen(record.pw_name) >= size)
		return ERANGE;
	strcpy(buffer, record.pw_name);
	return 0;
}

char *getlogin(void)
{
	int error = getlogin_r(login_name, sizeof login_name);
	if (error) {
		errno = error;
		return nullptr;
	}
	return login_name;
}

char *getusershell(void)
{
	if (!next_shell)
		load_shells();
	if (!*next_shell)
		return nullptr;
	const char *shell = next_shell;
	next_shell += strlen(shell) + 1;
	return const_cast<char *>(shell);
}

void setusershell(void)
{
	endusershell();
}

void endusershell(void)
{
	free(shells);
	shells = nullptr;
	next_shell = nullptr;
}

long gethostid(void)
{
	int saved = errno;
	int fd = open("/etc/hostid", O_RDONLY | O_CLOEXEC);
	int id = 0;
	if (fd >= 0) {
		if (read(fd, &id, sizeof id) != sizeof id)
			id = 0;
		close(fd);
	}
	errno = saved;
	return id;
}

}
