// execute.cpp: regexec. Sets of program states advance one byte at a time, so matching time
// is bounded by the text's length times the program's; sub-matches are then carved out of
// the overall match from the outside in.
#include <regex.h>
#include <stdlib.h>
#include <string.h>

#include "regex/program.h"
#include "regex/subject.h"

namespace ember::regex {

namespace {

// A set of program positions that is cleared in constant time.
struct state_set {
	int *dense, *sparse, count;

	bool has(int pc) const
	{
		unsigned i = sparse[pc];
		return i < static_cast<unsigned>(count) && dense[i] == pc;
	}
	void insert(int pc)
	{
		sparse[pc] = count;
		dense[count++] = pc;
	}
};

struct machine {
	const compiled &re;
	const subject &text;
	state_set current, next;
	int *current_start, *next_start; // where each thread's match began
	int *stack;
	// Positions origin to origin + span, marked by the walks forwards and backwards.
	byte *ahead, *behind;
	int origin;
	regmatch_t *pmatch;
	size_t nmatch;

	// Adds pc and what it reaches without taking a byte at position p. Reaching `stop`
	// marks p in `ahead` instead.
	void close(state_set &set, int *starts, int pc, int start, int p, int stop)
	{
		int depth = 0;
		stack[depth++] = pc;
		while (depth) {
			pc = stack[--depth];
			if (pc == stop) {
				ahead[p - origin] = 1;
				continue;
			}
			if (set.has(pc))
				continue;
			set.insert(pc);
			if (starts)
				starts[pc] = start;
			const instruction &in = re.code[pc];
			switch (in.op) {
			case OP_SPLIT:
				stack[depth++] = in.b;
				stack[depth++] = in.a;
				break;
			case OP_JUMP:
			case OP_LOOP:
				stack[depth++] = in.a;
				break;
			case OP_ASSERT:
				if (text.holds(in.a, p))
					stack[depth++] = pc + 1;
				break;
			case OP_SAVE:
			case OP_MARK:
			case OP_CHECK:
				stack[depth++] = pc + 1;
				break;
			default:
				break;
			}
		}
	}

	void swap()
	{
		state_set t = current;
		current = next;
		next = t;
		int *s = current_start;
		current_start = next_start;
		next_start = s;
		next.count = 0;
	}

	// The leftmost match and, of those starting there, the longest. With `any`, the first
	// match found will do.
	bool find(int &so, int &eo, bool any)
	{
		int best_start = -1, best_end = -1;
		current.count = next.count = 0;
		for (int p = text.begin;; p++) {
			// A new thread starts at each position until a match is found; it comes last,
			// as it starts latest. With no thread alive, bytes no match begins with are
			// passed over.
			if (best_start < 0) {
				if (current.count == 0 && re.skip)
					while (p < text.end && !re.first.has(text.s[p]))
						p++;
				close(current, current_start, 0, p, p, -1);
			}
			for (int i = 0; i < current.count; i++) {
				int pc = current.dense[i];
				if (re.code[pc].op != OP_MATCH)
					continue;
				int s = current_start[pc];
				if (best_start < 0 || s < best_start || (s == best_start && p > best_end)) {
					best_start = s;
					best_end = p;
					if (any)
						goto found;
				}
			}
			if (p == text.end)
				break;
			for (int i = 0; i < current.count; i++) {
				int pc = current.dense[i];
				int s = current_start[pc];
				if (best_start >= 0 && s > best_start)
					continue;
				if (text.takes(re, re.code[pc], p))
					close(next, next_start, pc + 1, s, p + 1, -1);
			}
			swap();
			if (current.count == 0 && best_start >= 0)
				break;
		}
		if (best_start < 0)
			return false;
	found:
		so = best_start;
		eo = best_end;
		return true;
	}

	// Marks in `ahead` every q up to limit at which the code lo..hi, entered at from, can
	// be left.
	void forward(int lo, int hi, int from, int limit)
	{
		memset(ahead + (from - origin), 0, limit - from + 1);
		current.count = next.count = 0;
		close(current, nullptr, lo, 0, from, hi);
		for (int p = from; p < limit && current.count; p++) {
			for (int i = 0; i < current.count; i++) {
				int pc = current.dense[i];
				if (text.takes(re, re.code[pc], p))
					close(next, nullptr, pc + 1, 0, p + 1, hi);
			}
			swap();
		}
	}

