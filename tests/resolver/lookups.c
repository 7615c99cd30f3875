/* lookups.c: host, address, service and protocol look-ups through the hosts, services and
   resolv.conf files of lookups.sh's sysroot, and through DNS to a responder this client forks
   on 127.0.0.1: search lists, CNAME chains, forged and cut answers, failures and time-outs. */
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <netdb.h>
#include <resolv.h>
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/ether.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include "check.h"

/* --- the responder ---------------------------------------------------------------------- */

static int silent_pipe[2];
static int over_ipv6;

/* An answer being built: buf holds the message, n the bytes written so far, and count the records
   added, which respond stores as the answer count. */
struct reply {
	unsigned char buf[1024];
	int n, count;
};

/* Appends v as two bytes, high byte first; 300 becomes 0x01 0x2c. */
static void put16(struct reply *r, unsigned v)
{
	r->buf[r->n++] = (unsigned char)(v >> 8);
	r->buf[r->n++] = (unsigned char)v;
}

/* Writes name as DNS labels, each dot-separated part as a length byte and its characters, ending
   with a zero byte: "web.example.test" becomes 3 web 7 example 4 test 0, 18 bytes. A trailing dot
   ends the loop without an empty label. */
static void put_name(struct reply *r, const char *name)
{
	while (*name) {
		const char *dot = strchr(name, '.');
		int len = dot ? (int)(dot - name) : (int)strlen(name);
		r->buf[r->n++] = (unsigned char)len;
		memcpy(r->buf + r->n, name, (size_t)len);
		r->n += len;
		name += len + (dot != NULL);
	}
	r->buf[r->n++] = 0;
}

/* A record owned by owner (null: the question's name, as a pointer to offset 12). */
static void record(struct reply *r, const char *owner, int type, const void *data, int length)
{
	if (owner)
		put_name(r, owner);
	else
		put16(r, 0xc00c);
	/* Then the type, class 1, a TTL of 300 written as two 16-bit halves, and the data. */
	put16(r, (unsigned)type);
	put16(r, 1);
	put16(r, 0);
	put16(r, 300);
	/* A name's encoded length is known only after writing it, so two bytes are reserved and filled
	   in afterwards; the length argument goes unused here. For "web.example.test" the stored
	   length is 18. */
	if (type == ns_t_cname || type == ns_t_ptr) {
		int at = r->n;
		r->n += 2;
		put_name(r, (const char *)data);
		length = r->n - at - 2;
		r->buf[at] = (unsigned char)(length >> 8);
		r->buf[at + 1] = (unsigned char)length;
	} else {
		put16(r, (unsigned)length);
		memcpy(r->buf + r->n, data, (size_t)length);
		r->n += length;
	}
	r->count++;
}

static void a_record(struct reply *r, const char *owner, const char *address)
{
	unsigned char b[4];
	inet_pton(AF_INET, address, b);
	record(r, owner, ns_t_a, b, 4);
}

/* Builds the answer to a query for name and type; the header's id, flags and counts come from
   the query and the records. Returns the answer code, or -1 for no answer at all. */
static int answer(const char *name, int type, int tcp, struct reply *r)
{
	unsigned char v6[16];
	if (strcmp(name, "www.example.test") == 0 && type == ns_t_a) {
		/* Out of order, with a stray record that must not be taken. */
		a_record(r, "web.example.test", "192.0.2.10");
		a_record(r, "other.test", "192.0.2.66");
		a_record(r, "web.example.test", "192.0.2.11");
		/* The CNAME comes last, so the client has to find it before it can tell which of the
		   earlier addresses belong to the name. */
		record(r, NULL, ns_t_cname, "web.example.test", 0);
	} else if (strcmp(name, "www.example.test") == 0 && type == ns_t_aaaa) {
		record(r, NULL, ns_t_cname, "web.example.test", 0);
		inet_pton(AF_INET6, "2001:db8::10", v6);
		record(r, "web.example.test", ns_t_aaaa, v6, 16);
	} else if (strcmp(name, "host.search.test") == 0 && type == ns_t_a) {
		a_record(r, NULL, over_ipv6 ? "192.0.2.21" : "192.0.2.20");
	} else if (strcmp(name, "deep.sub.test") == 0 && type == ns_t_a) {
		/* With ndots 2, deep.sub.test is tried as given first and gets .30, not the .31 of its
		   search-list form; short.x has only one dot, so short.x.search.test is tried first and
		   gives .40, while "short.x." is absolute and gets .41. */
		a_record(r, NULL, "192.0.2.30");
	} else if (strcmp(name, "deep.sub.test.search.test") == 0 && type == ns_t_a) {
		a_record(r, NULL, "192.0.2.31");
	} else if (strcmp(name, "short.x.search.test") == 0 && type == ns_t_a) {
		a_record(r, NULL, "192.0.2.40");
	} else if (strcmp(name, "short.x") == 0 && type == ns_t_a) {
		a_record(r, NULL, "192.0.2.41");
	} else if (strcmp(name, "spoof.test") == 0 && type == ns_t_a) {
		a_record(r, NULL, "192.0.2.50");
	} else if (strcmp(name, "big.test") == 0 && type == ns_t_a) {
		if (!tcp) {
			/* A UDP query for big.test gets no records and the truncation flag in header byte 2,
			   so the client has to ask again over TCP to get the three addresses. */
			r->buf[2] |= 2;
			return 0;
		}
		a_record(r, NULL, "10.1.0.1");
		a_record(r, NULL, "10.1.0.2");
		a_record(r, NULL, "10.1.0.3");
	} else if (strcmp(name, "10.2.0.192.in-addr.arpa") == 0 && type == ns_t_ptr) {
		record(r, NULL, ns_t_ptr, "www.example.test", 0);
	} else if (strcmp(name, "fail.test") == 0) {
		/* Any type of query for fail.test gets a server failure, which the client reports as
		   EAI_AGAIN or TRY_AGAIN. */
		return ns_r_servfail;
	} else if (strcmp(name, "silent.test") == 0) {
		/* Each query for silent.test writes one byte to the pipe and gets no reply, so the client
		   times out; by_dns counts the bytes to learn how often it asked. */
		if (write(silent_pipe[1], "q", 1) != 1)
			return -1;
		return -1;
	} else if (strcmp(name, "nodata.test") != 0 && strcmp(name, "big.test") != 0 &&
	           strcmp(name, "host.search.test") != 0 && strcmp(name, "spoof.test") != 0 &&
	           strcmp(name, "www.example.test") != 0) {
		/* Names not known at all get NXDOMAIN; the known names listed above fall through to 0 with
		   no records when asked for a type they lack, as nodata.test does for every type. */
		return ns_r_nxdomain;
	}
	return 0;
}

