// parse.cpp: reads a basic or extended regular expression into a tree of nodes.
#include <regex.h>
#include <stdlib.h>
#include <string.h>

#include "ctype/char_class.h"
#include "regex/program.h"

namespace ember::regex {

namespace {

// A POSIX class name, at most six letters plus the terminating NUL, with the character-table bits
// whose union makes the class; for digit and blank the bits are 0 and add_class decides by value.
struct class_name {
	char name[7];
	unsigned char bits;
};

// Classes named by their table bits; blank, and the digits, are decided by value.
constexpr class_name class_names[] = {
	{"alpha", CT_UPPER | CT_LOWER}, {"upper", CT_UPPER}, {"lower", CT_LOWER},
	{"digit", 0}, {"xdigit", CT_XDIGIT}, {"alnum", CT_UPPER | CT_LOWER | CT_DIGIT},
	{"punct", CT_PUNCT}, {"space", CT_SPACE}, {"blank", 0}, {"cntrl", CT_CNTRL},
	{"print", CT_PRINT}, {"graph", CT_UPPER | CT_LOWER | CT_DIGIT | CT_PUNCT},
};

// The partner of c in the other case, or c.
byte other_case(byte c)
{
	// An upper-case byte gets bit 0x20 set, so 'A' (0x41) becomes 'a' (0x61); every other byte
	// goes through upper_case.
	if (char_class(c) & CT_UPPER)
		return c | 0x20;
	return upper_case(c);
}

// Reads the pattern by recursive descent (alternation, sequence, quantified atom, group), moving p
// forward and appending nodes and sets to re; error holds the first failure and callers check it.
// capacity and set_capacity are the allocated lengths of re.nodes and re.sets.
struct parser {
	compiled &re;
	const byte *p;
	bool extended, icase, newline;
	int error;
	int capacity, set_capacity;
	uint32_t closed; // groups 1 to 31 whose end has been read

	// Grows the node array by doubling from 32; realloc may move it, so a node reference taken
	// before a call must not be used after it. On failure sets REG_ESPACE and returns NO_NODE.
	int add_node(node_type type, int a = 0, int b = 0)
	{
		if (re.node_count == capacity) {
			int more = capacity ? capacity * 2 : 32;
			void *grown = realloc(re.nodes, more * sizeof(node));
			if (!grown) {
				error = REG_ESPACE;
				return NO_NODE;
			}
			re.nodes = static_cast<node *>(grown);
			capacity = more;
		}
		node &n = re.nodes[re.node_count];
		// A fresh node is a leaf: no children, no groups (last_group -1), height 1.
		n = node{type, false, a, b, NO_NODE, NO_NODE, 0, -1, 0, 0, 1};
		return re.node_count++;
	}

	// Stores the set and returns an N_SET node whose a is the set's index.
	int add_set(const byte_set &s)
	{
		if (re.set_count == set_capacity) {
			int more = set_capacity ? set_capacity * 2 : 8;
			void *grown = realloc(re.sets, more * sizeof(byte_set));
			if (!grown) {
				error = REG_ESPACE;
				return NO_NODE;
			}
			re.sets = static_cast<byte_set *>(grown);
			set_capacity = more;
		}
		re.sets[re.set_count] = s;
		return add_node(N_SET, re.set_count++);
	}

	int literal(byte c)
	{
		// Under REG_ICASE a byte with a partner in the other case becomes a two-byte set, e.g. 'a'
		// becomes {'a', 'A'}.
		if (icase && other_case(c) != c) {
			byte_set s{};
			s.add(c);
			s.add(other_case(c));
			return add_set(s);
		}
		return add_node(N_BYTE, c);
	}

