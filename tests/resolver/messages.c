/* messages.c: DNS names and messages: compressing and expanding names (escapes, pointers,
   loops, limits), building a query, and parsing a message's sections record by record. */
#include <errno.h>
#include <string.h>
#include <resolv.h>
#include "check.h"

static void expand_cases(void)
{
	/* A message whose names start at fixed offsets: "a.bc" at 0, "x" + pointer to 0 at 6,
	   a loop of two pointers at 10, a reserved label type at 14, a cut label at 16. */
	static const unsigned char m[] = {
		1, 'a', 2, 'b', 'c', 0,
		1, 'x', 0xc0, 0,
		0xc0, 12, 0xc0, 10,
		0x40, 0,
		5, 'a', 'b',
	};
	static const struct { int at; int consumed; const char *text; } rows[] = {
		{ 0, 6, "a.bc" }, { 6, 4, "x.a.bc" }, { 8, 2, "a.bc" }, { 5, 1, "" },
		{ 10, -1, NULL }, { 14, -1, NULL }, { 16, -1, NULL }, { 19, -1, NULL },
	};
	char out[64];
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
		int n = dn_expand(m, m + sizeof m, m + rows[i].at, out, sizeof out);
		CHECK_INT(n, rows[i].consumed);
		if (n >= 0)
			CHECK_STR(out, rows[i].text);
	}
	/* The text and its zero must fit. */
	CHECK_INT(dn_expand(m, m + sizeof m, m + 6, out, 7), 4);
	CHECK_INT(dn_expand(m, m + sizeof m, m + 6, out, 6), -1);
	CHECK_INT(ns_name_uncompress(m, m + sizeof m, m + 5, out, sizeof out), 1);
	CHECK_STR(out, ".");
	CHECK_INT(dn_skipname(m + 6, m + sizeof m), 4);
	CHECK_INT(dn_skipname(m + 16, m + sizeof m), -1);

	/* Dots, backslashes and unprintable bytes inside a label are escaped. */
	static const unsigned char odd[] = { 5, 'a', '.', '\\', 7, ' ', 0 };
	CHECK_INT(dn_expand(odd, odd + sizeof odd, odd, out, sizeof out), 7);
	CHECK_STR(out, "a\\.\\\\\\007\\032");
}

static void compress_cases(void)
{
	unsigned char msg[512], *names[8], **last = names + 8;
	char out[256];
	memset(msg, 0, sizeof msg);
	names[0] = msg;
	names[1] = NULL;
	unsigned char *p = msg + 12;
	int n = dn_comp("www.Example.test.", p, 100, names, last);
	CHECK_INT(n, 18);
	p += n;
	/* The shared suffix becomes a pointer to offset 16, where "Example" starts. */
	n = dn_comp("mail.example.TEST", p, 100, names, last);
	CHECK_INT(n, 7);
	CHECK(p[5] == 0xc0 && p[6] == 16);
	CHECK_INT(dn_expand(msg, p + n, p, out, sizeof out), 7);
	CHECK_STR(out, "mail.Example.test");
	p += n;
	/* The whole name already there: a pointer alone. */
	n = dn_comp("example.test", p, 100, names, last);
	CHECK_INT(n, 2);
	CHECK(p[0] == 0xc0 && p[1] == 16);
	/* No room: nothing is written past the limit. */
	CHECK_INT(dn_comp("other.name", p, 11, names, last), -1);
	CHECK_INT(dn_comp("other.name", p, 12, NULL, NULL), 12);

	static const struct { const char *text; int length; } rows[] = {
		{ "", 1 }, { ".", 1 }, { "a", 3 }, { "a.", 3 }, { "a\\.b", 5 }, { "\\065", 3 },
		{ "a..b", -1 }, { ".a", -1 },
		{ "0123456789012345678901234567890123456789012345678901234567890123", -1 },
		{ "012345678901234567890123456789012345678901234567890123456789012", 65 },
	};
	unsigned char buf[300];
	for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++)
		CHECK_INT(dn_comp(rows[i].text, buf, sizeof buf, NULL, NULL), rows[i].length);
	dn_comp("\\065b", buf, sizeof buf, NULL, NULL);
	CHECK(buf[0] == 2 && buf[1] == 'A' && buf[2] == 'b');

	/* A name of 255 bytes in wire form fits, one of 257 does not. */
	char longest[300];
	int k = 0;
	for (int label = 0; label < 4; label++) {
		int size = label < 3 ? 63 : 61;
		for (int j = 0; j < size; j++)
			longest[k++] = 'x';
		longest[k++] = '.';
	}
	longest[k - 1] = 0;
	CHECK_INT(dn_comp(longest, buf, sizeof buf, NULL, NULL), 255);
	longest[k - 1] = 'y';
	longest[k] = 'z';
	longest[k + 1] = 0;
	CHECK_INT(dn_comp(longest, buf, sizeof buf, NULL, NULL), -1);
}