/* Reads the question of a query (uncompressed, as queries are) in lower case. */
static int question(const unsigned char *q, int n, char *name, int *type, int *end)
{
	/* The question starts after the 12-byte header; its labels are joined with dots, then the zero
	   byte is skipped and the type read, leaving end just past type and class. Returns -1 if the
	   message stops before those four bytes. */
	int p = 12, out = 0;
	while (p < n && q[p]) {
		int len = q[p++];
		if (out)
			name[out++] = '.';
		for (int i = 0; i < len && p < n; i++) {
			char c = (char)q[p++];
			name[out++] = c >= 'A' && c <= 'Z' ? (char)(c + 32) : c;
		}
	}
	name[out] = 0;
	p++;
	if (p + 4 > n)
		return -1;
	*type = q[p] << 8 | q[p + 1];
	*end = p + 4;
	return 0;
}

/* Copies the query's header and question into the reply so id and question count match, then sets
   the flags and appends the records. Returns -1 for no reply, 1 for spoof.test so serve sends
   forgeries first, and 0 otherwise. */
static int respond(const unsigned char *q, int n, int tcp, struct reply *r)
{
	char name[256];
	int type, end;
	if (n < 12 || question(q, n, name, &type, &end) != 0)
		return -1;
	memset(r, 0, sizeof *r);
	memcpy(r->buf, q, (size_t)end);
	/* Reply flags; answer may OR in more bits, and the answer code goes into the low bits of byte
	   3 below. */
	r->buf[2] = 0x81;
	r->buf[3] = 0x80;
	r->n = end;
	int code = answer(name, type, tcp, r);
	if (code < 0)
		return -1;
	r->buf[3] |= (unsigned char)code;
	r->buf[6] = (unsigned char)(r->count >> 8);
	r->buf[7] = (unsigned char)r->count;
	return strcmp(name, "spoof.test") == 0 ? 1 : 0;
}

static void serve(int udp, int tcp, int decoy, int udp6)
{
	for (;;) {
		struct pollfd p[3] = { { udp, POLLIN, 0 }, { tcp, POLLIN, 0 }, { udp6, POLLIN, 0 } };
		if (poll(p, udp6 >= 0 ? 3 : 2, -1) < 0)
			continue;
		unsigned char q[512];
		struct reply r;
		if (udp6 >= 0 && p[2].revents) {
			struct sockaddr_in6 from;
			socklen_t len = sizeof from;
			int n = (int)recvfrom(udp6, q, sizeof q, 0, (struct sockaddr *)&from, &len);
			/* over_ipv6 is set only around this one respond, so queries on the other sockets get
			   the IPv4 answer. */
			over_ipv6 = 1;
			if (respond(q, n, 0, &r) >= 0)
				sendto(udp6, r.buf, (size_t)r.n, 0, (struct sockaddr *)&from, len);
			over_ipv6 = 0;
		}
		if (p[0].revents) {
			struct sockaddr_in from;
			socklen_t len = sizeof from;
			int n = (int)recvfrom(udp, q, sizeof q, 0, (struct sockaddr *)&from, &len);
			int kind = respond(q, n, 0, &r);
			if (kind < 0)
				continue;
			if (kind == 1) {
				/* Forgeries first: another id, another question, another sender; each
				   carries an address the client must never take. */
				struct reply f = r;
				static const unsigned char forged[4] = { 6, 6, 6, 6 };
				/* For an A query the copy's last four bytes are the data of spoof.test's record,
				   now 6.6.6.6. The three forgeries change the id, then the first letter of the
				   question name (byte 13, after its first length byte), then only the sender port,
				   by going out through the decoy socket; the true answer follows last. */
				memcpy(f.buf + f.n - 4, forged, 4);
				f.buf[0] ^= 0x55;
				sendto(udp, f.buf, (size_t)f.n, 0, (struct sockaddr *)&from, len);
				f.buf[0] ^= 0x55;
				f.buf[13] = 'x';
				sendto(udp, f.buf, (size_t)f.n, 0, (struct sockaddr *)&from, len);
				f.buf[13] = r.buf[13];
				sendto(decoy, f.buf, (size_t)f.n, 0, (struct sockaddr *)&from, len);
			}
			sendto(udp, r.buf, (size_t)r.n, 0, (struct sockaddr *)&from, len);
		}
		if (p[1].revents) {
			int c = accept(tcp, NULL, NULL);
			unsigned char len[2];
			if (c < 0)
				continue;
			/* MSG_WAITALL gathers the two-byte length and the message even if they arrive in
			   pieces; a message longer than q is left unanswered and the connection closed. */
			if (recv(c, len, 2, MSG_WAITALL) == 2) {
				int n = len[0] << 8 | len[1];
				if (n <= (int)sizeof q && recv(c, q, (size_t)n, MSG_WAITALL) == n &&
				    respond(q, n, 1, &r) >= 0) {
					len[0] = (unsigned char)(r.n >> 8);
					len[1] = (unsigned char)r.n;
					send(c, len, 2, 0);
					send(c, r.buf, (size_t)r.n, 0);
				}
			}
			close(c);
		}
	}
}

