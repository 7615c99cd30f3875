/* count.c: emulator plugin that counts a client's guest instructions and kernel calls, in
 * total and up to the first instruction of its main.
 * Arguments: main=HEX (address of main; the Thumb bit is ignored), out=FILE (else stderr).
 * It appends one line: "before-insns before-calls total-insns total-calls" for the process,
 * and one for each child it forks (whose counts start at the fork, with 0 before main), so the
 * sum of the lines is the whole program.
 * With syms=FILE (the output of "nm -S": "START SIZE TYPE NAME", hex) and prof=FILE it also
 * attributes every instruction to the range that holds it and writes "COUNT NAME" lines. */
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <qemu-plugin.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

static uint64_t insns, calls;
static uint64_t main_insns, main_calls;
static int main_seen;
static uint64_t main_addr = UINT64_MAX;
static uint64_t fork_insns, fork_calls;
static int is_child;
static const char *out_path;

struct range { uint64_t start, end, count; char name[64]; };
static struct range *ranges;
static size_t range_count;
static const char *prof_path;

static int by_start(const void *a, const void *b)
{
	const struct range *x = a, *y = b;
	return x->start < y->start ? -1 : x->start > y->start;
}

static void load_ranges(const char *path)
{
	FILE *f = fopen(path, "r");
	if (!f)
		return;
	size_t cap = 0;
	char name[64], type, line[256];
	unsigned long long a, b;
	while (fgets(line, sizeof line, f)) {
		if (sscanf(line, "%llx %llx %c %63s", &a, &b, &type, name) != 4 || !strchr("tTwW", type) || !b)
			continue;
		if (range_count == cap) {
			cap = cap ? 2 * cap : 1024;
			ranges = realloc(ranges, cap * sizeof *ranges);
		}
		struct range *r = &ranges[range_count++];
		r->start = a & ~(uint64_t)1;
		r->end = r->start + b;
		r->count = 0;
		strcpy(r->name, name);
	}
	fclose(f);
	qsort(ranges, range_count, sizeof *ranges, by_start);
}

static struct range *range_of(uint64_t addr)
{
	size_t lo = 0, hi = range_count;
	while (lo < hi) {
		size_t mid = (lo + hi) / 2;
		if (addr < ranges[mid].start)
			hi = mid;
		else if (addr >= ranges[mid].end)
			lo = mid + 1;
		else
			return &ranges[mid];
	}
	return NULL;
}

/* Runs before main's first instruction is counted, so the figure excludes main itself. */
static void at_main(unsigned int vcpu, void *data)
{
	(void)vcpu;
	(void)data;
	if (!main_seen) {
		main_seen = 1;
		main_insns = insns;
		main_calls = calls;
	}
}

static void on_translate(qemu_plugin_id_t id, struct qemu_plugin_tb *tb)
{
	(void)id;
	size_t n = qemu_plugin_tb_n_insns(tb);
	for (size_t i = 0; i < n; i++) {
		struct qemu_plugin_insn *insn = qemu_plugin_tb_get_insn(tb, i);
		if (!main_seen && (qemu_plugin_insn_vaddr(insn) & ~(uint64_t)1) == main_addr)
			qemu_plugin_register_vcpu_insn_exec_cb(insn, at_main, QEMU_PLUGIN_CB_NO_REGS, NULL);
		qemu_plugin_register_vcpu_insn_exec_inline(insn, QEMU_PLUGIN_INLINE_ADD_U64, &insns, 1);
		struct range *r = range_count ? range_of(qemu_plugin_insn_vaddr(insn)) : NULL;
		if (r)
			qemu_plugin_register_vcpu_insn_exec_inline(insn, QEMU_PLUGIN_INLINE_ADD_U64, &r->count, 1);
	}
}

static void on_syscall(qemu_plugin_id_t id, unsigned int vcpu, int64_t num, uint64_t a1,
                       uint64_t a2, uint64_t a3, uint64_t a4, uint64_t a5, uint64_t a6,
                       uint64_t a7, uint64_t a8)
{
	(void)id; (void)vcpu; (void)num; (void)a1; (void)a2; (void)a3;
	(void)a4; (void)a5; (void)a6; (void)a7; (void)a8;
	calls++;
}

/* A child of fork (or of clone or vfork, which the emulator turns into a fork) gets 0 from
 * the call and a copy of the parent's counters: its own counts start there. */
static void on_syscall_return(qemu_plugin_id_t id, unsigned int vcpu, int64_t num, int64_t ret)
{
	(void)id; (void)vcpu;
	if ((num == 2 || num == 120 || num == 190) && ret == 0) {
		is_child = 1;
		fork_insns = insns;
		fork_calls = calls;
	}
}

static void at_exit(qemu_plugin_id_t id, void *data)
{
	(void)id;
	(void)data;
	FILE *f = out_path ? fopen(out_path, "a") : stderr;
	if (!f)
		return;
	if (!main_seen)
		main_insns = insns, main_calls = calls;
	if (is_child)
		main_insns = main_calls = 0;
	fprintf(f, "%" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n",
	        main_insns, main_calls, insns - fork_insns, calls - fork_calls);
	if (f != stderr)
		fclose(f);
	FILE *p = prof_path && !is_child ? fopen(prof_path, "w") : NULL;
	if (p) {
		for (size_t i = 0; i < range_count; i++)
			if (ranges[i].count)
				fprintf(p, "%" PRIu64 " %s\n", ranges[i].count, ranges[i].name);
		fclose(p);
	}
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info,
                                           int argc, char **argv)
{
	(void)info;
	for (int i = 0; i < argc; i++) {
		if (!strncmp(argv[i], "main=", 5))
			main_addr = strtoull(argv[i] + 5, NULL, 16) & ~(uint64_t)1;
		else if (!strncmp(argv[i], "out=", 4))
			out_path = argv[i] + 4;
		else if (!strncmp(argv[i], "syms=", 5))
			load_ranges(argv[i] + 5);
		else if (!strncmp(argv[i], "prof=", 5))
			prof_path = argv[i] + 5;
	}
	qemu_plugin_register_vcpu_tb_trans_cb(id, on_translate);
	qemu_plugin_register_vcpu_syscall_cb(id, on_syscall);
	qemu_plugin_register_vcpu_syscall_ret_cb(id, on_syscall_return);
	qemu_plugin_register_atexit_cb(id, at_exit, NULL);
	return 0;
}