	// Takes the groups and the height of a node from its children.
	int finish(int index)
	{
		// Height is one more than the tallest child. The group range runs from the first child's
		// first group to the last child's last group; it is contiguous because groups are numbered
		// as their openings are read. A group's own number, lower than all inside, starts its
		// range: in (a(b)) the outer group gets 1..2.
		node &n = re.nodes[index];
		for (int c = n.child; c != NO_NODE; c = re.nodes[c].next) {
			const node &k = re.nodes[c];
			if (k.depth + 1 > n.depth)
				n.depth = k.depth + 1;
			if (k.has_group) {
				if (!n.has_group)
					n.first_group = k.first_group;
				n.has_group = true;
				n.last_group = k.last_group;
			}
			if (n.type == N_GROUP || n.type == N_REPEAT)
				break;
		}
		if (n.type == N_GROUP) {
			if (!n.has_group)
				n.last_group = n.a;
			n.has_group = true;
			n.first_group = n.a;
		}
		// Trees taller than 4 * MAX_DEPTH (800) are refused as out of space.
		if (n.depth > 4 * MAX_DEPTH)
			error = REG_ESPACE;
		return index;
	}

	// Only an exact, full-length name matches, so "alph" is unknown and sets REG_ECTYPE.
	void add_class(byte_set &s, const byte *name, size_t length)
	{
		for (const class_name &k : class_names) {
			if (strlen(k.name) != length || memcmp(k.name, name, length) != 0)
				continue;
			for (int c = 0; c < 256; c++) {
				bool in;
				// digit and blank are the only names beginning with 'd' and 'b'.
				if (k.name[0] == 'd')
					in = c >= '0' && c <= '9';
				else if (k.name[0] == 'b')
					in = c == ' ' || c == '\t';
				else
					in = char_class(c) & k.bits;
				if (in)
					s.add(c);
			}
			return;
		}
		error = REG_ECTYPE;
	}

	// A bracket expression; p is just behind the '['.
	int bracket()
	{
		byte_set s{};
		bool negated = *p == '^';
		if (negated)
			p++;
		// A ']' first in the list, after any '^', is a member and does not close it: "[]a]" holds
		// ']' and 'a'.
		for (bool first = true;; first = false) {
			byte c = *p;
			if (c == 0)
				return error = REG_EBRACK, NO_NODE;
			if (c == ']' && !first) {
				p++;
				break;
			}
			int low;
			// [:name:], [=c=] and [.c.] are read up to the matching ":]", "=]" or ".]".
			if (c == '[' && (p[1] == ':' || p[1] == '=' || p[1] == '.')) {
				byte kind = p[1];
				const byte *name = p + 2, *end = name;
				while (*end && !(end[0] == kind && end[1] == ']'))
					end++;
				if (*end == 0)
					return error = REG_EBRACK, NO_NODE;
				p = end + 2;
				if (kind == ':') {
					add_class(s, name, end - name);
					if (error)
						return NO_NODE;
					// A class cannot start a range: "[[:digit:]-z]" is REG_ERANGE, while a '-'
					// just before ']' is a member.
					if (*p == '-' && p[1] != ']')
						return error = REG_ERANGE, NO_NODE;
					continue;
				}
				// Single bytes only: the locale has no multi-byte collating elements.
				if (end - name != 1)
					return error = REG_ECOLLATE, NO_NODE;
				low = name[0];
				// An equivalence class adds its byte alone and cannot start a range; a collating
				// symbol falls through as a range's low end.
				if (kind == '=') {
					s.add(low);
					continue;
				}
			} else {
				low = c;
				p++;
			}
			int high = low;
			// A '-' followed by ']' is no range; it is read as a member on the next pass.
			if (*p == '-' && p[1] != ']' && p[1] != 0) {
				p++;
				if (p[0] == '[' && p[1] == '.') {
					const byte *name = p + 2, *end = name;
					while (*end && !(end[0] == '.' && end[1] == ']'))
						end++;
					if (*end == 0)
						return error = REG_EBRACK, NO_NODE;
					if (end - name != 1)
						return error = REG_ECOLLATE, NO_NODE;
					high = name[0];
					p = end + 2;
				} else if (p[0] == '[' && (p[1] == '=' || p[1] == ':')) {
					return error = REG_ERANGE, NO_NODE;
				} else {
					high = *p++;
				}
				// "[c-a]" is refused; "[a-c]" adds bytes 0x61 to 0x63.
				if (high < low)
					return error = REG_ERANGE, NO_NODE;
			}
			for (int b = low; b <= high; b++)
				s.add(b);
		}
		// Case is folded before negation, so "[^a]" under REG_ICASE excludes both 'a' and 'A'.
		if (icase)
			for (int c = 0; c < 256; c++)
				if (s.has(c))
					s.add(other_case(c));
		if (negated) {
			for (uint32_t &w : s.bits)
				w = ~w;
			// With REG_NEWLINE a negated list never takes a newline, just as '.' does not.
			if (newline)
				s.bits['\n' >> 5] &= ~(1u << ('\n' & 31));
		}
		return add_set(s);
	}