/* The responder's IPv6 socket, on ::1, when the machine has IPv6; -1 when not. */
static int ipv6_socket(unsigned short *port)
{
	struct sockaddr_in6 a;
	socklen_t len = sizeof a;
	memset(&a, 0, sizeof a);
	a.sin6_family = AF_INET6;
	a.sin6_addr = in6addr_loopback;
	int fd = socket(AF_INET6, SOCK_DGRAM, 0);
	/* Binding port 0 lets the kernel choose; getsockname reads back which port it chose. */
	if (fd < 0 || bind(fd, (struct sockaddr *)&a, sizeof a) != 0 ||
	    getsockname(fd, (struct sockaddr *)&a, &len) != 0) {
		if (fd >= 0)
			close(fd);
		return -1;
	}
	*port = ntohs(a.sin6_port);
	return fd;
}

/* Opens the sockets in the parent so their ports are known before the fork, hands them to the
   child, and closes the parent's copies. Returns -1 if the IPv4 set-up fails, else the child's
   pid; port6 is left untouched when there is no IPv6. */
static pid_t start_responder(unsigned short *port, unsigned short *port6)
{
	struct sockaddr_in a;
	socklen_t len = sizeof a;
	memset(&a, 0, sizeof a);
	a.sin_family = AF_INET;
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	int udp = socket(AF_INET, SOCK_DGRAM, 0), tcp = socket(AF_INET, SOCK_STREAM, 0);
	int decoy = socket(AF_INET, SOCK_DGRAM, 0);
	/* The TCP socket binds the very port the UDP one got, so one port number serves both
	   transports. */
	if (bind(udp, (struct sockaddr *)&a, sizeof a) != 0 || getsockname(udp, (struct sockaddr *)&a, &len) != 0 ||
	    bind(tcp, (struct sockaddr *)&a, sizeof a) != 0 || listen(tcp, 4) != 0 || pipe(silent_pipe) != 0)
		return -1;
	*port = ntohs(a.sin_port);
	/* The decoy gets a different port of its own, so its forgery comes from the right address but
	   the wrong port. */
	a.sin_port = 0;
	bind(decoy, (struct sockaddr *)&a, sizeof a);
	int udp6 = ipv6_socket(port6);
	/* The pipe is made before the fork so the child writes the same pipe the client reads in
	   by_dns. */
	pid_t pid = fork();
	if (pid == 0) {
		serve(udp, tcp, decoy, udp6);
		_exit(0);
	}
	if (udp6 >= 0)
		close(udp6);
	close(udp);
	close(tcp);
	close(decoy);
	return pid;
}

/* --- the client ------------------------------------------------------------------------- */

/* The addresses of a list as "a:port b:port ...", and the canonical name of its first entry. */
static const char *listed(const struct addrinfo *ai)
{
	static char text[512];
	char one[64];
	text[0] = 0;
	for (; ai; ai = ai->ai_next) {
		char host[64], serv[16];
		if (getnameinfo(ai->ai_addr, ai->ai_addrlen, host, sizeof host, serv, sizeof serv,
		                NI_NUMERICHOST | NI_NUMERICSERV) != 0)
			strcpy(host, "?");
		snprintf(one, sizeof one, "%s%s/%s/%d", text[0] ? " " : "", host, serv,
		         ai->ai_socktype);
		strcat(text, one);
	}
	return text;
}

/* Returns the entries as listed text, or the empty string on any failure with the getaddrinfo code
   in code, so a row can compare both. */
static const char *resolve(const char *node, const char *service, int family, int socktype, int flags, int *code)
{
	struct addrinfo hints, *list = NULL;
	memset(&hints, 0, sizeof hints);
	hints.ai_family = family;
	hints.ai_socktype = socktype;
	hints.ai_flags = flags;
	*code = getaddrinfo(node, service, &hints, &list);
	if (*code)
		return "";
	const char *text = listed(list);
	freeaddrinfo(list);
	return text;
}

