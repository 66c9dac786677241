#pragma once
// Fixed board geometry: knight and king targets, sliding rays and pawn directions per square.
// The order of every list is part of the engine's contract: the move generator walks them as
// they stand, and the opening books index the generator's output.
#include <cstdint>

#include "engine/primitives.h"

// Ends a target list or a ray that has fewer than its full number of entries.
constexpr uint8_t kEndOfList = 255;
// Pads a fixed-length target list: a square number past the board that names a scratch entry.
constexpr uint8_t kPadSquare = 64;

// Back rank from file a to file h.
inline constexpr int kBackRank[8] = {ROOK, KNIGHT, BISHOP, QUEEN, KING, BISHOP, KNIGHT, ROOK};

// Pawn direction in rows: Black moves towards row 8, White towards row 1.
constexpr int PawnDirection(int colour) {
    return colour == WHITE ? -1 : 1;
}
constexpr int PawnStep(int colour) {
    return 8 * PawnDirection(colour);
}

// Ray directions: diagonals 0 up-right, 1 up-left, 2 down-right, 3 down-left; orthogonals
// 0 up, 1 down, 2 right, 3 left.
inline constexpr int kDiagonalStep[4] = {-7, -9, 9, 7};
inline constexpr int kOrthogonalStep[4] = {-8, 8, 1, -1};
constexpr int ReverseDiagonal(int direction) {
    return 3 - direction;
}
constexpr int ReverseOrthogonal(int direction) {
    return direction ^ 1;
}

struct GeometryTables {
    uint8_t knight[64][9];
    uint8_t king[64][9];
    // The same targets as sets of squares.
    uint64_t knightSet[64];
    uint64_t kingSet[64];
    uint8_t diagonal[64][4][8];
    uint8_t orthogonal[64][4][8];
    // The same rays as sets of squares, for finding the nearest occupied square at once.
    uint64_t diagonalMask[64][4];
    uint64_t orthogonalMask[64][4];
    // All four rays of a kind together.
    uint64_t diagonalLines[64];
    uint64_t orthogonalLines[64];
    // Pawn attacks per colour: towards file - 1, then file + 1, ended by kEndOfList.
    uint8_t pawnAttacks[2][64][3];
    // What a pawn, knight or king covers, by piece type and colour; an empty list for the others.
    uint8_t leaper[8][2][64][9];
    // The same padded to a fixed length (two for pawns, eight for the others) with kPadSquare,
    // so that the attack bookkeeping runs loops of fixed length.
    uint8_t paddedLeaper[8][2][64][8];
    // Each square's bit, and none for the values past the board (the none square among them):
    // a load where a variable shift would tie up the count register.
    uint64_t bit[256];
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
    for (int s = 0; s < 64; ++s) t.bit[s] = uint64_t{1} << s;
    for (int s = 0; s < 64; ++s) {
        for (int colour = 0; colour < 2; ++colour) {
            const int dr = colour == WHITE ? -1 : 1;
            int n = 0, to = 0;
            if (StepOnBoard(s, -1, dr, to)) t.pawnAttacks[colour][s][n++] = static_cast<uint8_t>(to);
            if (StepOnBoard(s, 1, dr, to)) t.pawnAttacks[colour][s][n++] = static_cast<uint8_t>(to);
            while (n < 3) t.pawnAttacks[colour][s][n++] = kEndOfList;
        }
        FillTargets(t.knight[s], s, knightDf, knightDr);
        FillTargets(t.king[s], s, kingDf, kingDr);
        for (int i = 0; i < 8; ++i) {
            if (t.knight[s][i] != kEndOfList) t.knightSet[s] |= uint64_t{1} << t.knight[s][i];
            if (t.king[s][i] != kEndOfList) t.kingSet[s] |= uint64_t{1} << t.king[s][i];
        }
        for (int type = 0; type < 8; ++type)
            for (int colour = 0; colour < 2; ++colour)
                for (int i = 0; i < 9; ++i) {
                    uint8_t entry = kEndOfList;
                    if (type == 1 && i < 3) entry = t.pawnAttacks[colour][s][i];
                    if (type == 2) entry = t.knight[s][i];
                    if (type == 6) entry = t.king[s][i];
                    t.leaper[type][colour][s][i] = entry;
                    if (i < 8) t.paddedLeaper[type][colour][s][i] = entry == kEndOfList ? kPadSquare : entry;
                }
        for (int d = 0; d < 4; ++d) {
            FillRay(t.diagonal[s][d], s, diagDf[d], diagDr[d]);
            FillRay(t.orthogonal[s][d], s, orthDf[d], orthDr[d]);
            for (int i = 0; i < 8; ++i) {
                if (t.diagonal[s][d][i] != kEndOfList)
                    t.diagonalMask[s][d] |= uint64_t{1} << t.diagonal[s][d][i];
                if (t.orthogonal[s][d][i] != kEndOfList)
                    t.orthogonalMask[s][d] |= uint64_t{1} << t.orthogonal[s][d][i];
            }
            t.diagonalLines[s] |= t.diagonalMask[s][d];
            t.orthogonalLines[s] |= t.orthogonalMask[s][d];
        }
    }
    return t;
}
}  // namespace geometry_detail

inline constexpr GeometryTables kGeometry = geometry_detail::BuildGeometry();

constexpr const uint8_t* KnightTargetList(int square) {
    return kGeometry.knight[square];
}
constexpr const uint8_t* KingTargetList(int square) {
    return kGeometry.king[square];
}
constexpr uint64_t KnightTargetSet(int square) {
    return kGeometry.knightSet[square];
}
constexpr uint64_t KingTargetSet(int square) {
    return kGeometry.kingSet[square];
}
constexpr const uint8_t* PawnAttackList(int colour, int square) {
    return kGeometry.pawnAttacks[colour][square];
}
constexpr const uint8_t* LeaperAttackList(int type, int colour, int square) {
    return kGeometry.leaper[type & 7][colour][square];
}
constexpr const uint8_t* PaddedLeaperAttackList(int type, int colour, int square) {
    return kGeometry.paddedLeaper[type & 7][colour][square];
}
constexpr const uint8_t* DiagonalRay(int square, int direction) {
    return kGeometry.diagonal[square][direction];
}
constexpr const uint8_t* OrthogonalRay(int square, int direction) {
    return kGeometry.orthogonal[square][direction];
}
constexpr uint64_t DiagonalRayMask(int square, int direction) {
    return kGeometry.diagonalMask[square][direction];
}
constexpr uint64_t OrthogonalRayMask(int square, int direction) {
    return kGeometry.orthogonalMask[square][direction];
}
constexpr uint64_t SquareBit(int square) {
    return kGeometry.bit[square & 255];
}
constexpr uint64_t DiagonalLines(int square) {
    return kGeometry.diagonalLines[square];
}
constexpr uint64_t OrthogonalLines(int square) {
    return kGeometry.orthogonalLines[square];
}
// Whether a ray runs towards higher square numbers, so that its nearest square is the lowest.
constexpr bool DiagonalRayAscends(int direction) {
    return direction >= 2;
}
constexpr bool OrthogonalRayAscends(int direction) {
    return direction == 1 || direction == 2;
}