	// Adds pc and the instructions of lo..hi that reach it at position p without taking a
	// byte.
	void close_backwards(state_set &set, int pc, int p, int lo, int hi)
	{
		int depth = 0;
		stack[depth++] = pc;
		while (depth) {
			pc = stack[--depth];
			if (set.has(pc))
				continue;
			set.insert(pc);
			int before = pc - 1;
			if (before >= lo) {
				const instruction &in = re.code[before];
				if (in.op == OP_SAVE || in.op == OP_MARK || in.op == OP_CHECK ||
				    (in.op == OP_ASSERT && text.holds(in.a, p)))
					stack[depth++] = before;
			}
			for (int k = re.pred_start[pc]; k < re.pred_start[pc + 1]; k++) {
				int from = re.pred[k];
				if (from >= lo && from < hi && !set.has(from))
					stack[depth++] = from;
			}
		}
	}

	// Marks in `behind` every q from floor up to at where the code lo..hi, entered at q,
	// can be left at `at`.
	void backward(int lo, int hi, int at, int floor)
	{
		memset(behind + (floor - origin), 0, at - floor + 1);
		current.count = next.count = 0;
		close_backwards(current, hi, at, lo, hi);
		for (int p = at;; p--) {
			if (current.has(lo))
				behind[p - origin] = 1;
			if (p == floor)
				break;
			for (int i = 0; i < current.count; i++) {
				int before = current.dense[i] - 1;
				if (before >= lo && text.takes(re, re.code[before], p - 1))
					close_backwards(next, before, p - 1, lo, hi);
			}
			swap();
			if (current.count == 0)
				break;
		}
	}

	// The greatest q in from..to marked both ways, or -1.
	int split(int from, int to)
	{
		for (int q = to; q >= from; q--)
			if (ahead[q - origin] && behind[q - origin])
				return q;
		return -1;
	}

	void clear_groups(const node &n)
	{
		if (!n.has_group)
			return;
		for (int g = n.first_group; g <= n.last_group && static_cast<size_t>(g) < nmatch; g++)
			pmatch[g].rm_so = pmatch[g].rm_eo = -1;
	}

	// The node, whose code begins at its recorded start plus shift, matches i to j; record
	// the groups inside: each part, from left to right, as long as the rest allows.
	void carve(int index, int shift, int i, int j)
	{
		const node &n = re.nodes[index];
		if (!n.has_group)
			return;
		int start = n.start + shift, end = start + n.size;
		switch (n.type) {
		case N_GROUP:
			if (static_cast<size_t>(n.a) < nmatch) {
				pmatch[n.a].rm_so = i;
				pmatch[n.a].rm_eo = j;
			}
			carve(n.child, shift, i, j);
			break;
		case N_CAT: {
			int last = NO_NODE;
			for (int c = n.child; c != NO_NODE; c = re.nodes[c].next)
				if (re.nodes[c].has_group)
					last = c;
			int pos = i;
			for (int c = n.child;; c = re.nodes[c].next) {
				const node &k = re.nodes[c];
				if (k.next == NO_NODE) {
					carve(c, shift, pos, j);
					break;
				}
				int ks = k.start + shift, ke = ks + k.size;
				forward(ks, ke, pos, j);
				backward(ke, end, j, pos);
				int q = split(pos, j);
				if (q < 0)
					return; // cannot happen while i to j is a match of the node
				carve(c, shift, pos, q);
				if (c == last)
					break;
				pos = q;
			}
			break;
		}
		case N_ALT:
			for (int c = n.child; c != NO_NODE; c = re.nodes[c].next) {
				const node &k = re.nodes[c];
				int ks = k.start + shift;
				forward(ks, ks + k.size, i, j);
				if (ahead[j - origin]) {
					carve(c, shift, i, j);
					break;
				}
			}
			break;
		case N_REPEAT:
			repeat(n, start, end, i, j);
			break;
		default:
			break;
		}
	}

