#pragma once
// Fixed board geometry: knight and king targets, sliding rays and pawn directions per square.
// The order of every list is part of the engine's contract: the move generator walks them as
// they stand, and the opening books index the generator's output.
#include <cstdint>

#include "engine/primitives.h"

// Ends a target list or a ray that has fewer than its full number of entries.
constexpr uint8_t kEndOfList = 255;

// Back rank from file a to file h.
inline constexpr int kBackRank[8] = {ROOK, KNIGHT, BISHOP, QUEEN, KING, BISHOP, KNIGHT, ROOK};

// Pawn direction in rows: Black moves towards row 8, White towards row 1.
constexpr int PawnDirection(int colour) { return colour == WHITE ? -1 : 1; }
constexpr int PawnStep(int colour) { return 8 * PawnDirection(colour); }

// Ray directions: diagonals 0 up-right, 1 up-left, 2 down-right, 3 down-left; orthogonals
// 0 up, 1 down, 2 right, 3 left.
inline constexpr int kDiagonalStep[4] = {-7, -9, 9, 7};
inline constexpr int kOrthogonalStep[4] = {-8, 8, 1, -1};
constexpr int ReverseDiagonal(int direction) { return 3 - direction; }
constexpr int ReverseOrthogonal(int direction) { return direction ^ 1; }

struct GeometryTables {
    uint8_t knight[64][9];
    uint8_t king[64][9];
    uint8_t diagonal[64][4][8];
    uint8_t orthogonal[64][4][8];
};

namespace geometry_detail {
// A step as (file, row) deltas, so that nothing wraps across the board's edge.
constexpr bool StepOnBoard(int square, int df, int dr, int& out) {
    int file = square & 7, row = square >> 3;
    if (file + df < 0 || file + df > 7 || row + dr < 0 || row + dr > 7) return false;
    out = square + df + 8 * dr;
    return true;
}

constexpr void FillTargets(uint8_t (&list)[9], int square, const int (&df)[8], const int (&dr)[8]) {
    int n = 0;
    for (int i = 0; i < 8; ++i) {
        int to = 0;
        if (StepOnBoard(square, df[i], dr[i], to)) list[n++] = static_cast<uint8_t>(to);
    }
    while (n < 9) list[n++] = kEndOfList;
}

constexpr void FillRay(uint8_t (&ray)[8], int square, int df, int dr) {
    int n = 0, at = square, to = 0;
    while (StepOnBoard(at, df, dr, to)) {
        ray[n++] = static_cast<uint8_t>(to);
        at = to;
    }
    while (n < 8) ray[n++] = kEndOfList;
}

constexpr GeometryTables BuildGeometry() {
    GeometryTables t{};
    // Knight offsets -15, +15, -17, +17, -6, +6, +10, -10 as file and row deltas.
    constexpr int knightDf[8] = {1, -1, -1, 1, 2, -2, 2, -2};
    constexpr int knightDr[8] = {-2, 2, -2, 2, -1, 1, 1, -1};
    // King offsets -7, -9, +9, +7, -8, +8, +1, -1.
    constexpr int kingDf[8] = {1, -1, 1, -1, 0, 0, 1, -1};
    constexpr int kingDr[8] = {-1, -1, 1, 1, -1, 1, 0, 0};
    constexpr int diagDf[4] = {1, -1, 1, -1};
    constexpr int diagDr[4] = {-1, -1, 1, 1};
    constexpr int orthDf[4] = {0, 0, 1, -1};
    constexpr int orthDr[4] = {-1, 1, 0, 0};
    for (int s = 0; s < 64; ++s) {
        FillTargets(t.knight[s], s, knightDf, knightDr);
        FillTargets(t.king[s], s, kingDf, kingDr);
        for (int d = 0; d < 4; ++d) {
            FillRay(t.diagonal[s][d], s, diagDf[d], diagDr[d]);
            FillRay(t.orthogonal[s][d], s, orthDf[d], orthDr[d]);
        }
    }
    return t;
}
}  // namespace geometry_detail

inline constexpr GeometryTables kGeometry = geometry_detail::BuildGeometry();

constexpr const uint8_t* KnightTargetList(int square) { return kGeometry.knight[square]; }
constexpr const uint8_t* KingTargetList(int square) { return kGeometry.king[square]; }
constexpr const uint8_t* DiagonalRay(int square, int direction) { return kGeometry.diagonal[square][direction]; }
constexpr const uint8_t* OrthogonalRay(int square, int direction) {
    return kGeometry.orthogonal[square][direction];
}
