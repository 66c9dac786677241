#pragma once
// Fixed tables of the positional evaluation, indexed by square (a8 = 0 ... h1 = 63, rank 8 first).
#include <array>

using SquareTable = std::array<int, 64>;

// Reward for standing near the centre (kings in the endgame).
extern const SquareTable CentralisationTable;
extern const SquareTable KnightCentreTable;
// From White's side; a Black pawn on square s reads entry 63 - s.
extern const SquareTable PawnCentreTable;
// The centre square (d5, e5, d4, e4) a bishop or rook on a square looks at, 0 for none, and the
// step from the square toward it (0 on the target itself).
extern const SquareTable DiagonalCentreTarget;
extern const SquareTable DiagonalCentreStep;
extern const SquareTable OrthogonalCentreTarget;
extern const SquareTable OrthogonalCentreStep;
// Passed-pawn bonus by relative rank 1..8 (index 0 = rank 1).
extern const std::array<int, 8> PassedPawnTable;
inline int PassedPawnBonus(int relativeRank) {
    return PassedPawnTable[relativeRank - 1];
}
