// shadow_lines.cpp: shadow password lines read and written, and the lock on the password files.
#include <shadow.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

namespace {

struct {
	struct spwd entry;
	char line[1024];
} line_result;

int lock_fd = -1;

// An empty field is -1; anything but digits, or a number past a long, fails.
bool number(const char *text, long &value)
{
	value = *text ? 0 : -1;
	for (; *text; text++) {
		if (*text < '0' || *text > '9' || value > (0x7fffffffL - (*text - '0')) / 10)
			return false;
		value = value * 10 + (*text - '0');
	}
	return true;
}

} // namespace

extern "C" {

// "name:password:last change:min:max:warn:inactive:expire:flag": all nine fields, in a copy
// of the line that the next call overwrites.
struct spwd *sgetspent(const char *text)
{
	size_t n = strlen(text);
	if (n >= sizeof line_result.line) {
		errno = ERANGE;
		return nullptr;
	}
	char *fields[9], *p = static_cast<char *>(memcpy(line_result.line, text, n + 1));
	if (n && p[n - 1] == '\n')
		p[n - 1] = 0;
	for (int i = 0; i < 9; i++) {
		fields[i] = p;
		p = strchr(p, ':');
		if ((i < 8) != (p != nullptr)) {
			errno = EINVAL;
			return nullptr;
		}
		if (p)
			*p++ = 0;
	}
	struct spwd &s = line_result.entry;
	long flag;
	long *numbers[6] = {&s.sp_lstchg, &s.sp_min, &s.sp_max, &s.sp_warn, &s.sp_inact, &s.sp_expire};
	for (int i = 0; i < 6; i++)
		if (!number(fields[2 + i], *numbers[i])) {
			errno = EINVAL;
			return nullptr;
		}
	if (!number(fields[8], flag)) {
		errno = EINVAL;
		return nullptr;
	}
	s.sp_flag = (unsigned long)flag;
	s.sp_namp = fields[0];
	s.sp_pwdp = fields[1];
	return &s;
}

struct spwd *fgetspent(FILE *stream)
{
	char line[1024];
	while (fgets(line, sizeof line, stream))
		if (line[0] != '\n' && line[0] != '#')
			return sgetspent(line);
	return nullptr;
}

int putspent(const struct spwd *s, FILE *stream)
{
	if (!s || !stream || !s->sp_namp || strchr(s->sp_namp, ':') || (s->sp_pwdp && strchr(s->sp_pwdp, ':'))) {
		errno = EINVAL;
		return -1;
	}
	const long numbers[6] = {s->sp_lstchg, s->sp_min, s->sp_max, s->sp_warn, s->sp_inact, s->sp_expire};
	fprintf(stream, "%s:%s", s->sp_namp, s->sp_pwdp ? s->sp_pwdp : "");
	for (long v : numbers)
		v < 0 ? fputs(":", stream) : fprintf(stream, ":%ld", v);
	s->sp_flag == ~0UL ? fputs(":\n", stream) : fprintf(stream, ":%lu\n", s->sp_flag);
	return ferror(stream) ? -1 : 0;
}

// One lock for the password files, held through an open descriptor of /etc/.pwd.lock.
int lckpwdf(void)
{
	if (lock_fd >= 0)
		return 0;
	int fd = open("/etc/.pwd.lock", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
	if (fd < 0)
		return -1;
	struct flock l = {};
	l.l_type = F_WRLCK;
	l.l_whence = SEEK_SET;
	if (fcntl(fd, F_SETLKW, &l) != 0) {
		int error = errno;
		close(fd);
		errno = error;
		return -1;
	}
	lock_fd = fd;
	return 0;
}

int ulckpwdf(void)
{
	if (lock_fd < 0) {
		errno = EINVAL;
		return -1;
	}
	close(lock_fd);
	lock_fd = -1;
	return 0;
}

}