	// \w takes letters, digits and '_', \s the bytes of the space class; negated flips the choice
	// for each of the 256 bytes.
	int word_set(bool negated, bool space)
	{
		byte_set s{};
		for (int c = 0; c < 256; c++) {
			bool in = space ? char_class(c) & CT_SPACE
			                : (char_class(c) & (CT_UPPER | CT_LOWER | CT_DIGIT)) || c == '_';
			if (in != negated)
				s.add(c);
		}
		return add_set(s);
	}

	// Is the parser at a '|' (or "\|" in basic syntax)?
	bool at_bar() const
	{
		return extended ? *p == '|' : p[0] == '\\' && p[1] == '|';
	}

	bool at_close() const
	{
		return extended ? *p == ')' : p[0] == '\\' && p[1] == ')';
	}

	// Reads "m", "m,", "m,n" (and ",n" in extended syntax) and the closing brace.
	bool interval(int &low, int &high)
	{
		// Digits accumulate but stop growing at RE_DUP_MAX + 1, so a long count cannot overflow
		// and still fails the bound check below.
		auto number = [&](int &v) {
			if (*p < '0' || *p > '9')
				return false;
			v = 0;
			while (*p >= '0' && *p <= '9') {
				v = v * 10 + (*p++ - '0');
				if (v > RE_DUP_MAX)
					v = RE_DUP_MAX + 1;
			}
			return true;
		};
		// "3}" gives 3..3, "2,}" gives 2..UNBOUNDED, ",}" gives 0..UNBOUNDED; neither a number nor
		// a comma is REG_BADBR.
		bool has_low = number(low);
		if (!has_low)
			low = 0;
		high = low;
		if (*p == ',') {
			p++;
			if (!number(high))
				high = UNBOUNDED;
		} else if (!has_low) {
			error = REG_BADBR;
			return false;
		}
		// A missing close is REG_EBRACE when the pattern ends there, REG_BADBR when something else
		// stands there.
		if (extended ? *p != '}' : !(p[0] == '\\' && p[1] == '}')) {
			error = *p == 0 || (!extended && *p == '\\' && p[1] == 0) ? REG_EBRACE : REG_BADBR;
			return false;
		}
		p += extended ? 1 : 2;
		if (low > RE_DUP_MAX || high > RE_DUP_MAX || (high != UNBOUNDED && high < low)) {
			error = REG_BADBR;
			return false;
		}
		return true;
	}

