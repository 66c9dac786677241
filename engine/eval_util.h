/*
 * Converts between plain square numbers and the board's own types, so that callers can do
 * arithmetic on squares and still query the board. FileOf, RowOf and SquareAt carry the numbering,
 * and the rank helpers build on them. The arithmetic helpers do not check their range: a caller
 * has to test for the -1 that NextOnLine and SlotSquare can return before passing it on as a
 * square. The board readers take a const board and leave it unchanged.
 */
#pragma once
// Small square and board readers shared by the evaluation, ordering, search and books, all on
// plain square indexes (0 = a8 ... 63 = h1) so the arithmetic reads like the chess.
#include "engine/attack_table.h"
#include "engine/board.h"
#include "engine/geometry.h"
#include "engine/movegen.h"
#include "engine/primitives.h"

inline int SquareIndex(Square s) {
    return s.Index();
}
// The low three bits hold the file and the bits above them the row: square 36 gives file 5 and row
// 5, which is e4.
inline int FileOf(int sq) {
    return (sq & 7) + 1;
}  // 1 = a
inline int RowOf(int sq) {
    return (sq >> 3) + 1;
}  // 1 = rank 8
// 1 on the colour's own back rank up to 8 on the opponent's.
inline int RelRank(int sq, int colour) {
    // Rows count down from rank 8, so White's view has to be flipped: e4 (36) is rank 4 for White
    // and rank 5 for Black.
    return colour == WHITE ? 9 - RowOf(sq) : RowOf(sq);
}
inline int SquareAt(int file, int row) {
    return (row - 1) * 8 + file - 1;
}
// The inverse of RelRank for a given file: file 5 at relative rank 4 is 36 (e4) for White and 28
// (e5) for Black.
inline int SquareOfRank(int file, int relRank, int colour) {
    return SquareAt(file, colour == WHITE ? 9 - relRank : relRank);
}
inline bool IsLightSquare(int sq) {
    // The corner a8 is light and has file 1 plus row 1, so an even sum means light.
    return (FileOf(sq) + RowOf(sq)) % 2 == 0;
}
// The next square from sq along a line step (+-1, +-7, +-8, +-9), or -1 off the board.
inline int NextOnLine(int sq, int step) {
    // File and row move separately so that a step cannot wrap round the edge: from h8 (7) a step
    // of 1 would give 8, which is a7, but file 9 fails the range test and the result is -1.
    int df = 0;
    int dr = 0;
    switch (step) {
        case 1:
            df = 1;
            break;
        case -1:
            df = -1;
            break;
        case 8:
            dr = 1;
            break;
        case -8:
            dr = -1;
            break;
        case 9:
            df = 1, dr = 1;
            break;
        case -9:
            df = -1, dr = -1;
            break;
        case 7:
            df = -1, dr = 1;
            break;
        case -7:
            df = 1, dr = -1;
            break;
        default:
            // Any other step, 0 included, ends a walk at once.
            return -1;
    }
    const int f = FileOf(sq) + df;
    const int r = RowOf(sq) + dr;
    return f < 1 || f > 8 || r < 1 || r > 8 ? -1 : SquareAt(f, r);
}
inline int LineStep(int from, int to) {
    return Board::Direction(Square(from), Square(to));
}

inline int TypeAt(const Board* b, int sq) {
    return b->At(Square(sq)).Type();
}
inline int ColourAt(const Board* b, int sq) {
    return b->At(Square(sq)).Colour();
}
inline int CodeAt(const Board* b, int sq) {
    return b->At(Square(sq)).Code();
}
inline bool IsEmptyAt(const Board* b, int sq) {
    return b->At(Square(sq)).IsEmpty();
}
inline int SideToMove(const Board* b) {
    return b->SideToMove();
}
// The square in a piece-list slot, -1 when the slot is free.
inline int SlotSquare(const Board* b, int colour, int slot) {
    const Square s = b->PieceSlot(colour, slot);
    return s.IsValid() ? s.Index() : -1;
}
inline int KingSq(const Board* b, int colour) {
    return b->KingSquare(colour).Index();
}
inline int MaterialValue(const Board* b, int colour) {
    return b->GetMaterial(colour).Value();
}
inline int PieceCount(const Board* b, int colour, int type) {
    return b->GetMaterial(colour).Count(type);
}
inline int Signature(const Board* b, int colour) {
    return b->GetMaterial(colour).Signature();
}
inline bool OnlyKingLeft(const Board* b, int colour) {
    return b->GetMaterial(colour).OnlyKing();
}
inline int PawnsOn(const Board* b, int file, int colour) {
    return b->PawnsOnFile(file, colour);
}
inline int RooksOn(const Board* b, int file, int colour) {
    return b->RooksOnFile(file, colour);
}
inline int CastleStatusOf(const Board* b, int colour) {
    return b->CastleStatus(colour);
}
inline int AttackCountOf(const Board* b, int sq, int colour) {
    return b->AttackCount(Square(sq), colour);
}
inline bool PawnAttackedBy(const Board* b, int sq, int colour) {
    return b->PawnAttacked(Square(sq), colour) != 0;
}
inline int LeastValuableAttacker(const Board* b, int sq, int colour) {
    return b->Attacks(Square(sq), colour).LeastValuable();
}
inline int TypeValue(int type) {
    return PieceValue(type);
}
// Answers only whether there is a pin; the pinner and its direction are required by the call and
// dropped here.
inline bool IsPinnedAt(const Board* b, int sq) {
    Square pinnerSquare;
    Piece pinner;
    int direction = 0;
    return b->IsPinned(Square(sq), pinnerSquare, pinner, direction);
}
// The caller's array needs room for as many squares as the board can report, up to kMaxTargets.
// Only the first n entries are written.
inline int TargetSquaresOf(const Board* b, int sq, int* out) {
    Square targets[kMaxTargets];
    const int n = b->TargetSquares(Square(sq), targets);
    for (int i = 0; i < n; ++i) out[i] = targets[i].Index();
    return n;
}
// Squares a knight or king on sq covers, in table order.
inline int KnightSquares(int sq, int* out) {
    // The list ends at kEndOfList and the count is returned, so out needs room for eight squares,
    // the most a knight or king can cover.
    int n = 0;
    for (const uint8_t* t = KnightTargetList(sq); *t != kEndOfList; ++t) out[n++] = *t;
    return n;
}
inline int KingSquares(int sq, int* out) {
    int n = 0;
    for (const uint8_t* t = KingTargetList(sq); *t != kEndOfList; ++t) out[n++] = *t;
    return n;
}
inline bool IsLegalMove(const Board& b, const Move& m) {
    return IsLegal(b, m);
}
