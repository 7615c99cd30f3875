// hostent.cpp: the gethostby* family, h_errno and its texts.
#include "resolver/lookup.h"
#include <errno.h>
#include <string.h>

extern "C" {
// Set by the calls without _r when they fail.
int h_errno;
}

namespace {

// The record and buffer of the calls without _r: room for every alias and address that a
// look-up can give, with their longest names.
struct hostent host_result;
// Pointer arrays for every alias and address plus their two terminating nulls, 16 bytes per
// address, and a full name each for the canonical name and every alias.
alignas(char *) char host_buffer[(ember::address_list::MAX_ALIASES + ember::address_list::MAX_ADDRESSES + 2) * sizeof(char *) +
                                 ember::address_list::MAX_ADDRESSES * 16 +
                                 (ember::address_list::MAX_ALIASES + 1) * ember::address_list::NAME_SIZE];

// Lays the found list out in the caller's buffer: the two pointer arrays first (aligned), then
// the addresses, then the strings.
int fill_entry(const ember::address_list &list, int family, struct hostent *record, char *buffer,
               size_t size, struct hostent **result)
{
	int length = ember::address_size(family);
	// Bytes needed to bring buffer up to pointer alignment: with alignment 8 and an address ending
	// in 3 it is 5, and an aligned buffer gives (8 - 0) % 8 = 0.
	size_t skip = (alignof(char *) - reinterpret_cast<unsigned long>(buffer) % alignof(char *)) % alignof(char *);
	// Everything is sized before anything is written, so a small buffer fails with ERANGE and is
	// left untouched.
	size_t need = skip + (list.alias_count + 1 + list.count + 1) * sizeof(char *) + list.count * length +
	              strlen(list.canonical) + 1;
	for (int i = 0; i < list.alias_count; i++)
		need += strlen(list.aliases[i]) + 1;
	if (need > size)
		return ERANGE;
	char **aliases = reinterpret_cast<char **>(buffer + skip);
	char **addresses = aliases + list.alias_count + 1;
	// Address bytes and then strings follow the pointer arrays; they need no alignment beyond a
	// byte.
	char *p = reinterpret_cast<char *>(addresses + list.count + 1);
	for (int i = 0; i < list.count; i++) {
		addresses[i] = static_cast<char *>(memcpy(p, list.items[i].bytes, length));
		p += length;
	}
	addresses[list.count] = nullptr;
	record->h_name = strcpy(p, list.canonical);
	p += strlen(p) + 1;
	for (int i = 0; i < list.alias_count; i++) {
		aliases[i] = strcpy(p, list.aliases[i]);
		p += strlen(p) + 1;
	}
	aliases[list.alias_count] = nullptr;
	record->h_aliases = aliases;
	record->h_addrtype = family;
	record->h_length = length;
	record->h_addr_list = addresses;
	*result = record;
	return 0;
}

// The errno value an _r call returns for a look-up that failed with h_errno code.
int failure(int code, int *error, struct hostent **result)
{
	*error = code;
	*result = nullptr;
	// TRY_AGAIN maps to EAGAIN, NETDB_INTERNAL to whatever errno holds, and anything else to
	// ENOENT.
	return code == TRY_AGAIN ? EAGAIN : code == NETDB_INTERNAL ? errno : ENOENT;
}

struct hostent *plain(int status, struct hostent *result, int error)
{
	// The result must be set as well as the status being 0.
	if (status == 0 && result)
		return result;
	// A buffer too small reports NETDB_INTERNAL; other failures report the look-up's own code.
	h_errno = status == ERANGE ? NETDB_INTERNAL : error;
	return nullptr;
}

} // namespace

extern "C" {

int gethostbyname2_r(const char *name, int family, struct hostent *record, char *buffer,
                     size_t size, struct hostent **result, int *error)
{
	*result = nullptr;
	if (family != AF_INET && family != AF_INET6) {
		// errno is set first, because failure returns errno for NETDB_INTERNAL.
		errno = EAFNOSUPPORT;
		return failure(NETDB_INTERNAL, error, result);
	}
	ember::address_list list;
	int code = ember::lookup_name(name, family, list);
	if (code)
		return failure(code, error, result);
	int status = fill_entry(list, family, record, buffer, size, result);
	// On ERANGE, result stays null from the start of the call.
	if (status)
		*error = NETDB_INTERNAL;
	return status;
}

int gethostbyname_r(const char *name, struct hostent *record, char *buffer, size_t size,
                    struct hostent **result, int *error)
{
	// Only IPv4.
	return gethostbyname2_r(name, AF_INET, record, buffer, size, result, error);
}

int gethostbyaddr_r(const void *address, socklen_t length, int family, struct hostent *record,
                    char *buffer, size_t size, struct hostent **result, int *error)
{
	*result = nullptr;
	// The length must equal the family's address size, 4 or 16.
	if ((family != AF_INET && family != AF_INET6) || (int)length != ember::address_size(family)) {
		errno = family == AF_INET || family == AF_INET6 ? EINVAL : EAFNOSUPPORT;
		return failure(NETDB_INTERNAL, error, result);
	}
	ember::address_list list;
	// The list is zeroed so its counts start at 0; the found name goes straight into its canonical
	// name.
	memset(&list, 0, sizeof list);
	int code = ember::lookup_address(family, address, list.canonical, sizeof list.canonical);
	if (code)
		return failure(code, error, result);
	// The address asked about is the record's only address.
	list.add(family, address);
	int status = fill_entry(list, family, record, buffer, size, result);
	if (status)
		*error = NETDB_INTERNAL;
	return status;
}

struct hostent *gethostbyname2(const char *name, int family)
{
	struct hostent *result;
	int error;
	// Shared static storage: each call overwrites the record and buffer of the previous one.
	int status = gethostbyname2_r(name, family, &host_result, host_buffer, sizeof host_buffer, &result, &error);
	return plain(status, result, error);
}

struct hostent *gethostbyname(const char *name)
{
	return gethostbyname2(name, AF_INET);
}

struct hostent *gethostbyaddr(const void *address, socklen_t length, int family)
{
	struct hostent *result;
	int error;
	int status = gethostbyaddr_r(address, length, family, &host_result, host_buffer,
	                             sizeof host_buffer, &result, &error);
	return plain(status, result, error);
}

const char *hstrerror(int code)
{
	switch (code) {
	case 0:
		return "No error";
	case HOST_NOT_FOUND:
		return "Unknown host";
	case TRY_AGAIN:
		return "Temporary failure in name resolution";
	case NO_RECOVERY:
		return "Unrecoverable name server failure";
	case NO_DATA:
		return "No address for the name";
	case NETDB_INTERNAL:
		return "Internal resolver error";
	default:
		return "Unknown resolver error";
	}
}

void herror(const char *prefix)
{
	// An empty prefix prints the text alone, without ": ".
	if (prefix && *prefix)
		fprintf(stderr, "%s: %s\n", prefix, hstrerror(h_errno));
	else
		fprintf(stderr, "%s\n", hstrerror(h_errno));
}

}
