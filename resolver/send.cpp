// send.cpp: sending a query to the name servers and taking the answer that belongs to it.
#include "resolver/lookup.h"
#include <resolv.h>
#include <errno.h>
#include <poll.h>
#include <string.h>
#include <strings.h>
#include <time.h>
#include <unistd.h>
#include <sys/socket.h>

namespace {

struct server {
	union {
		struct sockaddr any;
		struct sockaddr_in v4;
		struct sockaddr_in6 v6;
	} address;
	socklen_t length;
};

long long now_ms()
{
	struct timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// Waits until fd is ready for events or the deadline passes; false on the deadline.
bool wait_for(int fd, short events, long long deadline)
{
	for (;;) {
		long long left = deadline - now_ms();
		if (left <= 0)
			return false;
		struct pollfd p = {fd, events, 0};
		int r = poll(&p, 1, (int)left);
		if (r > 0)
			return true;
		if (r == 0 || errno != EINTR)
			return false;
	}
}

bool same_sender(const server &s, const struct sockaddr_storage &from)
{
	if (from.ss_family != s.address.any.sa_family)
		return false;
	if (from.ss_family == AF_INET) {
		const struct sockaddr_in &f = reinterpret_cast<const struct sockaddr_in &>(from);
		return f.sin_port == s.address.v4.sin_port && f.sin_addr.s_addr == s.address.v4.sin_addr.s_addr;
	}
	const struct sockaddr_in6 &f = reinterpret_cast<const struct sockaddr_in6 &>(from);
	return f.sin6_port == s.address.v6.sin6_port &&
	       memcmp(&f.sin6_addr, &s.address.v6.sin6_addr, sizeof f.sin6_addr) == 0;
}

// An answer belongs to the query when it is a response with the query's id and carries the
// query's one question: the same name (in any case), type and class.
bool answers(const unsigned char *query, int qlength, const unsigned char *answer, int length)
{
	if (length < NS_HFIXEDSZ || !(answer[2] & 0x80) || memcmp(answer, query, 2) != 0 ||
	    ns_get16(answer + 4) != 1)
		return false;
	char asked[NS_MAXDNAME], got[NS_MAXDNAME];
	int n = dn_expand(query, query + qlength, query + NS_HFIXEDSZ, asked, sizeof asked);
	int m = dn_expand(answer, answer + length, answer + NS_HFIXEDSZ, got, sizeof got);
	if (n < 0 || m < 0 || NS_HFIXEDSZ + m + NS_QFIXEDSZ > length)
		return false;
	return strcasecmp(asked, got) == 0 &&
	       memcmp(query + NS_HFIXEDSZ + n, answer + NS_HFIXEDSZ + m, NS_QFIXEDSZ) == 0;
}

bool transfer(int fd, unsigned char *buffer, int length, bool out, long long deadline)
{
	while (length > 0) {
		if (!wait_for(fd, out ? POLLOUT : POLLIN, deadline))
			return false;
		ssize_t n = out ? send(fd, buffer, (size_t)length, MSG_NOSIGNAL) : recv(fd, buffer, (size_t)length, 0);
		if (n <= 0) {
			if (n < 0 && (errno == EINTR || errno == EAGAIN))
				continue;
			return false;
		}
		buffer += n;
		length -= (int)n;
	}
	return true;
}

// The same query over TCP, for an answer too long for a datagram: each message goes with its
// length in two bytes before it. An answer longer than the buffer is cut to it.
int over_tcp(const server &s, const unsigned char *query, int qlength, unsigned char *answer,
             int anslen, long long deadline)
{
	int fd = socket(s.address.any.sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
	if (fd < 0)
		return -1;
	int result = -1;
	unsigned char prefix[2];
	ns_put16((unsigned)qlength, prefix);
	int error = 0;
	socklen_t size = sizeof error;
	if ((connect(fd, &s.address.any, s.length) == 0 || errno == EINPROGRESS) &&
	    wait_for(fd, POLLOUT, deadline) && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
	    error == 0 && transfer(fd, prefix, 2, true, deadline) &&
	    transfer(fd, const_cast<unsigned char *>(query), qlength, true, deadline) &&
	    transfer(fd, prefix, 2, false, deadline)) {
		int length = (int)ns_get16(prefix);
		if (length > anslen)
			length = anslen;
		if (transfer(fd, answer, length, false, deadline) && answers(query, qlength, answer, length))
			result = length;
	}
	close(fd);
	return result;
}

int servers(server *list)
{
	int count = _res.nscount > _res._u._ext.nscount ? _res.nscount : _res._u._ext.nscount;
	if (count > MAXNS)
		count = MAXNS;
	int n = 0;
	for (int i = 0; i < count; i++) {
		memset(&list[n], 0, sizeof list[n]);
		if (_res._u._ext.nsaddrs[i]) {
			list[n].address.v6 = *_res._u._ext.nsaddrs[i];
			list[n].length = sizeof list[n].address.v6;
		} else if (i < _res.nscount && _res.nsaddr_list[i].sin_family == AF_INET) {
			list[n].address.v4 = _res.nsaddr_list[i];
			list[n].length = sizeof list[n].address.v4;
		} else {
			continue;
		}
		n++;
	}
	return n;
}

} // namespace

extern "C" {

// Each round asks every server in turn and waits up to "timeout" seconds for its answer;
// datagrams from elsewhere, with another id or another question are dropped unread. A server
// that refuses or fails, or a machine where none listens, passes the query on to the next.
// Failing, errno is ETIMEDOUT when no server answered, ECONNREFUSED when they refused.
int res_send(const unsigned char *query, int qlength, unsigned char *answer, int anslen)
{
	ember::ensure_resolver_init();
	if (qlength < NS_HFIXEDSZ || anslen < NS_HFIXEDSZ) {
		errno = EINVAL;
		return -1;
	}
	server list[MAXNS];
	int count = servers(list);
	int sockets[2] = {-1, -1};
	int result = -1, reason = ETIMEDOUT;
	static unsigned rotation;
	unsigned first = (_res.options & RES_ROTATE) ? rotation++ : 0;
	for (int round = 0; round < _res.retry && result < 0; round++) {
		for (int k = 0; k < count && result < 0; k++) {
			const server &s = list[(first + (unsigned)k) % (unsigned)count];
			int &fd = sockets[s.address.any.sa_family == AF_INET6];
			if (fd < 0)
				fd = socket(s.address.any.sa_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
			long long deadline = now_ms() + _res.retrans * 1000LL;
			if ((_res.options & RES_USEVC)) {
				result = over_tcp(s, query, qlength, answer, anslen, deadline);
				continue;
			}
			// Connected, the socket hears the port-unreachable error of a machine where no
			// server listens, and the next server is asked at once instead of after the wait.
			if (fd < 0 || connect(fd, &s.address.any, s.length) != 0 ||
			    send(fd, query, (size_t)qlength, MSG_NOSIGNAL) < 0)
				continue;
			while (wait_for(fd, POLLIN, deadline)) {
				struct sockaddr_storage from;
				socklen_t from_length = sizeof from;
				ssize_t n = recvfrom(fd, answer, (size_t)anslen, 0, reinterpret_cast<struct sockaddr *>(&from),
				                     &from_length);
				if (n < 0) {
					if (errno == EINTR || errno == EAGAIN)
						continue;
					if (errno == ECONNREFUSED)
						reason = ECONNREFUSED;
					break;
				}
				if (!same_sender(s, from) || !answers(query, qlength, answer, (int)n))
					continue;
				int rcode = answer[3] & 15;
				if (rcode == ns_r_servfail || rcode == ns_r_notimpl || rcode == ns_r_refused) {
					reason = ECONNREFUSED;
					break;
				}
				result = (int)n;
				if ((answer[2] & 2) && !(_res.options & RES_IGNTC) && n <= NS_PACKETSZ) {
					// When TCP fails the cut answer stays: it is still a valid answer.
					unsigned char cut[NS_PACKETSZ];
					memcpy(cut, answer, (size_t)n);
					int whole = over_tcp(s, query, qlength, answer, anslen, deadline);
					if (whole > 0)
						result = whole;
					else
						memcpy(answer, cut, (size_t)n);
				}
				break;
			}
		}
	}
	for (int fd : sockets)
		if (fd >= 0)
			close(fd);
	if (result < 0)
		errno = reason;
	return result;
}

}
