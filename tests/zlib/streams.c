/* streams.c: raw deflate and inflate streams fed and drained through buffers of 1 and 7 bytes,
   so the stream loop runs thousands of times, and inflateBack over the same data. */
#include <zlib.h>
#include <string.h>
#include "check.h"

#define COUNT(a) (sizeof (a) / sizeof (a)[0])

static unsigned char text[20000], packed[24000], out[20001];

static void make_text(void)
{
	static const char *const words[] = { "mount ", "proc ", "sysfs ", "devtmpfs ", "root\n" };
	unsigned seed = 1;
	size_t n = 0;
	while (n < sizeof text) {
		seed = seed * 1103515245 + 12345;
		const char *w = words[(seed >> 16) % COUNT(words)];
		while (*w && n < sizeof text)
			text[n++] = (unsigned char)*w++;
		/* Now and then a byte no word has, so literals and matches mix. */
		if ((seed >> 8) % 7 == 0 && n < sizeof text)
			text[n++] = (unsigned char)(seed >> 24);
	}
}

/* Deflates text as a raw stream, handing in `in_step` bytes and taking out `out_step` bytes
   at a time; returns the packed length, or 0 on failure. `calls` counts the deflate calls. */
static size_t deflate_in_steps(int level, unsigned in_step, unsigned out_step, long *calls)
{
	z_stream s;
	memset(&s, 0, sizeof s);
	if (!CHECK(deflateInit2(&s, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK))
		return 0;
	size_t fed = 0, got = 0;
	int ret = Z_OK;
	*calls = 0;
	while (ret != Z_STREAM_END) {
		unsigned in_now = sizeof text - fed < in_step ? (unsigned)(sizeof text - fed) : in_step;
		unsigned out_now = sizeof packed - got < out_step ? (unsigned)(sizeof packed - got) : out_step;
		s.next_in = text + fed;
		s.avail_in = in_now;
		s.next_out = packed + got;
		s.avail_out = out_now;
		ret = deflate(&s, fed + in_now == sizeof text ? Z_FINISH : Z_NO_FLUSH);
		++*calls;
		fed += in_now - s.avail_in;
		got += out_now - s.avail_out;
		if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR)
			break;
	}
	CHECK_INT(ret, Z_STREAM_END);
	CHECK_INT(s.total_in, sizeof text);
	CHECK_INT(s.total_out, got);
	CHECK_INT(deflateEnd(&s), Z_OK);
	return ret == Z_STREAM_END ? got : 0;
}

static size_t inflate_in_steps(size_t packed_len, unsigned in_step, unsigned out_step, long *calls)
{
	z_stream s;
	memset(&s, 0, sizeof s);
	if (!CHECK(inflateInit2(&s, -15) == Z_OK))
		return 0;
	size_t fed = 0, got = 0;
	int ret = Z_OK;
	*calls = 0;
	while (ret != Z_STREAM_END) {
		unsigned in_now = packed_len - fed < in_step ? (unsigned)(packed_len - fed) : in_step;
		unsigned out_now = sizeof out - got < out_step ? (unsigned)(sizeof out - got) : out_step;
		s.next_in = packed + fed;
		s.avail_in = in_now;
		s.next_out = out + got;
		s.avail_out = out_now;
		ret = inflate(&s, Z_NO_FLUSH);
		++*calls;
		fed += in_now - s.avail_in;
		got += out_now - s.avail_out;
		if (ret != Z_OK && ret != Z_STREAM_END)
			break;
	}
	CHECK_INT(ret, Z_STREAM_END);
	CHECK_INT(fed, packed_len);
	CHECK_INT(inflateEnd(&s), Z_OK);
	return got;
}

static void test_steps(void)
{
	static const struct { int level; unsigned in_step, out_step; } rows[] = {
		{ 6, 1, 1 }, { 6, 7, 7 }, { 1, 1, 7 }, { 9, 7, 1 }, { 0, 7, 7 }, { 6, 20000, 24000 },
	};
	size_t whole = 0;
	for (size_t i = 0; i < COUNT(rows); i++) {
		long calls;
		memset(packed, 0, sizeof packed);
		size_t n = deflate_in_steps(rows[i].level, rows[i].in_step, rows[i].out_step, &calls);
		if (!CHECK(n > 0))
			continue;
		if (rows[i].level == 6 && rows[i].in_step == 1 && rows[i].out_step == 1)
			whole = n;
		/* Small steps take at least one call per byte in or out. */
		if (rows[i].in_step <= 7)
			CHECK(calls >= (long)(sizeof text / rows[i].in_step));
		/* Stored blocks are larger than the text; the others shrink it well. */
		CHECK(rows[i].level == 0 ? n > sizeof text : n < sizeof text / 2);

		/* Inflate the same stream through the same small buffers, and through large ones. */
		for (int big = 0; big < 2; big++) {
			memset(out, 0, sizeof out);
			size_t m = inflate_in_steps(n, big ? sizeof packed : rows[i].out_step,
				big ? sizeof out : rows[i].in_step, &calls);
			CHECK_INT(m, sizeof text);
			CHECK(memcmp(out, text, sizeof text) == 0);
			if (!big && rows[i].in_step <= 7)
				CHECK(calls >= (long)(sizeof text / rows[i].in_step));
		}
	}
	/* The size of the buffers does not change what level 6 produces. */
	long calls;
	CHECK_INT(deflate_in_steps(6, 20000, 24000, &calls), whole);
}

/* inflateBack pulls input and pushes output through callbacks; here 7 bytes at a time in. */
struct pull_state { size_t at, end; unsigned char chunk[7]; };
static size_t pushed;
static int pulls;

static unsigned pull(void *desc, z_const unsigned char **buf)
{
	struct pull_state *p = desc;
	size_t n = p->end - p->at < 7 ? p->end - p->at : 7;
	memcpy(p->chunk, packed + p->at, n);
	p->at += n;
	*buf = p->chunk;
	pulls++;
	return (unsigned)n;
}

static int push(void *desc, unsigned char *buf, unsigned len)
{
	(void)desc;
	if (pushed + len > sizeof text)
		return 1;
	memcpy(out + pushed, buf, len);
	pushed += len;
	return 0;
}

static void test_back(void)
{
	long calls;
	size_t n = deflate_in_steps(9, 20000, 24000, &calls);
	static unsigned char window[32768];
	z_stream s;
	memset(&s, 0, sizeof s);
	CHECK_INT(inflateBackInit(&s, 15, window), Z_OK);
	struct pull_state p = { 0, n, { 0 } };
	memset(out, 0, sizeof out);
	pushed = 0;
	pulls = 0;
	s.next_in = Z_NULL;
	s.avail_in = 0;
	CHECK_INT(inflateBack(&s, pull, &p, push, NULL), Z_STREAM_END);
	CHECK_INT(pushed, sizeof text);
	CHECK(memcmp(out, text, sizeof text) == 0);
	CHECK(pulls >= (int)(n / 7));

	/* Cut short, the input callback runs dry: Z_BUF_ERROR with next_in null. */
	p.at = 0;
	p.end = n / 2;
	pushed = 0;
	s.next_in = Z_NULL;
	s.avail_in = 0;
	CHECK_INT(inflateBack(&s, pull, &p, push, NULL), Z_BUF_ERROR);
	CHECK(s.next_in == Z_NULL);
	CHECK_INT(inflateBackEnd(&s), Z_OK);
}

int main(void)
{
	make_text();
	test_steps();
	test_back();
	return check_done();
}
