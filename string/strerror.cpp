// strerror.cpp: the error message table and strerror.
#include <string.h>
#include <stdio.h>
#include <errno.h>

extern "C" {

const char *const sys_errlist[] = {
	nullptr,
	"Operation not permitted", // EPERM
	"No such file or directory", // ENOENT
	"No such process", // ESRCH
	"Interrupted system call", // EINTR
	"I/O error", // EIO
	"No such device or address", // ENXIO
	"Argument list too long", // E2BIG
	"Exec format error", // ENOEXEC
	"Bad file number", // EBADF
	"No child processes", // ECHILD
	"Try again", // EAGAIN
	"Out of memory", // ENOMEM
	"Permission denied", // EACCES
	"Bad address", // EFAULT
	"Block device required", // ENOTBLK
	"Device or resource busy", // EBUSY
	"File exists", // EEXIST
	"Cross-device link", // EXDEV
	"No such device", // ENODEV
	"Not a directory", // ENOTDIR
	"Is a directory", // EISDIR
	"Invalid argument", // EINVAL
	"File table overflow", // ENFILE
	"Too many open files", // EMFILE
	"Not a typewriter", // ENOTTY
	"Text file busy", // ETXTBSY
	"File too large", // EFBIG
	"No space left on device", // ENOSPC
	"Illegal seek", // ESPIPE
	"Read-only file system", // EROFS
	"Too many links", // EMLINK
	"Broken pipe", // EPIPE
	"Math argument out of domain of func", // EDOM
	"Math result not representable", // ERANGE
	"Resource deadlock would occur", // EDEADLK
	"File name too long", // ENAMETOOLONG
	"No record locks available", // ENOLCK
	"Invalid system call number", // ENOSYS
	"Directory not empty", // ENOTEMPTY
	"Too many symbolic links encountered", // ELOOP
	nullptr,
	"No message of desired type", // ENOMSG
	"Identifier removed", // EIDRM
	"Channel number out of range", // ECHRNG
	"Level 2 not synchronized", // EL2NSYNC
	"Level 3 halted", // EL3HLT
	"Level 3 reset", // EL3RST
	"Link number out of range", // ELNRNG
	"Protocol driver not attached", // EUNATCH
	"No CSI structure available", // ENOCSI
	"Level 2 halted", // EL2HLT
	"Invalid exchange", // EBADE
	"Invalid request descriptor", // EBADR
	"Exchange full", // EXFULL
	"No anode", // ENOANO
	"Invalid request code", // EBADRQC
	"Invalid slot", // EBADSLT
	nullptr,
	"Bad font file format", // EBFONT
	"Device not a stream", // ENOSTR
	"No data available", // ENODATA
	"Timer expired", // ETIME
	"Out of streams resources", // ENOSR
	"Machine is not on the network", // ENONET
	"Package not installed", // ENOPKG
	"Object is remote", // EREMOTE
	"Link has been severed", // ENOLINK
	"Advertise error", // EADV
	"Srmount error", // ESRMNT
	"Communication error on send", // ECOMM
	"Protocol error", // EPROTO
	"Multihop attempted", // EMULTIHOP
	"RFS specific error", // EDOTDOT
	"Not a data message", // EBADMSG
	"Value too large for defined data type", // EOVERFLOW
	"Name not unique on network", // ENOTUNIQ
	"File descriptor in bad state", // EBADFD
	"Remote address changed", // EREMCHG
	"Can not access a needed shared library", // ELIBACC
	"Accessing a corrupted shared library", // ELIBBAD
	".lib section in a.out corrupted", // ELIBSCN
	"Attempting to link in too many shared libraries", // ELIBMAX
	"Cannot exec a shared library directly", // ELIBEXEC
	"Illegal byte sequence", // EILSEQ
	"Interrupted system call should be restarted", // ERESTART
	"Streams pipe error", // ESTRPIPE
	"Too many users", // EUSERS
	"Socket operation on non-socket", // ENOTSOCK
	"Destination address required", // EDESTADDRREQ
	"Message too long", // EMSGSIZE
	"Protocol wrong type for socket", // EPROTOTYPE
	"Protocol not available", // ENOPROTOOPT
	"Protocol not supported", // EPROTONOSUPPORT
	"Socket type not supported", // ESOCKTNOSUPPORT
	"Operation not supported on transport endpoint", // EOPNOTSUPP
	"Protocol family not supported", // EPFNOSUPPORT
	"Address family not supported by protocol", // EAFNOSUPPORT
	"Address already in use", // EADDRINUSE
	"Cannot assign requested address", // EADDRNOTAVAIL
	"Network is down", // ENETDOWN
	"Network is unreachable", // ENETUNREACH
	"Network dropped connection because of reset", // ENETRESET
	"Software caused connection abort", // ECONNABORTED
	"Connection reset by peer", // ECONNRESET
	"No buffer space available", // ENOBUFS
	"Transport endpoint is already connected", // EISCONN
	"Transport endpoint is not connected", // ENOTCONN
	"Cannot send after transport endpoint shutdown", // ESHUTDOWN
	"Too many references: cannot splice", // ETOOMANYREFS
	"Connection timed out", // ETIMEDOUT
	"Connection refused", // ECONNREFUSED
	"Host is down", // EHOSTDOWN
	"No route to host", // EHOSTUNREACH
	"Operation already in progress", // EALREADY
	"Operation now in progress", // EINPROGRESS
	"Stale file handle", // ESTALE
	"Structure needs cleaning", // EUCLEAN
	"Not a XENIX named type file", // ENOTNAM
	"No XENIX semaphores available", // ENAVAIL
	"Is a named type file", // EISNAM
	"Remote I/O error", // EREMOTEIO
	"Quota exceeded", // EDQUOT
	"No medium found", // ENOMEDIUM
	"Wrong medium type", // EMEDIUMTYPE
	"Operation Canceled", // ECANCELED
	"Required key not available", // ENOKEY
	"Key has expired", // EKEYEXPIRED
	"Key has been revoked", // EKEYREVOKED
	"Key was rejected by service", // EKEYREJECTED
	"Owner died", // EOWNERDEAD
	"State not recoverable", // ENOTRECOVERABLE
	"Operation not possible due to RF-kill", // ERFKILL
	"Memory page has hardware error", // EHWPOISON
};

const int sys_nerr = sizeof sys_errlist / sizeof *sys_errlist;
static_assert(sizeof sys_errlist / sizeof *sys_errlist == EHWPOISON + 1, "one text per error number");

} // extern "C"