static void settings(unsigned short port)
{
	/* res_init reads the sysroot's resolv.conf; these checks pin values later tests rely on, ndots
	   2 for the search order and retry 2 for the count of silent queries. */
	CHECK_INT(res_init(), 0);
	CHECK_INT(_res.nscount, 1);
	CHECK_INT(_res.nsaddr_list[0].sin_family, AF_INET);
	CHECK_INT(_res.nsaddr_list[0].sin_addr.s_addr, htonl(INADDR_LOOPBACK));
	CHECK_INT(ntohs(_res.nsaddr_list[0].sin_port), 53);
	CHECK_STR(_res.dnsrch[0], "search.test");
	CHECK_STR(_res.dnsrch[1], "other.test");
	CHECK(_res.dnsrch[2] == NULL);
	CHECK_INT(_res.ndots, 2);
	CHECK_INT(_res.retrans, 1);
	CHECK_INT(_res.retry, 2);
	CHECK(_res.options & RES_INIT);
	CHECK(_res.options & RES_RECURSE);
	/* Every later look-up goes to the responder's port. */
	_res.nsaddr_list[0].sin_port = htons(port);
}

static void by_dns(void)
{
	/* Rows show that AF_UNSPEC lists IPv4 before IPv6, case and a trailing dot do not change a
	   name, and AI_V4MAPPED maps IPv4 only when no IPv6 address exists unless AI_ALL is set;
	   "host" has no dot and is found through the search list. */
	static const struct {
		const char *node, *service;
		int family, socktype, flags, code;
		const char *want;
	} rows[] = {
		{ "www.example.test", "http", AF_UNSPEC, SOCK_STREAM, 0, 0,
		  "192.0.2.10/80/1 192.0.2.11/80/1 2001:db8::10/80/1" },
		{ "WWW.Example.TEST.", "80", AF_INET, SOCK_DGRAM, 0, 0, "192.0.2.10/80/2 192.0.2.11/80/2" },
		{ "www.example.test", NULL, AF_INET6, SOCK_STREAM, AI_V4MAPPED, 0, "2001:db8::10/0/1" },
		{ "www.example.test", NULL, AF_INET6, SOCK_STREAM, AI_V4MAPPED | AI_ALL, 0,
		  "::ffff:192.0.2.10/0/1 ::ffff:192.0.2.11/0/1 2001:db8::10/0/1" },
		{ "host", NULL, AF_INET, SOCK_STREAM, 0, 0, "192.0.2.20/0/1" },
		{ "host", NULL, AF_INET6, SOCK_STREAM, AI_V4MAPPED, 0, "::ffff:192.0.2.20/0/1" },
		{ "host", NULL, AF_INET6, SOCK_STREAM, 0, EAI_NONAME, "" },
		{ "deep.sub.test", NULL, AF_INET, SOCK_STREAM, 0, 0, "192.0.2.30/0/1" },
		{ "short.x", NULL, AF_INET, SOCK_STREAM, 0, 0, "192.0.2.40/0/1" },
		{ "short.x.", NULL, AF_INET, SOCK_STREAM, 0, 0, "192.0.2.41/0/1" },
		{ "spoof.test", NULL, AF_INET, SOCK_STREAM, 0, 0, "192.0.2.50/0/1" },
		{ "big.test", NULL, AF_INET, SOCK_STREAM, 0, 0, "10.1.0.1/0/1 10.1.0.2/0/1 10.1.0.3/0/1" },
		{ "nodata.test", NULL, AF_UNSPEC, SOCK_STREAM, 0, EAI_NONAME, "" },
		{ "missing.test", NULL, AF_UNSPEC, SOCK_STREAM, 0, EAI_NONAME, "" },
		{ "fail.test", NULL, AF_INET, SOCK_STREAM, 0, EAI_AGAIN, "" },
		{ "www.example.test", NULL, AF_INET, SOCK_STREAM, AI_NUMERICHOST, EAI_NONAME, "" },
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		int code;
		const char *got = resolve(rows[i].node, rows[i].service, rows[i].family, rows[i].socktype,
		                          rows[i].flags, &code);
		/* A wrong code is reported under the row's node, followed by its gai_strerror text. */
		if (!check_report(code == rows[i].code, __FILE__, __LINE__, rows[i].node))
			check_put(gai_strerror(code)), check_put("\n");
		CHECK_STR(got, rows[i].want);
	}

	struct addrinfo hints, *list;
	memset(&hints, 0, sizeof hints);
	hints.ai_flags = AI_CANONNAME;
	hints.ai_socktype = SOCK_STREAM;
	CHECK_INT(getaddrinfo("www.example.test", NULL, &hints, &list), 0);
	/* Only the first entry carries the canonical name, which is the CNAME target rather than the
	   name asked. */
	CHECK_STR(list->ai_canonname, "web.example.test");
	CHECK(list->ai_next && list->ai_next->ai_canonname == NULL);
	freeaddrinfo(list);

	/* Nobody answers: every round asks again, then the look-up gives up. */
	int code, asked = 0;
	char q;
	resolve("silent.test", NULL, AF_INET, SOCK_STREAM, 0, &code);
	CHECK_INT(code, EAI_AGAIN);
	/* The pipe is read only while poll says a byte is waiting, since the child holds the write end
	   open and a plain read would block. Two queries match retry 2. */
	while (read(silent_pipe[0], &q, 1) == 1) {
		asked++;
		struct pollfd p = { silent_pipe[0], POLLIN, 0 };
		if (poll(&p, 1, 0) != 1)
			break;
	}
	CHECK_INT(asked, 2);

	unsigned char answer[512];
	ns_msg m;
	int n = res_query("www.example.test", ns_c_in, ns_t_a, answer, sizeof answer);
	/* The four answer records are the three A records and the CNAME, stray one included, since
	   res_query hands back the message as received. */
	CHECK(n > 0 && ns_initparse(answer, n, &m) == 0 && ns_msg_count(m, ns_s_an) == 4);
	/* res_search and res_querydomain reach host.search.test through the search list or the given
	   domain; res_query sends "host" as is and gets NXDOMAIN. */
	CHECK(res_search("host", ns_c_in, ns_t_a, answer, sizeof answer) > 0);
	CHECK(res_querydomain("host", "search.test", ns_c_in, ns_t_a, answer, sizeof answer) > 0);
	CHECK_INT(res_query("host", ns_c_in, ns_t_a, answer, sizeof answer), -1);
	CHECK_INT(h_errno, HOST_NOT_FOUND);
	/* An empty NOERROR answer gives NO_DATA, a server failure TRY_AGAIN. */
	CHECK_INT(res_query("nodata.test", ns_c_in, ns_t_a, answer, sizeof answer), -1);
	CHECK_INT(h_errno, NO_DATA);
	CHECK_INT(res_search("fail.test", ns_c_in, ns_t_a, answer, sizeof answer), -1);
	CHECK_INT(h_errno, TRY_AGAIN);

	/* A port where nobody listens refuses at once, rather than after the time-out. */
	struct sockaddr_in closed;
	socklen_t len = sizeof closed;
	/* A socket bound to port 0 and closed at once leaves a known port with no socket on it. */
	int fd = socket(AF_INET, SOCK_DGRAM, 0);
	memset(&closed, 0, sizeof closed);
	closed.sin_family = AF_INET;
	closed.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	CHECK(bind(fd, (struct sockaddr *)&closed, sizeof closed) == 0 &&
	      getsockname(fd, (struct sockaddr *)&closed, &len) == 0);
	close(fd);
	/* The responder's port is saved and restored, since later groups still query it. */
	unsigned short port = _res.nsaddr_list[0].sin_port;
	_res.nsaddr_list[0].sin_port = closed.sin_port;
	errno = 0;
	CHECK_INT(res_query("host.search.test", ns_c_in, ns_t_a, answer, sizeof answer), -1);
	CHECK_INT(h_errno, TRY_AGAIN);
	CHECK_INT(errno, ECONNREFUSED);
	/* getaddrinfo maps the same refusal to EAI_AGAIN and an empty result. */
	CHECK_STR(resolve("host", NULL, AF_UNSPEC, SOCK_STREAM, 0, &code), "");
	CHECK_INT(code, EAI_AGAIN);
	_res.nsaddr_list[0].sin_port = port;
}