	// Iterations are taken as long as the rest allows, from left to right; only the last
	// one's groups are kept, the others being overwritten by it.
	void repeat(const node &n, int start, int end, int i, int j)
	{
		const node &x = re.nodes[n.child];
		int size = x.size, low = n.a, high = n.b;
		// Where iteration t's code begins, and where the code after it begins: copies
		// (MARK, when x has groups, and x), then a loop (SPLIT, MARK, x, LOOP) or optional
		// copies (SPLIT, MARK, x, CHECK).
		int copy = size + x.has_group, tail = start + low * copy;
		auto body = [&](int t) {
			if (t < low)
				return start + t * copy + x.has_group;
			if (high == UNBOUNDED)
				return tail + 2;
			return tail + (t - low) * (size + 3) + 2;
		};
		auto rest = [&](int t) {
			return t >= low && high == UNBOUNDED ? tail : body(t) + size;
		};
		int last = -1, last_from = i, last_to = i, pos = i, rest_done = -1;
		for (int t = 0; pos < j && (high == UNBOUNDED || t < high); t++) {
			forward(body(t), body(t) + size, pos, j);
			if (rest(t) != rest_done) {
				backward(rest(t), end, j, pos);
				rest_done = rest(t);
			}
			int q = split(pos + 1, j);
			// An iteration still owed may have to match the empty text, where an anchor
			// inside it holds only here.
			if (q < 0 && t < low)
				q = split(pos, pos);
			if (q < 0)
				break;
			last = t, last_from = pos, last_to = q;
			pos = q;
		}
		if (last < 0 && high != 0 && low == 0) {
			// A repetition that matched nothing did so with one empty iteration when it can.
			forward(body(0), body(0) + size, i, i);
			if (ahead[i - origin])
				last = 0;
		}
		if (last < low - 1) {
			// The iterations still owed match the empty text at the end.
			last = low - 1;
			last_from = last_to = j;
		}
		clear_groups(x);
		if (last >= 0)
			carve(n.child, body(last) - x.start, last_from, last_to);
	}
};

template <class T> T *take(char *&area, size_t count)
{
	T *p = reinterpret_cast<T *>(area);
	area += (count * sizeof(T) + 7) & ~size_t(7);
	return p;
}

} // namespace

} // namespace ember::regex

using namespace ember::regex;

extern "C" {

int regexec(const regex_t *preg, const char *string, size_t nmatch, regmatch_t *pmatch,
            int eflags)
{
	const compiled &re = *static_cast<const compiled *>(preg->re_program);
	subject text{reinterpret_cast<const byte *>(string), 0, 0, eflags,
	             (re.flags & REG_NEWLINE) != 0};
	if (eflags & REG_STARTEND) {
		text.begin = pmatch[0].rm_so;
		text.end = pmatch[0].rm_eo;
		if (text.begin < 0 || text.end < text.begin)
			return REG_NOMATCH;
	} else {
		text.end = static_cast<int>(strlen(string));
	}
	if (re.flags & REG_NOSUB)
		nmatch = 0;
	if (re.backrefs)
		return backtrack(re, text, nmatch, pmatch);

	int m = re.code_size;
	size_t words = 10 * static_cast<size_t>(m) + 4;
	char *area = static_cast<char *>(calloc(words + 8, sizeof(int)));
	if (!area)
		return REG_ESPACE;
	char *cursor = area;
	machine vm{re, text, {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr, 0, pmatch, nmatch};
	vm.current = state_set{take<int>(cursor, m), take<int>(cursor, m), 0};
	vm.next = state_set{take<int>(cursor, m), take<int>(cursor, m), 0};
	vm.current_start = take<int>(cursor, m);
	vm.next_start = take<int>(cursor, m);
	// A backward closure pushes each state once and each jump into it once.
	vm.stack = take<int>(cursor, 4 * m + 4);

	int so, eo;
	bool subs = nmatch > 1 && re.groups > 0;
	if (!vm.find(so, eo, nmatch == 0)) {
		free(area);
		return REG_NOMATCH;
	}
	if (nmatch > 0) {
		pmatch[0].rm_so = so;
		pmatch[0].rm_eo = eo;
		for (size_t g = 1; g < nmatch; g++)
			pmatch[g].rm_so = pmatch[g].rm_eo = -1;
	}
	if (subs) {
		vm.origin = so;
		vm.ahead = static_cast<byte *>(malloc(2 * static_cast<size_t>(eo - so + 1)));
		if (!vm.ahead) {
			free(area);
			return REG_ESPACE;
		}
		vm.behind = vm.ahead + (eo - so + 1);
		vm.carve(re.root, 0, so, eo);
		free(vm.ahead);
	}
	free(area);
	return 0;
}

}
