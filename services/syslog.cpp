// syslog.cpp: the logger: each message becomes one line, written with one write to /dev/kmsg.
#include <syslog.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

namespace {

constexpr int line_size = 1024;

int kmsg_descriptor = -1;
int log_options;
int log_mask = 0xff;
// The last byte is never written, so the identity is always terminated.
char log_identity[32];

void open_device()
{
	int fd = open("/dev/kmsg", O_WRONLY);
	if (fd < 0)
		return;
	fcntl(fd, F_SETFD, FD_CLOEXEC);
	kmsg_descriptor = fd;
}

}

extern "C" {

// The options and identity are stored even when the device cannot be opened: a tool that
// starts before /dev is populated still gets them on the lines that go to descriptor 2.
void openlog(const char *ident, int option, int)
{
	if (kmsg_descriptor == -1)
		open_device();
	log_options = option;
	strncpy(log_identity, ident ? ident : "", sizeof log_identity - 1);
}

int setlogmask(int mask)
{
	int old = log_mask;
	if (mask)
		log_mask = mask;
	return old;
}

// A level the mask leaves out costs nothing: no open, no formatting, no write.
void vsyslog(int priority, const char *format, va_list ap)
{
	if (!(LOG_MASK(priority & LOG_PRIMASK) & log_mask))
		return;
	if (kmsg_descriptor == -1)
		open_device();
	char line[line_size];
	line[0] = '<';
	line[1] = static_cast<char>('0' + (priority & LOG_PRIMASK));
	line[2] = '>';
	int length = 3;
	if (log_options & LOG_PID)
		length += sprintf(line + 3, "%s[%u]: ", log_identity, static_cast<unsigned>(getpid()));
	else if (log_identity[0])
		length += sprintf(line + 3, "%s: ", log_identity);
	int message = vsnprintf(line + length, line_size - length, format, ap);
	// A count that does not fit an int comes back negative: the text was cut all the same.
	if (message < 0 || message >= line_size - 1 - length)
		length = line_size - 1;
	else
		length += message;
	if (line[length - 1] != '\n')
		line[length++] = '\n';
	bool to_device = kmsg_descriptor != -1;
	write(to_device ? kmsg_descriptor : 2, line, length);
	// A line that went to descriptor 2 is on the standard error already.
	if ((log_options & LOG_PERROR) && to_device)
		stream_write(line + 3, length - 3, stderr);
}

void syslog(int priority, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	vsyslog(priority, format, ap);
	va_end(ap);
}

void closelog(void)
{
	if (kmsg_descriptor != -1) {
		close(kmsg_descriptor);
		kmsg_descriptor = -1;
	}
	log_options = 0;
	memset(log_identity, 0, sizeof log_identity);
}

}
