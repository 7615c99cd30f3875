// jump_slots.h: byte offsets of the jmp_buf and sigjmp_buf slots, shared by setjmp.S and
// checked against the C records in jump.cpp.
#ifndef EMBER_SIGNAL_JUMP_SLOTS_H
#define EMBER_SIGNAL_JUMP_SLOTS_H

#define JB_RETURN   0   /* where the setjmp call returns to */
#define JB_R4       4   /* r4 to r11, then the stack pointer, in one block */
#define JB_SP       36
#define JB_SIZE     40
#define SJB_MASK    40
#define SJB_HAS_MASK 48

#endif
