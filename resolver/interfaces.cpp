// interfaces.cpp: interface names and indexes.
#include "resolver/netlink.h"
#include <net/if.h>
#include <sys/ioctl.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// Any socket carries the interface requests; a local datagram socket needs no network.
int request(unsigned long code, struct ifreq *r)
{
	int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
	if (fd < 0)
		return -1;
	// errno is saved across close so the caller sees the ioctl's error, not one close might set.
	int result = ioctl(fd, code, r);
	int error = errno;
	close(fd);
	errno = error;
	return result;
}

// A growing array for if_nameindex: room counts allocated entries, and failed, once set, makes
// take_link ignore every later link.
struct name_list {
	struct if_nameindex *items;
	unsigned count, room;
	bool failed;
};

void take_link(const ember::netlink_header *h, const void *body, void *context)
{
	name_list &list = *static_cast<name_list *>(context);
	if (h->type != ember::NL_NEW_LINK || list.failed)
		return;
	const ember::link_message *link = static_cast<const ember::link_message *>(body);
	const char *name = nullptr;
	ember::netlink_attributes(h, sizeof *link, [&](unsigned type, const void *data, unsigned length) {
		if (type == ember::LINK_NAME && length > 0 && length <= IF_NAMESIZE)
			name = static_cast<const char *>(data);
	});
	if (!name)
		return;
	// Grows while only one slot is free, so a slot always stays for the zero entry if_nameindex
	// writes after the last name; room doubles from 8.
	if (list.count + 1 >= list.room) {
		unsigned room = list.room ? list.room * 2 : 8;
		void *grown = realloc(list.items, room * sizeof *list.items);
		if (!grown) {
			list.failed = true;
			return;
		}
		list.items = static_cast<struct if_nameindex *>(grown);
		list.room = room;
	}
	// The attribute is accepted up to IF_NAMESIZE bytes and may lack a terminator, so at most
	// IF_NAMESIZE - 1 bytes are copied.
	char *copy = strndup(name, IF_NAMESIZE - 1);
	if (!copy) {
		list.failed = true;
		return;
	}
	list.items[list.count].if_index = (unsigned)link->index;
	list.items[list.count].if_name = copy;
	list.count++;
}

} // namespace

extern "C" {

unsigned int if_nametoindex(const char *name)
{
	struct ifreq r;
	memset(&r, 0, sizeof r);
	// A name too long for ifr_name with its terminator is refused with ENODEV before any request.
	if (strlen(name) >= IF_NAMESIZE) {
		errno = ENODEV;
		return 0;
	}
	strcpy(r.ifr_name, name);
	return request(SIOCGIFINDEX, &r) == 0 ? (unsigned)r.ifr_ifindex : 0;
}

char *if_indextoname(unsigned int index, char *name)
{
	struct ifreq r;
	memset(&r, 0, sizeof r);
	r.ifr_ifindex = (int)index;
	if (request(SIOCGIFNAME, &r) != 0) {
		// An unknown index is reported as ENXIO rather than the ioctl's ENODEV.
		if (errno == ENODEV)
			errno = ENXIO;
		return nullptr;
	}
	r.ifr_name[IF_NAMESIZE - 1] = 0;
	return strcpy(name, r.ifr_name);
}

struct if_nameindex *if_nameindex(void)
{
	name_list list = {nullptr, 0, 0, false};
	int status = ember::netlink_dump(ember::NL_GET_LINK, take_link, &list);
	// A failed allocation in take_link wins over whatever errno the dump left.
	int error = list.failed ? ENOMEM : errno;
	// A successful dump with no links still returns a list holding only the zero entry; error is
	// preset in case this malloc fails.
	if (!list.items && status == 0 && !list.failed) {
		list.items = static_cast<struct if_nameindex *>(malloc(sizeof *list.items));
		error = ENOMEM;
	}
	if (list.items) {
		list.items[list.count].if_index = 0;
		list.items[list.count].if_name = nullptr;
	}
	if (status != 0 || list.failed || !list.items) {
		if_freenameindex(list.items);
		errno = error;
		return nullptr;
	}
	return list.items;
}

void if_freenameindex(struct if_nameindex *list)
{
	if (!list)
		return;
	// Stops at the entry with a null name, which if_nameindex writes after the last one.
	for (struct if_nameindex *i = list; i->if_name; i++)
		free(i->if_name);
	free(list);
}

}
