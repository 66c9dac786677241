#pragma once
// Square sets (bit n = square n) that let the evaluation answer its line, file and neighbour
// questions with a mask and the board's occupancy instead of walking squares one at a time. Each
// set is built from the same walk the plain reading of the term describes.
#include <cstdint>

struct EvalMasks {
    // Squares a knight on the square covers.
    uint64_t knight[64];
    // The squares a bishop- or rook-like walk from the square passes before its centre target, and
    // whether the walk reaches the target at all.
    uint64_t diagonalPath[64];
    uint64_t orthogonalPath[64];
    bool diagonalReaches[64];
    bool orthogonalReaches[64];
    // By colour and pawn square: files next to the pawn's at relative ranks 2 up to its own (its
    // possible supporters), and at relative ranks above it up to 7 (pawns that stop it passing).
    uint64_t supporters[2][64];
    uint64_t stoppers[2][64];
    // The two squares diagonally behind the pawn, toward its own back rank.
    uint64_t backers[2][64];
    // The pawn's file in front of it (up to the last rank) and behind it (down to the first).
    uint64_t fileAhead[2][64];
    uint64_t fileBehind[2][64];
    // Empty squares along each diagonal ray when nothing blocks it.
    uint8_t diagonalLength[64][4];
    // By colour: the d- and e-file squares at relative ranks 3 and 4, where a piece in front of a
    // pawn blocks the centre.
    uint64_t centreBlock[2];
    // Files 1..8: that file and its neighbours (index 0 and 9 unused).
    uint64_t nearFiles[10];
};

const EvalMasks& GetEvalMasks();
