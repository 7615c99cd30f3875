// program.h: the parsed tree and the compiled program of a regular expression, shared by the
// stages (parse, compile, run).
#ifndef EMBER_REGEX_PROGRAM_H
#define EMBER_REGEX_PROGRAM_H

#include <stddef.h>
#include <stdint.h>

namespace ember::regex {

using byte = unsigned char;

// A set of bytes, one bit each.
struct byte_set {
	uint32_t bits[8];
	bool has(byte c) const { return bits[c >> 5] >> (c & 31) & 1; }
	void add(byte c) { bits[c >> 5] |= 1u << (c & 31); }
};

// Zero-width tests.
enum : uint8_t {
	AT_LINE_START, AT_LINE_END, AT_TEXT_START, AT_TEXT_END,
	AT_WORD_EDGE, AT_NOT_WORD_EDGE, AT_WORD_START, AT_WORD_END,
};

enum node_type : uint8_t {
	N_EMPTY, N_BYTE, N_SET, N_ASSERT, N_BACKREF, N_GROUP, N_CAT, N_ALT, N_REPEAT,
};

constexpr int NO_NODE = -1;
constexpr int UNBOUNDED = -1;

// A tree node. Children of N_CAT and N_ALT are a list through `next`; N_GROUP and N_REPEAT
// have one child. `start` and `size` place the node's code in the program: the code of a node
// is entered at its first instruction and always left at the one just behind it.
struct node {
	node_type type;
	bool has_group;        // a group lies in this subtree
	int a, b;              // byte, set, test, group or back-reference number; repeat bounds
	int child, next;
	int first_group, last_group; // the groups inside, when has_group
	int start, size;
	int depth;             // height of the subtree, bounded by the parser
};

enum opcode : uint8_t {
	OP_BYTE,    // take the byte a
	OP_SET,     // take a byte of set a
	OP_SPLIT,   // go on at a and at b (a preferred)
	OP_JUMP,    // go on at a
	OP_ASSERT,  // go on when test a holds here
	OP_SAVE,    // record the position in slot a
	OP_MARK,    // an iteration starts: forget the groups c names, record the position in
	            // slot a (if any); b: copies precede the loop
	OP_LOOP,    // back to the loop's head a, or on to b after an empty first iteration
	OP_CHECK,   // an optional copy ends: may it have been empty (b) since slot a's mark?
	OP_BACKREF, // take the text group a matched
	OP_MATCH,
};

struct instruction {
	opcode op;
	int a, b;
	int c; // of OP_MARK: the groups inside, first | last << 16, or 0
};

struct compiled {
	int flags;          // regcomp's flags
	int groups;         // re_nsub
	bool backrefs;      // the program needs the backtracking matcher
	int root;
	node *nodes;
	int node_count;
	byte_set *sets;
	int set_count;
	instruction *code;
	int code_size;
	int loops;          // loop slots of the backtracking matcher
	// Every match begins with a byte of `first` (when `skip`): the search passes over others.
	bool skip;
	byte_set first;
	// Jump predecessors of each instruction (for walking the program backwards): those of
	// instruction i are pred[pred_start[i]] up to pred[pred_start[i + 1]].
	int *pred_start;
	int *pred;
};

// The parser's limits: how deep groups and repetitions may nest, and the program's size.
constexpr int MAX_DEPTH = 200;
constexpr int MAX_CODE = 1 << 16;

int parse(compiled &re, const char *pattern);
int compile(compiled &re);
void release(compiled &re);

} // namespace ember::regex

#endif