namespace {

// The prefix is written once, here; only the digits after it change.
char strerror_buffer[32] = "error ";

} // namespace

extern "C" char *strerror(int errnum)
{
	unsigned number = static_cast<unsigned>(errnum);
	if (number < static_cast<unsigned>(sys_nerr) && sys_errlist[number])
		return const_cast<char *>(sys_errlist[number]);

	char digits[11];
	char *first = digits + sizeof digits;
	*--first = 0;
	do
		*--first = static_cast<char>('0' + number % 10);
	while (number /= 10);

	char *to = strerror_buffer + 6;
	do
		*to++ = *first;
	while (*first++);
	return strerror_buffer;
}

// The POSIX form: the text goes into the caller's buffer, cut to fit and terminated; a number
// without a text of its own gets "error N" and EINVAL.
extern "C" int strerror_r(int errnum, char *buf, size_t size)
{
	unsigned number = static_cast<unsigned>(errnum);
	bool known = number < static_cast<unsigned>(sys_nerr) && sys_errlist[number];
	char unknown[20] = "error ";
	if (!known) {
		char digits[11], *first = digits + sizeof digits;
		*--first = 0;
		do
			*--first = static_cast<char>('0' + number % 10);
		while (number /= 10);
		char *to = unknown + 6;
		while ((*to++ = *first++))
			;
	}
	const char *text = known ? sys_errlist[errnum] : unknown;
	size_t i = 0;
	for (; text[i] && i + 1 < size; i++)
		buf[i] = text[i];
	if (size)
		buf[i] = 0;
	if (text[i])
		return ERANGE;
	return known ? 0 : EINVAL;
}
