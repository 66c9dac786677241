#pragma once
// The functions that make and unmake moves by the million are compiled twice on x86-64: once for
// any x86-64 processor and once for those with the bit-manipulation instructions of the x86-64-v3
// level (BMI1/2, LZCNT: a set's lowest square in one instruction, with no test for an empty set),
// chosen when the program loads. Elsewhere the attribute is empty, and so it is under clang, whose
// version 14 leaves calls from other files to the plain symbol that it never defines.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__ELF__)
#define KORV_HOT_PATH __attribute__((target_clones("default", "arch=x86-64-v3")))
#else
#define KORV_HOT_PATH
#endif