/* A server given by address in _res._u._ext, as programs that take a server on their
   command line set it: an IPv6 one here. */
static void ipv6_server(unsigned short port6)
{
	struct sockaddr_in6 six;
	int code;
	/* port6 stays 0 when start_responder could not open ::1. */
	if (!port6) {
		check_put("SKIP: an IPv6 name server: this machine has no IPv6 loopback\n");
		return;
	}
	memset(&six, 0, sizeof six);
	six.sin6_family = AF_INET6;
	six.sin6_port = htons(port6);
	six.sin6_addr = in6addr_loopback;
	/* six lives in this frame, so the pointer is cleared again before returning. Getting .21
	   proves the query went to ::1, and .20 after clearing shows the IPv4 server is used again. */
	_res._u._ext.nsaddrs[0] = &six;
	CHECK_STR(resolve("host", NULL, AF_INET, SOCK_STREAM, 0, &code), "192.0.2.21/0/1");
	CHECK_INT(code, 0);
	_res._u._ext.nsaddrs[0] = NULL;
	CHECK_STR(resolve("host", NULL, AF_INET, SOCK_STREAM, 0, &code), "192.0.2.20/0/1");
}

static void hostents(void)
{
	struct hostent *h = gethostbyname("alpha");
	CHECK(h != NULL);
	if (h) {
		CHECK_STR(h->h_name, "alpha.test");
		CHECK_STR(h->h_aliases[0], "alpha");
		CHECK_STR(h->h_aliases[1], "alpha-alias");
		CHECK(h->h_aliases[2] == NULL);
		CHECK_INT(h->h_addrtype, AF_INET);
		CHECK_INT(h->h_length, 4);
		CHECK_STR(inet_ntoa(*(struct in_addr *)h->h_addr_list[0]), "192.0.2.1");
		CHECK(h->h_addr_list[1] == NULL);
	}
	/* Every line with the name counts, in any case. */
	h = gethostbyname("Alpha.Test");
	CHECK(h && h->h_addr_list[0] && h->h_addr_list[1] && !h->h_addr_list[2]);
	if (h && h->h_addr_list[1])
		CHECK_STR(inet_ntoa(*(struct in_addr *)h->h_addr_list[1]), "192.0.2.2");
	/* A request for IPv6 returns alpha.test's single IPv6 address, whose last byte is 1. */
	h = gethostbyname2("alpha.test", AF_INET6);
	CHECK(h && h->h_length == 16 && h->h_addr_list[0][15] == 1 && !h->h_addr_list[1]);
	h = gethostbyname("www.example.test");
	CHECK(h && h->h_addr_list[0] && h->h_addr_list[1] && !h->h_addr_list[2]);
	if (h)
		CHECK_STR(h->h_name, "web.example.test");
	h = gethostbyname("10.1.2.3");
	CHECK(h && strcmp(h->h_name, "10.1.2.3") == 0 && h->h_addr_list[0][0] == 10);
	CHECK(gethostbyname("commented.test") == NULL);
	CHECK_INT(h_errno, HOST_NOT_FOUND);
	CHECK(gethostbyname("broken.test") == NULL);
	CHECK(gethostbyname("nodata.test") == NULL);
	CHECK_INT(h_errno, NO_DATA);
	CHECK(gethostbyname("fail.test") == NULL);
	CHECK_INT(h_errno, TRY_AGAIN);
	h = gethostbyname("name.localhost");
	CHECK(h && h->h_addr_list[0][0] == 127);

	unsigned char gamma[4] = { 192, 0, 2, 7 }, www[4] = { 192, 0, 2, 10 }, none[4] = { 192, 0, 2, 200 };
	h = gethostbyaddr(gamma, 4, AF_INET);
	CHECK(h && strcmp(h->h_name, "gamma.search.test") == 0 && memcmp(h->h_addr_list[0], gamma, 4) == 0);
	h = gethostbyaddr(www, 4, AF_INET);
	CHECK(h && strcmp(h->h_name, "www.example.test") == 0);
	CHECK(gethostbyaddr(none, 4, AF_INET) == NULL);
	CHECK_INT(h_errno, HOST_NOT_FOUND);
	CHECK(gethostbyaddr(gamma, 3, AF_INET) == NULL);

	struct hostent record, *result;
	char small[16], big[512];
	int error = 0;
	/* 16 bytes cannot hold alpha's names, aliases and address, so the call fails with ERANGE and a
	   NULL result; with 512 bytes the strings are placed inside the caller's buffer. */
	CHECK_INT(gethostbyname_r("alpha", &record, small, sizeof small, &result, &error), ERANGE);
	CHECK(result == NULL);
	CHECK_INT(gethostbyname_r("alpha", &record, big, sizeof big, &result, &error), 0);
	CHECK(result == &record && strcmp(record.h_name, "alpha.test") == 0);
	CHECK(record.h_name >= big && record.h_name < big + sizeof big);
	CHECK(gethostbyname_r("missing.test", &record, big, sizeof big, &result, &error) != 0);
	CHECK(result == NULL);
	CHECK_INT(error, HOST_NOT_FOUND);
	CHECK_STR(hstrerror(HOST_NOT_FOUND), "Unknown host");
}

