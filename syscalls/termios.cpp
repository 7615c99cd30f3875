// termios.cpp: terminal attributes and control over the terminal requests of ioctl.
#include <termios.h>
#include <errno.h>
#include <sys/ioctl.h>

// tcgetattr and tcsetattr hand this record to ioctl unconverted, so its size must be the kernel's.
static_assert(sizeof(struct termios) == 36, "struct termios is the kernel's record");

namespace {

// Accepts only values inside the CBAUD bits that are B0 to B38400 or B57600 to B4000000; codes
// between the two runs are refused.
bool is_speed(speed_t s)
{
	return (s & ~static_cast<speed_t>(CBAUD)) == 0 && (s <= B38400 || (s >= B57600 && s <= B4000000));
}

} // namespace

extern "C" {

int tcgetattr(int fd, struct termios *t)
{
	return ioctl(fd, TCGETS, t);
}

int tcsetattr(int fd, int action, const struct termios *t)
{
	unsigned long request;
	switch (action) {
	case TCSANOW: request = TCSETS; break;
	case TCSADRAIN: request = TCSETSW; break;
	case TCSAFLUSH: request = TCSETSF; break;
	default:
		errno = EINVAL;
		return -1;
	}
	return ioctl(fd, request, t);
}

int tcflush(int fd, int queue)
{
	return ioctl(fd, TCFLSH, queue);
}

// A break request of length 1 is the kernel's "wait until the output is sent".
int tcdrain(int fd)
{
	return ioctl(fd, TCSBRK, 1);
}

int tcflow(int fd, int action)
{
	return ioctl(fd, TCXONC, action);
}

// The duration is ignored: argument 0 asks the kernel for a break of its own length.
int tcsendbreak(int fd, int)
{
	return ioctl(fd, TCSBRK, 0);
}

pid_t tcgetpgrp(int fd)
{
	pid_t pgrp;
	return ioctl(fd, TIOCGPGRP, &pgrp) < 0 ? -1 : pgrp;
}

int tcsetpgrp(int fd, pid_t pgrp)
{
	return ioctl(fd, TIOCSPGRP, &pgrp);
}

pid_t tcgetsid(int fd)
{
	pid_t sid;
	return ioctl(fd, TIOCGSID, &sid) < 0 ? -1 : sid;
}

speed_t cfgetospeed(const struct termios *t)
{
	return t->c_cflag & CBAUD;
}

speed_t cfgetispeed(const struct termios *t)
{
	// An input field of 0 means the input speed follows the output speed.
	speed_t in = (t->c_cflag & CIBAUD) >> IBSHIFT;
	return in ? in : cfgetospeed(t);
}

int cfsetospeed(struct termios *t, speed_t speed)
{
	if (!is_speed(speed)) {
		errno = EINVAL;
		return -1;
	}
	t->c_cflag = (t->c_cflag & ~static_cast<tcflag_t>(CBAUD)) | speed;
	return 0;
}

int cfsetispeed(struct termios *t, speed_t speed)
{
	if (!is_speed(speed)) {
		errno = EINVAL;
		return -1;
	}
	// Only the CIBAUD field changes; speed 0 makes cfgetispeed report the output speed.
	t->c_cflag = (t->c_cflag & ~static_cast<tcflag_t>(CIBAUD)) | (speed << IBSHIFT);
	return 0;
}

int cfsetspeed(struct termios *t, speed_t speed)
{
	// Both calls apply the same check, so the input speed is set only after the output speed
	// succeeded.
	if (cfsetospeed(t, speed) < 0)
		return -1;
	return cfsetispeed(t, speed);
}

void cfmakeraw(struct termios *t)
{
	t->c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
	t->c_oflag &= ~static_cast<tcflag_t>(OPOST);
	t->c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
	t->c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
	t->c_cflag |= CS8;
	// With VMIN 1 and VTIME 0 a read waits for at least one byte; only the record changes, so
	// tcsetattr must apply it.
	t->c_cc[VMIN] = 1;
	t->c_cc[VTIME] = 0;
}

}
