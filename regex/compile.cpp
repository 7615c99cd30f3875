// compile.cpp: turns the tree into a program of byte tests and jumps; regcomp and regfree.
#include <regex.h>
#include <stdlib.h>
#include <string.h>

#include "regex/program.h"

namespace ember::regex {

namespace {

struct emitter {
	compiled &re;
	int capacity;
	bool failed;

	int emit(opcode op, int a = 0, int b = 0, int c = 0)
	{
		if (re.code_size == capacity) {
			if (capacity >= MAX_CODE) {
				failed = true;
				return 0;
			}
			int more = capacity ? capacity * 2 : 64;
			void *grown = realloc(re.code, more * sizeof(instruction));
			if (!grown) {
				failed = true;
				return 0;
			}
			re.code = static_cast<instruction *>(grown);
			capacity = more;
		}
		re.code[re.code_size] = instruction{op, a, b, c};
		return re.code_size++;
	}

	// The layout of each node is fixed by its type and its children's sizes; the matcher
	// relies on it to find the code of a repetition's iterations and of an alternative.
	void node_code(int index)
	{
		if (failed)
			return;
		node &n = re.nodes[index];
		int start = re.code_size;
		switch (n.type) {
		case N_EMPTY:
			break;
		case N_BYTE:
			emit(OP_BYTE, n.a);
			break;
		case N_SET:
			emit(OP_SET, n.a);
			break;
		case N_ASSERT:
			emit(OP_ASSERT, n.a);
			break;
		case N_BACKREF:
			emit(OP_BACKREF, n.a);
			break;
		case N_GROUP:
			emit(OP_SAVE, 2 * n.a);
			node_code(n.child);
			emit(OP_SAVE, 2 * n.a + 1);
			break;
		case N_CAT:
			for (int c = n.child; c != NO_NODE; c = re.nodes[c].next)
				node_code(c);
			break;
		case N_ALT: {
			// SPLIT to this alternative or the next one's SPLIT; each but the last ends
			// with a JUMP to the end, patched once the end is known.
			int jumps = NO_NODE;
			for (int c = n.child; c != NO_NODE; c = re.nodes[c].next) {
				if (re.nodes[c].next == NO_NODE) {
					node_code(c);
					break;
				}
				int split = emit(OP_SPLIT, re.code_size + 1);
				node_code(c);
				int jump = emit(OP_JUMP, jumps);
				jumps = jump;
				if (failed)
					return;
				re.code[split].b = re.code_size;
			}
			while (!failed && jumps != NO_NODE) {
				int next = re.code[jumps].a;
				re.code[jumps].a = re.code_size;
				jumps = next;
			}
			break;
		}
		case N_REPEAT: {
			// Each iteration begins with a MARK, where the matcher for back-references
			// forgets the groups of the iteration before (copies of a child without
			// groups need none). It lets an iteration be empty only when nothing at all
			// was repeated before it, as the other matcher does.
			const node &x = re.nodes[n.child];
			int groups = x.has_group ? x.first_group | x.last_group << 16 : 0;
			for (int i = 0; i < n.a; i++) {
				if (groups)
					emit(OP_MARK, -1, 0, groups);
				node_code(n.child);
			}
			if (n.b == UNBOUNDED) {
				int loop = re.loops++;
				int head = emit(OP_SPLIT, re.code_size + 1);
				emit(OP_MARK, loop, n.a > 0, groups);
				node_code(n.child);
				emit(OP_LOOP, head, re.code_size + 1);
				if (!failed)
					re.code[head].b = re.code_size;
			} else {
				// The SPLITs are chained through their second target until the end is known.
				int splits = NO_NODE;
				for (int i = n.a; i < n.b; i++) {
					int slot = re.loops++;
					splits = emit(OP_SPLIT, re.code_size + 1, splits);
					emit(OP_MARK, slot, 0, groups);
					node_code(n.child);
					emit(OP_CHECK, slot, i == 0);
				}
				while (!failed && splits != NO_NODE) {
					int next = re.code[splits].b;
					re.code[splits].b = re.code_size;
					splits = next;
				}
			}
			break;
		}
		}
		// Copies of a node overwrite these; all nodes beneath keep the same offset to it.
		node &done = re.nodes[index];
		done.start = start;
		done.size = re.code_size - start;
	}
};

// The jump predecessors of every instruction (fall-through edges are implicit: i - 1).
bool predecessors(compiled &re)
{
	int n = re.code_size;
	re.pred_start = static_cast<int *>(calloc(n + 2, sizeof(int)));
	if (!re.pred_start)
		return false;
	int total = 0;
	auto each_edge = [&](auto visit) {
		for (int i = 0; i < n; i++) {
			const instruction &in = re.code[i];
			if (in.op == OP_SPLIT) {
				visit(in.a, i);
				visit(in.b, i);
			} else if (in.op == OP_JUMP || in.op == OP_LOOP) {
				visit(in.a, i);
			}
		}
	};
	each_edge([&](int to, int) { re.pred_start[to + 1]++, total++; });
	for (int i = 0; i <= n; i++)
		re.pred_start[i + 1] += re.pred_start[i];
	re.pred = static_cast<int *>(malloc((total + 1) * sizeof(int)));
	int *fill = static_cast<int *>(malloc((n + 1) * sizeof(int)));
	if (!re.pred || !fill) {
		free(fill);
		return false;
	}
	memcpy(fill, re.pred_start, (n + 1) * sizeof(int));
	each_edge([&](int to, int from) { re.pred[fill[to]++] = from; });
	free(fill);
	return true;
}

// The bytes a match can begin with: those the instructions reached from the start without
// taking a byte can take. No skipping when the empty text can match.
bool first_bytes(compiled &re)
{
	int n = re.code_size;
	int *stack = static_cast<int *>(malloc(2 * (n + 1) * sizeof(int)));
	char *seen = static_cast<char *>(calloc(n, 1));
	if (!stack || !seen) {
		free(stack);
		free(seen);
		return false;
	}
	int depth = 0;
	bool skip = true;
	stack[depth++] = 0;
	while (depth && skip) {
		int pc = stack[--depth];
		if (seen[pc])
			continue;
		seen[pc] = 1;
		const instruction &in = re.code[pc];
		switch (in.op) {
		case OP_BYTE:
			re.first.add(in.a);
			break;
		case OP_SET:
			for (int k = 0; k < 8; k++)
				re.first.bits[k] |= re.sets[in.a].bits[k];
			break;
		case OP_SPLIT:
			stack[depth++] = in.b;
			stack[depth++] = in.a;
			break;
		case OP_JUMP:
		case OP_LOOP:
			stack[depth++] = in.a;
			break;
		case OP_ASSERT:
		case OP_SAVE:
		case OP_MARK:
		case OP_CHECK:
			stack[depth++] = pc + 1;
			break;
		default:
			skip = false;
			break;
		}
	}
	re.skip = skip;
	free(stack);
	free(seen);
	return true;
}

} // namespace

int compile(compiled &re)
{
	emitter e{re, 0, false};
	e.node_code(re.root);
	e.emit(OP_MATCH);
	if (e.failed || !predecessors(re) || !first_bytes(re))
		return REG_ESPACE;
	return 0;
}

void release(compiled &re)
{
	free(re.nodes);
	free(re.sets);
	free(re.code);
	free(re.pred_start);
	free(re.pred);
}

} // namespace ember::regex

using namespace ember::regex;

extern "C" {

int regcomp(regex_t *preg, const char *pattern, int cflags)
{
	compiled *re = static_cast<compiled *>(calloc(1, sizeof(compiled)));
	if (!re)
		return REG_ESPACE;
	re->flags = cflags;
	int error = parse(*re, pattern);
	if (!error)
		error = compile(*re);
	if (error) {
		release(*re);
		free(re);
		return error;
	}
	preg->re_nsub = re->groups;
	preg->re_program = re;
	preg->re_cflags = cflags;
	return 0;
}

void regfree(regex_t *preg)
{
	compiled *re = static_cast<compiled *>(preg->re_program);
	if (!re)
		return;
	release(*re);
	free(re);
	preg->re_program = nullptr;
}

}