static void names_of_addresses(void)
{
	/* NI_NOFQDN keeps the first label; port 4243 is named ember-svc only with NI_DGRAM, 4242 in
	   any case; NI_NAMEREQD turns a missing name into EAI_NONAME. IPv6 text compresses the longest
	   zero run, the first when runs tie, and shows a mapped IPv4 address in dotted form. */
	static const struct {
		const char *address;
		int port, flags, code;
		const char *host, *serv;
	} rows[] = {
		{ "192.0.2.7", 80, 0, 0, "gamma.search.test", "http" },
		{ "192.0.2.7", 80, NI_NOFQDN, 0, "gamma", "http" },
		{ "192.0.2.7", 80, NI_NUMERICHOST | NI_NUMERICSERV, 0, "192.0.2.7", "80" },
		{ "192.0.2.10", 4243, NI_DGRAM, 0, "www.example.test", "ember-svc" },
		{ "192.0.2.10", 4243, 0, 0, "www.example.test", "4243" },
		{ "192.0.2.200", 4242, 0, 0, "192.0.2.200", "ember-svc" },
		{ "192.0.2.200", 4242, NI_NAMEREQD, EAI_NONAME, NULL, NULL },
		{ "::1", 22, NI_NUMERICSERV, 0, "localhost", "22" },
		{ "2001:db8:0:0:1:0:0:1", 1, NI_NUMERICHOST, 0, "2001:db8::1:0:0:1", "1" },
		{ "0:0:0:0:0:0:0:0", 1, NI_NUMERICHOST, 0, "::", "1" },
		{ "1:0:0:2:0:0:0:3", 1, NI_NUMERICHOST, 0, "1:0:0:2::3", "1" },
		{ "1:2:3:4:5:6:7:8", 1, NI_NUMERICHOST, 0, "1:2:3:4:5:6:7:8", "1" },
		{ "::ffff:a00:1", 1, NI_NUMERICHOST, 0, "::ffff:10.0.0.1", "1" },
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		struct sockaddr_storage ss;
		socklen_t len;
		memset(&ss, 0, sizeof ss);
		/* A colon marks an IPv6 address; each family passes its own length, which getnameinfo
		   checks. */
		if (strchr(rows[i].address, ':')) {
			struct sockaddr_in6 *a = (struct sockaddr_in6 *)&ss;
			a->sin6_family = AF_INET6;
			a->sin6_port = htons(rows[i].port);
			inet_pton(AF_INET6, rows[i].address, &a->sin6_addr);
			len = sizeof *a;
		} else {
			struct sockaddr_in *a = (struct sockaddr_in *)&ss;
			a->sin_family = AF_INET;
			a->sin_port = htons(rows[i].port);
			inet_pton(AF_INET, rows[i].address, &a->sin_addr);
			len = sizeof *a;
		}
		char host[NI_MAXHOST] = "", serv[NI_MAXSERV] = "";
		CHECK_INT(getnameinfo((struct sockaddr *)&ss, len, host, sizeof host, serv, sizeof serv, rows[i].flags),
		          rows[i].code);
		if (rows[i].host) {
			CHECK_STR(host, rows[i].host);
			CHECK_STR(serv, rows[i].serv);
		}
	}
	struct sockaddr_in a;
	char host[8];
	memset(&a, 0, sizeof a);
	a.sin_family = AF_INET;
	inet_pton(AF_INET, "192.0.2.7", &a.sin_addr);
	/* Eight bytes cannot hold gamma.search.test, giving EAI_OVERFLOW; a length one short of
	   sockaddr_in is rejected as EAI_FAMILY. */
	CHECK_INT(getnameinfo((struct sockaddr *)&a, sizeof a, host, sizeof host, NULL, 0, 0), EAI_OVERFLOW);
	CHECK_INT(getnameinfo((struct sockaddr *)&a, sizeof a - 1, host, sizeof host, NULL, 0, 0), EAI_FAMILY);
	struct sockaddr_in6 six;
	char zoned[64];
	memset(&six, 0, sizeof six);
	six.sin6_family = AF_INET6;
	inet_pton(AF_INET6, "fe80::1", &six.sin6_addr);
	/* With a scope id, a numeric link-local address is shown with % and the interface name. */
	six.sin6_scope_id = if_nametoindex("lo");
	CHECK_INT(getnameinfo((struct sockaddr *)&six, sizeof six, zoned, sizeof zoned, NULL, 0, NI_NUMERICHOST), 0);
	CHECK_STR(zoned, "fe80::1%lo");
}

