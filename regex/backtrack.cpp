// backtrack.cpp: the matcher for patterns with back-references, which no set of states can
// follow. It tries every way through the program, depth first, keeping its choices on a heap
// stack, and keeps the longest match of the leftmost start (of equal ones, the first found).
#include <regex.h>
#include <stdlib.h>
#include <string.h>

#include "regex/program.h"
#include "regex/subject.h"

namespace ember::regex {

namespace {

// A way not yet tried (pc >= 0, at position value) or a slot to restore (pc = -1 - slot).
struct choice {
	int pc, value;
};

byte fold(byte c)
{
	return char_class(c) & CT_UPPER ? c | 0x20 : c;
}

struct explorer {
	const compiled &re;
	const subject &text;
	int *slots;   // group boundaries, then the loops' iteration starts
	int *best;
	choice *stack;
	int depth, capacity;

	bool push(int pc, int value)
	{
		if (depth == capacity) {
			int more = capacity * 2;
			void *grown = realloc(stack, more * sizeof(choice));
			if (!grown)
				return false;
			stack = static_cast<choice *>(grown);
			capacity = more;
		}
		stack[depth++] = choice{pc, value};
		return true;
	}

	bool set_slot(int slot, int value)
	{
		if (!push(-1 - slot, slots[slot]))
			return false;
		slots[slot] = value;
		return true;
	}

	bool same_text(int from, int to, int pos) const
	{
		bool icase = re.flags & REG_ICASE;
		for (int k = 0; k < to - from; k++) {
			byte a = text.s[from + k], b = text.s[pos + k];
			if (a != b && !(icase && fold(a) == fold(b)))
				return false;
		}
		return true;
	}

	// Every way from start; answers the end of the longest match or -1, or -2 when memory
	// ran out.
	int run(int start, bool any)
	{
		int saved = 2 * (re.groups + 1), best_end = -1;
		depth = 0;
		if (!push(0, start))
			return -2;
		while (depth) {
			choice c = stack[--depth];
			if (c.pc < 0) {
				slots[-1 - c.pc] = c.value;
				continue;
			}
			int pc = c.pc, pos = c.value;
			bool again = false; // a LOOP goes back to its head for another iteration
			for (bool alive = true; alive;) {
				const instruction &in = re.code[pc];
				switch (in.op) {
				case OP_BYTE:
				case OP_SET:
					alive = text.takes(re, in, pos);
					pc++, pos++;
					break;
				case OP_SPLIT:
					if (!push(in.b, pos))
						return -2;
					pc = in.a;
					break;
				case OP_JUMP:
					pc = in.a;
					break;
				case OP_ASSERT:
					alive = text.holds(in.a, pos);
					pc++;
					break;
				case OP_SAVE:
					if (!set_slot(in.a, pos))
						return -2;
					pc++;
					break;
				case OP_MARK:
					// A group inside reports the last iteration or nothing.
					for (int g = in.c & 0xffff; in.c && g <= in.c >> 16; g++)
						if (!set_slot(2 * g, -1) || !set_slot(2 * g + 1, -1))
							return -2;
					// The slot keeps the iteration's start and whether one came before.
					if (in.a >= 0 && !set_slot(saved + in.a, 2 * pos + (again || in.b)))
						return -2;
					again = false;
					pc++;
					break;
				case OP_CHECK:
					alive = in.b || pos != slots[saved + in.a] >> 1;
					pc++;
					break;
				case OP_LOOP: {
					// An iteration that took nothing ends the loop, and is allowed only
					// where nothing was repeated before it, as the other matcher does.
					int mark = slots[saved + re.code[in.a + 1].a];
					if (pos != mark >> 1) {
						again = true;
						pc = in.a;
					} else {
						alive = !(mark & 1);
						pc = in.b;
					}
					break;
				}
				case OP_BACKREF: {
					int from = slots[2 * in.a], to = slots[2 * in.a + 1];
					alive = from >= 0 && to >= from && to - from <= text.end - pos &&
					        same_text(from, to, pos);
					if (alive)
						pos += to - from;
					pc++;
					break;
				}
				case OP_MATCH:
					if (pos > best_end) {
						best_end = pos;
						memcpy(best, slots, saved * sizeof(int));
						if (any || pos == text.end)
							return best_end;
					}
					alive = false;
					break;
				}
			}
		}
		return best_end;
	}
};

} // namespace

int backtrack(const compiled &re, const subject &text, size_t nmatch, regmatch_t *pmatch)
{
	int saved = 2 * (re.groups + 1), count = saved + re.loops;
	int *slots = static_cast<int *>(malloc((count + saved) * sizeof(int)));
	choice *stack = static_cast<choice *>(malloc(64 * sizeof(choice)));
	if (!slots || !stack) {
		free(slots);
		free(stack);
		return REG_ESPACE;
	}
	explorer e{re, text, slots, slots + count, stack, 0, 64};
	int result = REG_NOMATCH;
	for (int start = text.begin; start <= text.end; start++) {
		for (int i = 0; i < count; i++)
			slots[i] = -1;
		int end = e.run(start, nmatch == 0);
		if (end == -2) {
			result = REG_ESPACE;
			break;
		}
		if (end >= 0) {
			result = 0;
			for (size_t g = 0; g < nmatch; g++) {
				bool known = g <= static_cast<size_t>(re.groups) && g > 0;
				pmatch[g].rm_so = known ? e.best[2 * g] : -1;
				pmatch[g].rm_eo = known ? e.best[2 * g + 1] : -1;
				if (known && (pmatch[g].rm_so < 0 || pmatch[g].rm_eo < 0))
					pmatch[g].rm_so = pmatch[g].rm_eo = -1;
			}
			if (nmatch > 0) {
				pmatch[0].rm_so = start;
				pmatch[0].rm_eo = end;
			}
			break;
		}
	}
	free(slots);
	free(e.stack);
	return result;
}

} // namespace ember::regex
