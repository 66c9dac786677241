/*
 * Holds the constant square tables and bonuses the evaluation reads, with the two orthogonal
 * tables generated at compile time instead of typed out. Target and step tables work as pairs:
 * adding the step to a square again and again must land on its target, or the line counts as not
 * reaching it.
 */
#include "engine/eval_tables.h"

// clang-format off
const SquareTable CentralisationTable = {
  0, 0, 1, 1, 1, 1, 0, 0,
  0, 1, 2, 3, 3, 2, 1, 0,
  1, 2, 6, 7, 7, 6, 2, 1,
  1, 3, 7, 9, 9, 7, 3, 1,
  1, 3, 7, 9, 9, 7, 3, 1,
  1, 2, 6, 7, 7, 6, 2, 1,
  0, 1, 2, 3, 3, 2, 1, 0,
  0, 0, 1, 1, 1, 1, 0, 0,
};

// This table reads the same from both sides of the board, so Black's knights need no mirrored
// index.
const SquareTable KnightCentreTable = {
  0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 2, 2, 2, 2, 0, 0,
  0, 2, 0, 0, 0, 0, 2, 0,
  0, 2, 0, 5, 5, 0, 2, 0,
  0, 2, 0, 5, 5, 0, 2, 0,
  0, 2, 0, 0, 0, 0, 2, 0,
  0, 0, 2, 2, 2, 2, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0,
};

// A White pawn going from e2 (52) to e4 (36) moves from -2 to 6. A Black pawn on d5 (27) reads
// entry 36 and also gets 6.
const SquareTable PawnCentreTable = {
  0, 0,  0,  0,  0,  0, 0, 0,
  0, 0,  0,  0,  0,  0, 0, 0,
  0, 0,  0,  0,  0,  0, 0, 0,
  0, 0,  0,  5,  5,  0, 0, 0,
  0, 0,  4,  6,  6,  4, 0, 0,
  0, 0,  3,  4,  4,  3, 0, 0,
  0, 0, -1, -2, -2, -1, 0, 0,
  0, 0,  0,  0,  0,  0, 0, 0,
};

// A bishop on g2 (54) has target 36 and step -9, so only f3 (45) lies between them.
const SquareTable DiagonalCentreTarget = {
  27, 28,  0,  0,  0,  0, 27, 28,
  35, 27, 28,  0,  0, 27, 28, 36,
   0, 35, 27, 28, 27, 28, 36,  0,
   0,  0, 35, 27, 28, 36,  0,  0,
   0,  0, 27, 28, 36, 28,  0,  0,
   0, 27, 35, 36, 35, 36, 28,  0,
  27, 35, 36,  0,  0, 35, 36, 28,
  35, 36,  0,  0,  0,  0, 35, 36,
};

const SquareTable DiagonalCentreStep = {
   9,  9,  0,  0,  0,  0,  7,  7,
   9,  9,  9,  0,  0,  7,  7,  7,
   0,  9,  9,  9,  7,  7,  7,  0,
   0,  0,  9,  0,  0,  7,  0,  0,
   0,  0, -7,  0,  0, -9,  0,  0,
   0, -7, -7, -7, -9, -9, -9,  0,
  -7, -7, -7,  0,  0, -9, -9, -9,
  -7, -7,  0,  0,  0,  0, -9, -9,
};
// clang-format on

namespace {
// Rooks look along the d and e files and along ranks 5 and 4 toward the four centre squares.
struct Orthogonal {
    SquareTable target{};
    SquareTable step{};
};
// On d8 (3) the target is 27 with step 8, on a5 (24) it is 27 with step 1, and on h4 (39) it is 36
// with step -1. The file and row cases do not overlap, since the first one leaves rows 3 and 4
// alone.
constexpr Orthogonal MakeOrthogonal() {
    Orthogonal t;
    for (int sq = 0; sq < 64; ++sq) {
        const int row = sq / 8;   // 0 = rank 8
        const int file = sq % 8;  // 0 = file a
        if (file == 3 || file == 4) {
            if (row < 3)
                t.target[sq] = 24 + file, t.step[sq] = 8;
            else if (row > 4)
                t.target[sq] = 32 + file, t.step[sq] = -8;
        }
        if (row == 3 || row == 4) {
            if (file < 3)
                t.target[sq] = row * 8 + 3, t.step[sq] = 1;
            else if (file > 4)
                t.target[sq] = row * 8 + 4, t.step[sq] = -1;
            else
                t.target[sq] = sq, t.step[sq] = 0;
        }
    }
    return t;
}
constexpr Orthogonal kOrthogonal = MakeOrthogonal();
}  // namespace

const SquareTable OrthogonalCentreTarget = kOrthogonal.target;
const SquareTable OrthogonalCentreStep = kOrthogonal.step;
// A pawn cannot stand on relative ranks 1 and 8, so both ends hold 0.
const std::array<int, 8> PassedPawnTable = {0, 12, 13, 17, 25, 41, 73, 0};