	// Reads the repetition operators behind an atom.
	int quantified(int atom)
	{
		// Stacked operators are read one after another, each wrapping or merging into what came
		// before.
		for (;;) {
			int low, high;
			byte c = *p;
			if (c == '*') {
				p++, low = 0, high = UNBOUNDED;
			} else if (extended && (c == '+' || c == '?')) {
				p++, low = c == '+', high = c == '+' ? UNBOUNDED : 1;
			} else if (!extended && c == '\\' && (p[1] == '+' || p[1] == '?')) {
				low = p[1] == '+', high = p[1] == '+' ? UNBOUNDED : 1;
				p += 2;
			} else if (extended && c == '{' && ((p[1] >= '0' && p[1] <= '9') || p[1] == ',')) {
				p++;
				if (!interval(low, high))
					return NO_NODE;
			} else if (!extended && c == '\\' && p[1] == '{') {
				p += 2;
				if (!interval(low, high))
					return NO_NODE;
			} else {
				return atom;
			}
			// a must not be used once add_node below has run, since the nodes may move.
			node &a = re.nodes[atom];
			// x** and the like are one repetition: it keeps the tree flat.
			if (a.type == N_REPEAT && a.a <= 1 && low <= 1 && a.b != 0 && high != 0 &&
			    (a.b == 1 || a.b == UNBOUNDED) && (high == 1 || high == UNBOUNDED)) {
				// In (x+)? the inner 1..UNBOUNDED and outer 0..1 give 0..UNBOUNDED, that is x*;
				// the upper bound stays 1 only when both are 1.
				a.a = a.a * low;
				a.b = a.b == UNBOUNDED || high == UNBOUNDED ? UNBOUNDED : 1;
				continue;
			}
			// Otherwise the atom becomes the only child of a new repetition; finish raises the
			// height and may fail on the limit.
			int r = add_node(N_REPEAT, low, high);
			if (r == NO_NODE)
				return NO_NODE;
			re.nodes[r].child = atom;
			atom = finish(r);
			if (error)
				return NO_NODE;
		}
	}

	// An escaped character outside brackets; p is just behind the backslash.
	int escape()
	{
		byte c = *p++;
		switch (c) {
		case 0:
			// Stepping back leaves p on the NUL, so the pattern's end is not passed.
			p--;
			return error = REG_EESCAPE, NO_NODE;
		case 'w': return word_set(false, false);
		case 'W': return word_set(true, false);
		case 's': return word_set(false, true);
		case 'S': return word_set(true, true);
		case 'b': return add_node(N_ASSERT, AT_WORD_EDGE);
		case 'B': return add_node(N_ASSERT, AT_NOT_WORD_EDGE);
		case '<': return add_node(N_ASSERT, AT_WORD_START);
		case '>': return add_node(N_ASSERT, AT_WORD_END);
		case '`': return add_node(N_ASSERT, AT_TEXT_START);
		case '\'': return add_node(N_ASSERT, AT_TEXT_END);
		}
		// \1 to \9 need a group whose close has been read, so "\(a\1\)" is REG_ESUBREG; any
		// back-reference switches matching to the backtracking matcher.
		if (c >= '1' && c <= '9') {
			int n = c - '0';
			if (!(closed >> n & 1))
				return error = REG_ESUBREG, NO_NODE;
			re.backrefs = true;
			return add_node(N_BACKREF, n);
		}
		// Any other escaped byte stands for itself: "\." takes '.'.
		return literal(c);
	}

	int alternation(int depth);