static void numbers_and_flags(void)
{
	/* A null node gives the any address with AI_PASSIVE and loopback without it; socktype 0 gives
	   one entry per protocol the service is known for; an IPv4 literal needs AI_V4MAPPED for
	   AF_INET6; 70000 is past the 16-bit port range; AI_CANONNAME needs a node; both node and
	   service null is EAI_NONAME. */
	static const struct {
		const char *node, *service;
		int family, socktype, flags, code;
		const char *want;
	} rows[] = {
		{ NULL, "4242", AF_INET, SOCK_STREAM, AI_PASSIVE, 0, "0.0.0.0/4242/1" },
		{ NULL, "4242", AF_INET6, SOCK_DGRAM, 0, 0, "::1/4242/2" },
		{ NULL, "ember-svc", AF_INET, 0, 0, 0, "127.0.0.1/4242/1 127.0.0.1/4243/2" },
		{ NULL, "ember-alias", AF_INET, 0, 0, 0, "127.0.0.1/4242/1" },
		{ "1.2.3.4", NULL, AF_INET6, SOCK_STREAM, AI_V4MAPPED, 0, "::ffff:1.2.3.4/0/1" },
		{ "1.2.3.4", NULL, AF_INET6, SOCK_STREAM, 0, EAI_NONAME, "" },
		{ "::1", NULL, AF_INET, SOCK_STREAM, 0, EAI_NONAME, "" },
		{ "::ffff:192.0.2.1", NULL, AF_INET6, SOCK_STREAM, AI_NUMERICHOST, 0, "::ffff:192.0.2.1/0/1" },
		{ "64:ff9b::10.0.0.1", NULL, AF_INET6, SOCK_STREAM, AI_NUMERICHOST, 0, "64:ff9b::a00:1/0/1" },
		{ "::ffff:192.0.2", NULL, AF_INET6, SOCK_STREAM, AI_NUMERICHOST, EAI_NONAME, "" },
		{ "1:2:3:4:5:6:7:1.2.3.4", NULL, AF_INET6, SOCK_STREAM, AI_NUMERICHOST, EAI_NONAME, "" },
		{ "alpha", "www", AF_UNSPEC, SOCK_STREAM, 0, 0, "192.0.2.1/80/1" },
		{ "alpha.test", NULL, AF_UNSPEC, SOCK_STREAM, 0, 0, "192.0.2.1/0/1 192.0.2.2/0/1 2001:db8::1/0/1" },
		{ "localhost", "1", AF_UNSPEC, SOCK_RAW, 0, 0, "127.0.0.1/1/3 ::1/1/3" },
		{ "alpha", NULL, AF_INET, SOCK_STREAM, AI_NUMERICHOST, EAI_NONAME, "" },
		{ "1.2.3", NULL, AF_INET, SOCK_STREAM, AI_NUMERICHOST, EAI_NONAME, "" },
		{ "1.2.3.4", "http", AF_INET, SOCK_STREAM, AI_NUMERICSERV, EAI_NONAME, "" },
		{ "1.2.3.4", "no-such-service", AF_INET, SOCK_STREAM, 0, EAI_SERVICE, "" },
		{ "1.2.3.4", "domain", AF_INET, SOCK_STREAM, 0, EAI_SERVICE, "" },
		{ "1.2.3.4", "70000", AF_INET, SOCK_STREAM, 0, EAI_SERVICE, "" },
		{ "1.2.3.4", "http", AF_INET, SOCK_RAW, 0, EAI_SERVICE, "" },
		{ "1.2.3.4", NULL, AF_INET, SOCK_STREAM, 0x8000, EAI_BADFLAGS, "" },
		{ NULL, "80", AF_INET, SOCK_STREAM, AI_CANONNAME, EAI_BADFLAGS, "" },
		{ "1.2.3.4", NULL, 99, SOCK_STREAM, 0, EAI_FAMILY, "" },
		{ "1.2.3.4", NULL, AF_INET, 99, 0, EAI_SOCKTYPE, "" },
		{ NULL, NULL, AF_INET, SOCK_STREAM, 0, EAI_NONAME, "" },
	};
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		int code;
		const char *got = resolve(rows[i].node, rows[i].service, rows[i].family, rows[i].socktype,
		                          rows[i].flags, &code);
		if (!check_report(code == rows[i].code, __FILE__, __LINE__, rows[i].node ? rows[i].node : rows[i].service))
			check_put(gai_strerror(code)), check_put("\n");
		CHECK_STR(got, rows[i].want);
	}

	struct addrinfo hints, *list;
	memset(&hints, 0, sizeof hints);
	hints.ai_family = AF_INET6;
	hints.ai_flags = AI_NUMERICHOST;
	hints.ai_socktype = SOCK_DGRAM;
	/* %lo sets the scope id to lo's index; SOCK_DGRAM picks UDP, and the address length is that of
	   sockaddr_in6. */
	CHECK_INT(getaddrinfo("fe80::1%lo", NULL, &hints, &list), 0);
	CHECK_INT(((struct sockaddr_in6 *)list->ai_addr)->sin6_scope_id, if_nametoindex("lo"));
	CHECK_INT(list->ai_protocol, IPPROTO_UDP);
	CHECK_INT(list->ai_addrlen, sizeof(struct sockaddr_in6));
	freeaddrinfo(list);
	/* An unknown zone name makes the whole numeric address fail. */
	CHECK_INT(getaddrinfo("fe80::1%no-such-if", NULL, &hints, &list), EAI_NONAME);
	CHECK(gai_strerror(EAI_AGAIN) != gai_strerror(EAI_NONAME));
}