static void query_and_parse(void)
{
	unsigned char q[512];
	int n = res_mkquery(ns_o_query, "host.example", ns_c_in, ns_t_aaaa, NULL, 0, NULL, q, sizeof q);
	CHECK_INT(n, 12 + 14 + 4);
	CHECK_INT(ns_get16(q + 4), 1);
	CHECK(ns_get16(q + 6) == 0 && ns_get16(q + 8) == 0 && ns_get16(q + 10) == 0);
	CHECK_INT(q[2] & 0xf9, 0x01);
	CHECK_INT(ns_get16(q + n - 4), ns_t_aaaa);
	CHECK_INT(ns_get16(q + n - 2), ns_c_in);
	CHECK_INT(res_mkquery(ns_o_query, "host.example", ns_c_in, ns_t_a, NULL, 0, NULL, q, 29), -1);
	CHECK_INT(res_mkquery(ns_o_iquery, "host.example", ns_c_in, ns_t_a, NULL, 0, NULL, q, sizeof q), -1);

	/* An answer: the question, a CNAME and an A record whose names are pointers. */
	static const unsigned char a[] = {
		0x12, 0x34, 0x81, 0x80, 0, 1, 0, 2, 0, 0, 0, 0,
		3, 'w', 'w', 'w', 1, 'x', 0, 0, 1, 0, 1,
		0xc0, 12, 0, 5, 0, 1, 0, 0, 0x0e, 0x10, 0, 4, 1, 'y', 0xc0, 16,
		0xc0, 35, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 192, 0, 2, 1,
	};
	ns_msg h;
	ns_rr rr;
	char name[NS_MAXDNAME];
	CHECK_INT(ns_initparse(a, sizeof a, &h), 0);
	CHECK_INT(ns_msg_id(h), 0x1234);
	CHECK_INT(ns_msg_count(h, ns_s_qd), 1);
	CHECK_INT(ns_msg_count(h, ns_s_an), 2);
	CHECK_INT(ns_msg_getflag(h, ns_f_qr), 1);
	CHECK_INT(ns_msg_getflag(h, ns_f_rd), 1);
	CHECK_INT(ns_msg_getflag(h, ns_f_ra), 1);
	CHECK_INT(ns_msg_getflag(h, ns_f_rcode), 0);
	CHECK_INT(ns_parserr(&h, ns_s_qd, 0, &rr), 0);
	CHECK_STR(ns_rr_name(rr), "www.x");
	CHECK_INT(ns_rr_type(rr), ns_t_a);
	CHECK_INT(ns_parserr(&h, ns_s_an, 0, &rr), 0);
	CHECK_INT(ns_rr_type(rr), ns_t_cname);
	CHECK_INT(ns_rr_ttl(rr), 3600);
	CHECK_INT(ns_name_uncompress(ns_msg_base(h), ns_msg_end(h), ns_rr_rdata(rr), name, sizeof name), 4);
	CHECK_STR(name, "y.x");
	CHECK_INT(ns_parserr(&h, ns_s_an, 1, &rr), 0);
	CHECK_STR(ns_rr_name(rr), "y.x");
	CHECK_INT(ns_rr_rdlen(rr), 4);
	CHECK(ns_rr_rdata(rr)[0] == 192 && ns_rr_rdata(rr)[3] == 1);
	errno = 0;
	CHECK_INT(ns_parserr(&h, ns_s_an, 2, &rr), -1);
	CHECK_INT(errno, ENODEV);
	CHECK_INT(ns_parserr(&h, ns_s_ns, 0, &rr), -1);
	/* Cut short anywhere, or with bytes left over, it does not parse. */
	for (unsigned cut = 0; cut < sizeof a; cut++) {
		errno = 0;
		CHECK_INT(ns_initparse(a, (int)cut, &h), -1);
		CHECK_INT(errno, EMSGSIZE);
	}
	CHECK_INT(ns_skiprr(a + 12, a + sizeof a, ns_s_qd, 1), 11);

	unsigned char num[4];
	ns_put32(0x01020304, num);
	CHECK(num[0] == 1 && num[3] == 4);
	CHECK_INT(ns_get32(num), 0x01020304);
	ns_put16(0xbeef, num);
	CHECK_INT(ns_get16(num), 0xbeef);
	CHECK_INT(sizeof(HEADER), 12);
	const HEADER *hp = (const HEADER *)a;
	CHECK(hp->qr == 1 && hp->rd == 1 && hp->ra == 1 && hp->opcode == 0 && hp->rcode == 0);
	CHECK_INT(hp->id, 0x3412);
}

int main(void)
{
	expand_cases();
	compress_cases();
	query_and_parse();
	return check_done();
}