	// A run of atoms up to '|', a group's end or the pattern's end.
	int sequence(int depth)
	{
		// The N_CAT node is made first; atoms are linked as its children through next as they are
		// read.
		int list = add_node(N_CAT), last = NO_NODE;
		bool start_anchor = false; // the sequence so far is a leading '^'
		for (;;) {
			if (list == NO_NODE || error)
				return NO_NODE;
			byte c = *p;
			if (c == 0 || at_bar() || (at_close() && depth > 0))
				break;
			// Nothing read yet, or only a leading '^': a repetition sign here has nothing to
			// repeat.
			bool at_start = last == NO_NODE || start_anchor;
			int atom;
			start_anchor = false;
			if (extended && c == '(') {
				p++;
				atom = group(depth);
			} else if (!extended && c == '\\' && p[1] == '(') {
				p += 2;
				atom = group(depth);
			} else if (!extended && c == '\\' && p[1] == ')') {
				return error = REG_EPAREN, NO_NODE;
			} else if (!extended && c == '\\' && p[1] == '{' && at_start) {
				return error = REG_BADRPT, NO_NODE;
			} else if (c == '^' && (extended || last == NO_NODE)) {
				p++;
				atom = add_node(N_ASSERT, AT_LINE_START);
				start_anchor = last == NO_NODE;
			} else if (c == '$' && (extended || p[1] == 0 ||
			                        (p[1] == '\\' && (p[2] == ')' || p[2] == '|')))) {
				p++;
				atom = add_node(N_ASSERT, AT_LINE_END);
			} else if (c == '.') {
				p++;
				byte_set s;
				memset(&s, 0xff, sizeof s);
				// With REG_NEWLINE '.' takes every byte but newline.
				if (newline)
					s.bits['\n' >> 5] &= ~(1u << ('\n' & 31));
				atom = add_set(s);
			} else if (c == '[') {
				p++;
				atom = bracket();
			} else if (c == '\\' && !(at_start && (p[1] == '+' || p[1] == '?'))) {
				p++;
				atom = escape();
			} else {
				// Repetition signs with nothing to repeat stand for themselves.
				p += c == '\\' ? 2 : 1;
				atom = literal(c == '\\' ? p[-1] : c);
			}
			if (atom == NO_NODE || error)
				return NO_NODE;
			// A leading '^' takes no repetition, so a '*' right after it is read as a literal atom
			// on the next pass.
			if (!start_anchor) {
				atom = quantified(atom);
				if (atom == NO_NODE)
					return NO_NODE;
			}
			if (last == NO_NODE)
				re.nodes[list].child = atom;
			else
				re.nodes[last].next = atom;
			last = atom;
		}
		// An empty sequence, as in "a|" or "()", turns the node into N_EMPTY; a single atom is
		// returned by itself in place of the N_CAT.
		if (last == NO_NODE)
			re.nodes[list].type = N_EMPTY;
		else if (re.nodes[last].next == NO_NODE && re.nodes[list].child == last)
			return last; // a sequence of one is that one
		return finish(list);
	}

	int group(int depth)
	{
		if (depth + 1 > MAX_DEPTH)
			return error = REG_ESPACE, NO_NODE;
		// The number is taken before the inside is parsed, so outer groups get lower numbers.
		int number = ++re.groups;
		int g = add_node(N_GROUP, number);
		if (g == NO_NODE)
			return NO_NODE;
		int inner = alternation(depth + 1);
		if (inner == NO_NODE)
			return NO_NODE;
		if (!at_close())
			return error = REG_EPAREN, NO_NODE;
		p += extended ? 1 : 2;
		// Only groups 1 to 31 fit the mask; setting the bit only after the close keeps \n inside
		// group n refused.
		if (number < 32)
			closed |= 1u << number;
		re.nodes[g].child = inner;
		return finish(g);
	}
};

int parser::alternation(int depth)
{
	int first = sequence(depth);
	// A lone sequence is returned without an N_ALT.
	if (first == NO_NODE || !at_bar())
		return first;
	int alt = add_node(N_ALT);
	if (alt == NO_NODE)
		return NO_NODE;
	re.nodes[alt].child = first;
	int last = first;
	while (at_bar()) {
		p += extended ? 1 : 2;
		int next = sequence(depth);
		if (next == NO_NODE)
			return NO_NODE;
		re.nodes[last].next = next;
		last = next;
	}
	return finish(alt);
}

} // namespace

int parse(compiled &re, const char *pattern)
{
	// Error, both capacities and closed start at 0, matching the empty arrays of the zeroed
	// compiled that regcomp passes.
	parser ps{re, reinterpret_cast<const byte *>(pattern), (re.flags & REG_EXTENDED) != 0,
	          (re.flags & REG_ICASE) != 0, (re.flags & REG_NEWLINE) != 0, 0, 0, 0, 0};
	int root = ps.alternation(0);
	// On error the partial tree stays in re for the caller to release.
	if (ps.error)
		return ps.error;
	if (*ps.p != 0) // only an unmatched "\)" of basic syntax stops the parse early
		return REG_EPAREN;
	re.root = root;
	return 0;
}

} // namespace ember::regex