static void services_and_protocols(void)
{
	/* ember-alias is an alias of ember-svc's tcp entry, port 4242; the udp entry, port 4243, has
	   no aliases; with no protocol, the 4242 entry is returned. */
	struct servent *s = getservbyname("ember-alias", "tcp");
	CHECK(s != NULL);
	if (s) {
		CHECK_STR(s->s_name, "ember-svc");
		CHECK_INT(ntohs((unsigned short)s->s_port), 4242);
		CHECK_STR(s->s_proto, "tcp");
		CHECK_STR(s->s_aliases[0], "ember-alias");
		CHECK(s->s_aliases[1] == NULL);
	}
	s = getservbyname("ember-svc", "udp");
	CHECK(s && ntohs((unsigned short)s->s_port) == 4243 && s->s_aliases[0] == NULL);
	s = getservbyname("ember-svc", NULL);
	CHECK(s && ntohs((unsigned short)s->s_port) == 4242);
	s = getservbyport(htons(80), "tcp");
	CHECK(s && strcmp(s->s_name, "http") == 0 && strcmp(s->s_aliases[0], "www") == 0);
	/* http is known only for tcp, and neither domain nor bad is found with no protocol. */
	CHECK(getservbyport(htons(80), "udp") == NULL);
	CHECK(getservbyname("domain", NULL) == NULL);
	CHECK(getservbyname("bad", NULL) == NULL);

	static const struct { const char *name; int number; } protocols[] = {
		{ "ip", 0 }, { "icmp", 1 }, { "tcp", 6 }, { "udp", 17 }, { "ipv6-icmp", 58 }, { "TCP", 6 },
	};
	/* Name look-ups ignore case, as TCP shows; each number must map back to an entry with at least
	   one alias. */
	for (unsigned i = 0; i < sizeof protocols / sizeof protocols[0]; i++) {
		struct protoent *p = getprotobyname(protocols[i].name);
		CHECK(p && p->p_proto == protocols[i].number);
		p = getprotobynumber(protocols[i].number);
		CHECK(p && p->p_proto == protocols[i].number && p->p_aliases[0] != NULL);
	}
	CHECK(getprotobyname("no-such-protocol") == NULL);
	CHECK(getprotobynumber(254) == NULL);
	CHECK_STR(getprotobynumber(17)->p_name, "udp");

	/* getnetbyname ignores case, as LINK finding link-local shows; getnetbyaddr finds 127 only for
	   AF_INET. */
	struct netent *n = getnetbyname("ten");
	CHECK(n && n->n_net == 0x0a01 && n->n_addrtype == AF_INET && strcmp(n->n_aliases[0], "tens") == 0);
	n = getnetbyname("LINK");
	CHECK(n && strcmp(n->n_name, "link-local") == 0 && n->n_net == 0xa9fe0000);
	n = getnetbyaddr(127, AF_INET);
	CHECK(n && strcmp(n->n_name, "loopback") == 0 && n->n_aliases[0] == NULL);
	CHECK(getnetbyname("bad") == NULL);
	CHECK(getnetbyaddr(127, AF_INET6) == NULL);

	struct ether_addr e;
	char host[256];
	/* ether-box is looked up by name and then back by address to the same name; an unknown host
	   gives -1. */
	CHECK_INT(ether_hostton("ether-box", &e), 0);
	CHECK(e.ether_addr_octet[1] == 0x11 && e.ether_addr_octet[5] == 0x55);
	CHECK_INT(ether_ntohost(host, &e), 0);
	CHECK_STR(host, "ether-box");
	CHECK_INT(ether_hostton("no-such-box", &e), -1);
}

int main(void)
{
	unsigned short port, port6 = 0;
	pid_t responder = start_responder(&port, &port6);
	CHECK(responder > 0);
	if (responder <= 0)
		return check_done();
	/* settings needs the responder's port, and the groups after it share the _res it sets. */
	settings(port);
	by_dns();
	ipv6_server(port6);
	hostents();
	names_of_addresses();
	numbers_and_flags();
	services_and_protocols();
	/* serve never returns, so the child is killed and reaped here. */
	kill(responder, SIGKILL);
	waitpid(responder, NULL, 0);
	return check_done();
}
