// isatty.cpp: isatty, asking the kernel for a terminal's attributes.
#include <unistd.h>
#include <sys/ioctl.h>

namespace {

// The kernel's terminal record, received and thrown away.
struct kernel_termios {
	unsigned int c_iflag, c_oflag, c_cflag, c_lflag;
	unsigned char c_line;
	unsigned char c_cc[19];
};

}

// The kernel's reason stays in errno (ENOTTY, EBADF) for callers that want it.
extern "C" int isatty(int fd)
{
	kernel_termios attributes;
	return ioctl(fd, TCGETS, &attributes) == 0;
}
