/*
 * Scores a position from the point of view of the side to move. EvaluatePosition answers from the
 * position cache when the stored board matches; otherwise Compute gathers an EvalContext, fetches
 * the pawn entry and sums the terms, each as own side minus other side except the hanging term,
 * which covers the side to move alone. Compute also leaves m_endgame and m_results behind, and a
 * cache hit restores both, so callers see the same state either way. The single-term methods reuse
 * m_endgame as it stands. Material balance is computed apart from this sum.
 */
#include "engine/evaluation.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "engine/eval_masks.h"
#include "engine/eval_tables.h"
#include "engine/geometry.h"
#include "engine/hot_path.h"

namespace {
// Each byte is one row with file a in its lowest bit, so kFileA shifted left by f - 1 covers file
// f.
constexpr uint64_t kFileA = 0x0101010101010101ull;
constexpr uint64_t kFileH = 0x8080808080808080ull;

// What every term reads, gathered once per evaluation: the square sets by colour and type.
struct EvalContext {
    // The sets are a snapshot, while the terms also query the board directly, so the board must
    // not change as long as a context is in use.
    EvalContext(const Board* board, int endgameFlag)
        : b(board), masks(GetEvalMasks()), occupied(board->Occupied()), endgame(endgameFlag) {
        for (int c = 0; c < 2; ++c) {
            uint64_t(&p)[8] = pieces[c];
            for (int type = PAWN; type <= KING; ++type) p[type] = board->PieceSet(type, c);
            own[c] = p[PAWN] | p[KNIGHT] | p[BISHOP] | p[ROOK] | p[QUEEN] | p[KING];
        }
        // Edge pawns are masked out before the shift that would wrap them: h4 (39) less 7 would be
        // 32, which is a4. A White pawn on e4 (36) covers 29 and 27, and a Black pawn on e5 (28)
        // covers 37 and 35.
        const uint64_t white = pieces[WHITE][PAWN];
        const uint64_t black = pieces[BLACK][PAWN];
        // White pawns take toward a8 (lower squares), Black pawns toward h1.
        pawnAttacks[WHITE] = ((white & ~kFileH) >> 7) | ((white & ~kFileA) >> 9);
        pawnAttacks[BLACK] = ((black & ~kFileH) << 9) | ((black & ~kFileA) << 7);
    }
    // Whether the colour attacks the square at all: the board's cheapest attack query.
    bool Attacked(Square sq, int colour) const { return b->IsAttacked(sq, colour); }

    const Board* b;
    const EvalMasks& masks;
    uint64_t occupied;
    int endgame;  // the flag of the position being evaluated
    uint64_t own[2] = {};
    uint64_t pieces[2][8] = {};
    uint64_t pawnAttacks[2] = {};
};

// The nearest square of a set along a line from a White pawn toward rank 8 (falling indexes) or
// from a Black pawn toward rank 1 (rising).
int NearestAhead(uint64_t set, int colour) {
    // The flag asks for rising indexes, which is ahead for Black and behind for White. Callers
    // test first that the set is not empty.
    return NearestOnRay(set, colour != WHITE);
}
int NearestBehind(uint64_t set, int colour) {
    return NearestOnRay(set, colour == WHITE);
}

// The number of squares in a set, without a library call where the target lacks a count
// instruction (the sets here have few members either way).
[[gnu::always_inline]] inline int CountSquares(uint64_t set) {
    // Adds neighbouring bits into pairs, then fours, then bytes, and the multiplication gathers
    // the byte sums in the top byte. A full byte 0xFF goes through 0xAA and 0x44 to 0x08.
    set = set - ((set >> 1) & 0x5555555555555555ull);
    set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((set * 0x0101010101010101ull) >> 56);
}

// Counts empty squares along the four diagonals up to the first occupied square of each.
[[gnu::always_inline]] inline int BishopMobility(const EvalMasks& m, uint64_t occupied, Square sq) {
    int count = 0;
    for (int dir = 0; dir < 4; ++dir) {
        // Blockers of either colour count, so a capture adds nothing. On a diagonal each step
        // changes the file by one, so the file difference less one is the number of free squares:
        // from c1 with the first blocker on f4, 6 - 3 - 1 = 2.
        const uint64_t blockers = DiagonalRayMask(sq.Index(), dir) & occupied;
        if (blockers == 0)
            count += m.diagonalLength[sq.Index()][dir];
        else
            count += std::abs(Square(NearestOnRay(blockers, DiagonalRayAscends(dir))).File() - sq.File()) - 1;
    }
    return count;
}

bool HoldsPawn(const Board* b, Square sq) {
    return b->At(sq).Type() == PAWN;
}

// Adds to the running totals for a side with a pawn against a lone king. It takes the first pawn
// in slot order, and all that follows assumes that one was found.
int KingPawnEnding(const Board* b, int c, int D, int A) {
    const int o = 1 - c;
    Square pawn;
    for (int i = 0; i < 16 && !pawn.IsValid(); ++i) {
        const Square sq = b->PieceSlot(c, i);
        if (sq.IsValid() && b->At(sq).Type() == PAWN) pawn = sq;
    }
    const Square k = b->KingSquare(o);
    const Square K = b->KingSquare(c);
    const int r = pawn.Rank(c);
    const int fileDistance = std::abs(pawn.File() - k.File());
    const bool toMove = b->SideToMove() == c;
    // The pawn runs when the enemy king is level with it or behind and too many files away. At
    // relative rank 5 with the move, three files are enough; without the move the king must be at
    // least one rank behind and four files away.
    const bool runs =
        toMove ? (r >= k.Rank(c) && fileDistance >= 8 - r) : (r >= k.Rank(c) + 1 && fileDistance >= 9 - r);
    // The cases exclude each other: a running pawn earns 450, an own king ahead on the same or
    // next file 32 or 64, and anything else loses half the passed-pawn bonus, for example 25 / 2 =
    // 12 at relative rank 5.
    if (runs) {
        D += 450;
    } else if (K.Rank(c) > r && std::abs(K.File() - pawn.File()) <= 1) {
        D += 32;
        if (r < 6 && K.File() == pawn.File()) D += 32;
    } else {
        D -= PassedPawnBonus(r) / 2;
    }
    // Keeps the king close to its pawn: distance 1 gives +2, distance 3 gives -14.
    D += 10 - 8 * SquareDistance(K, pawn);
    return D + A;
}

using PawnEntry = Evaluator::PawnEntry;
// Compute calls these terms before their bodies appear; the definitions further down reopen the
// same unnamed namespace and must keep these signatures.
[[gnu::always_inline]] inline int Placement(const EvalContext& x, const PawnEntry& pawns, int c);
[[gnu::always_inline]] inline int Pieces(const EvalContext& x, int c);
[[gnu::always_inline]] inline int Pawns(const EvalContext& x, const PawnEntry& e, int c);
[[gnu::always_inline]] inline int KingSafety(const EvalContext& x, int c);
[[gnu::always_inline]] inline int HangingPieces(const EvalContext& x, int c, EvalResults& results);
}  // namespace

// The sum of the file and row differences, not a count of king moves: a diagonal neighbour is 2
// away and opposite corners are 14 apart.
int SquareDistance(Square a, Square b) {
    return std::abs(a.File() - b.File()) + std::abs(a.Row() - b.Row());
}

int EvaluateMaterial(const Board* b, int c) {
    const int a = b->GetMaterial(c).Value();
    const int o = b->GetMaterial(1 - c).Value();
    // With 5000 against 4000 the lead is 1000, and 1240 / 64 adds 19, giving 1019; the other side
    // gets -1019. A gap of 128 or less comes back unchanged.
    const int d = a - o;
    if (std::abs(d) <= 128) return d;
    // The side ahead gains by trading down. Several promotions with little traded can push the
    // total past 10240; the bonus then stays 0 instead of turning into nonsense.
    const int left = 10240 - a - o;
    return d + (d > 0 ? 1 : -1) * (left > 0 ? left / 64 : 0);
}

int EvaluateMaterialToMove(const Board* b) {
    return EvaluateMaterial(b, b->SideToMove());
}

// The two limits differ, so the answer can depend on which colour is asked about. Compute asks for
// the side to move.
int IsEndgame(const Board* b, int c) {
    return b->GetMaterial(c).Value() <= 2576 && b->GetMaterial(1 - c).Value() <= 2704;
}

int IsWinningEndgame(const Board* b, int c) {
    const int a = b->GetMaterial(c).Value();
    const int o = b->GetMaterial(1 - c).Value();
    return a - o >= 570 && a + o < 5000;
}

// The trailing parentheses value-initialise both arrays. A zeroed pawn entry does match a board
// without pawns, and its zero scores are what PawnStructure would return there.
Evaluator::Evaluator()
    : m_pawnCache(new PawnEntry[size_t{1} << kPawnCacheBits]()),
      m_positions(new PositionEntry[size_t{1} << kPositionCacheBits]()) {
    // No position has an empty cell set, so a fresh entry never matches.
}

int Evaluator::EvaluatePosition(const Board* b) {
    // With several queens of one colour, Pieces looks at the order of the piece slots. The cells
    // do not record that order, so two such positions could look equal yet score differently; they
    // bypass the cache.
    if (b->GetMaterial(BLACK).Count(QUEEN) > 1 || b->GetMaterial(WHITE).Count(QUEEN) > 1) return Compute(b);
    uint64_t cells[8];
    std::memcpy(cells, b->Cells(), sizeof cells);
    // The multiplied hash only picks a slot through its top bits. The comparison below covers the
    // whole board, so a collision costs a recomputation and not a wrong value.
    const uint32_t key = b->Hash() * 0x9E3779B1u;
    PositionEntry& e = m_positions[key >> (32 - kPositionCacheBits)];
    // Differences are collected with or, so the result is 0 only if the side to move, both
    // castling states and all 64 cells agree.
    uint64_t differ =
        (e.side ^ b->SideToMove()) | (e.castle[0] ^ b->CastleStatus(0)) | (e.castle[1] ^ b->CastleStatus(1));
    for (int i = 0; i < 8; ++i) differ |= e.cells[i] ^ cells[i];
    if (differ == 0) {
        // Compute would have set these two members, so a hit has to put them back along with the
        // value.
        m_endgame = e.endgame;
        m_results = e.results;
        return e.value;
    }
    // Must run before the entry is filled, since it produces the m_endgame and m_results stored
    // below. The slot's former position is simply overwritten.
    const int value = Compute(b);
    std::memcpy(e.cells, cells, sizeof cells);
    e.side = static_cast<uint8_t>(b->SideToMove());
    e.castle[0] = static_cast<uint8_t>(b->CastleStatus(0));
    e.castle[1] = static_cast<uint8_t>(b->CastleStatus(1));
    e.endgame = static_cast<uint8_t>(m_endgame);
    e.value = value;
    e.results = m_results;
    return value;
}

KORV_HOT_PATH int Evaluator::Compute(const Board* b) {
    const int s = b->SideToMove();
    const int o = 1 - s;
    // Set before the context is built, because the terms read the flag from there.
    m_endgame = IsEndgame(b, s);
    const EvalContext x(b, m_endgame);
    // Refers into the pawn cache, where a later lookup may overwrite the entry; no term in the sum
    // below performs one.
    const PawnEntry& pawns = LookUpPawns(x.pieces[BLACK][PAWN], x.pieces[WHITE][PAWN]);
    return (Placement(x, pawns, s) - Placement(x, pawns, o)) + (Pieces(x, s) - Pieces(x, o)) +
           (EvalCastleStatus(b, s) - EvalCastleStatus(b, o)) + (Pawns(x, pawns, s) - Pawns(x, pawns, o)) +
           (KingSafety(x, s) - KingSafety(x, o)) + HangingPieces(x, s, m_results);
}

// Does not work out the endgame flag itself: m_endgame must already belong to this board, or the
// term is scored for the wrong phase.
int Evaluator::EvalPiecePlacement(const Board* b, int c) {
    const EvalContext x(b, m_endgame);
    return Placement(x, LookUpPawns(x.pieces[BLACK][PAWN], x.pieces[WHITE][PAWN]), c);
}
int Evaluator::EvalPieces(const Board* b, int c) const {
    return Pieces(EvalContext(b, m_endgame), c);
}
int Evaluator::EvalPawns(const Board* b, int c) {
    const EvalContext x(b, m_endgame);
    return Pawns(x, LookUpPawns(x.pieces[BLACK][PAWN], x.pieces[WHITE][PAWN]), c);
}
int Evaluator::EvalKingSafety(const Board* b, int c) const {
    return KingSafety(EvalContext(b, m_endgame), c);
}
// Also replaces m_results with the findings for this board.
int Evaluator::EvalHangingPieces(const Board* b, int c) {
    return HangingPieces(EvalContext(b, m_endgame), c, m_results);
}

// Returns 1 when a pawn of searchColour stands on a neighbouring file within the ranks, and 0 when
// none does. Ranks are seen from frameColour and toRank is left out: from 5 to 8 looks at ranks 5,
// 6 and 7, and equal ranks find nothing. The walk may run up or down.
int IsPassedPawn(const Board* b, Square square, int fromRank, int toRank, int searchColour, int frameColour) {
    const int file = square.File();
    if (b->PawnsOnFile(file - 1, searchColour) == 0 && b->PawnsOnFile(file + 1, searchColour) == 0) return 0;
    const int step = fromRank < toRank ? 1 : -1;
    for (int rank = fromRank; rank != toRank; rank += step) {
        for (int f : {file - 1, file + 1}) {
            if (f < 1 || f > 8) continue;
            const Square sq = Square::OnRank(f, rank, frameColour);
            if (b->At(sq).Type() == PAWN && b->At(sq).Colour() == searchColour) return 1;
        }
    }
    return 0;
}

int EvalCastleStatus(const Board* b, int c) {
    const Square K = b->KingSquare(c);
    const int o = 1 - c;
    // Squares on the king's row only: a king off its home square has no castling left anyway.
    auto attacked = [&](int d1, int d2) {
        for (int d : {d1, d2}) {
            // The row test catches steps that stay on the board but wrap: g8 (6) plus 2 is 8,
            // which is a7.
            const Square s = K.Plus(d);
            if (s.IsValid() && s.Row() == K.Row() && b->IsAttacked(s, o)) return true;
        }
        return false;
    };
    // Attacks beside the king matter only for statuses 0 to 2. Status 0 tests both sides and
    // yields -2, -5 or -8, while 1 and 2 test one side and lose 3 more when it is attacked.
    switch (b->CastleStatus(c)) {
        case 0:
            return -2 - (attacked(-1, -2) ? 3 : 0) - (attacked(1, 2) ? 3 : 0);
        case 1:
            return attacked(1, 2) ? -7 : -4;
        case 2:
            return attacked(-1, -2) ? -9 : -6;
        case 3:
            return 9;
        case 4:
            return 6;
        default:
            return -12;
    }
}

// The piece is taken to belong to the side to move. Its type is passed in and not read from the
// square, so the question can also be put for a square it might go to.
int IsHanging(const Board* b, Square square, int pieceType) {
    if (pieceType == PAWN) return 0;
    const int m = b->SideToMove();
    const int o = 1 - m;
    if (!b->IsAttacked(square, o)) return 0;
    if ((b->PawnAttacked(square, o) != 0)) return 1;
    if (!b->IsAttacked(square, m)) return 1;
    // An attacker is known to exist by now. Only a strictly cheaper one counts, so a guarded rook
    // that faces just a rook does not hang.
    return PieceValue(b->Attacks(square, o).LeastValuable()) < PieceValue(pieceType);
}

namespace {
// IsHanging with the evaluation's covered-square sets; notes in the results when a pawn takes.
[[gnu::always_inline]] inline int Hanging(const EvalContext& x, Square square, int pieceType,
                                          EvalResults& results) {
    if (pieceType == PAWN) return 0;
    const int m = x.b->SideToMove();
    const int o = 1 - m;
    if (!x.Attacked(square, o)) return 0;
    // The pawn test comes before the guard test because a pawn wins material even from a guarded
    // piece.
    if (x.pawnAttacks[o] & square.Bit()) {
        results.hangingByPawn = 1;
        return 1;
    }
    if (!x.Attacked(square, m)) return 1;
    return PieceValue(x.b->Attacks(square, o).LeastValuable()) < PieceValue(pieceType);
}
}  // namespace

namespace {
[[gnu::always_inline]] inline int Placement(const EvalContext& x, const PawnEntry& pawns, int c) {
    const Board* b = x.b;
    // In an endgame only the king's place counts, and only for the side whose opponent is winning;
    // the other side gets 0.
    if (x.endgame) return IsWinningEndgame(b, 1 - c) ? CentralisationTable[b->KingSquare(c).Index()] : 0;
    const EvalMasks& m = x.masks;
    const uint64_t occupied = x.occupied;
    // A line reaches its centre target when the squares before the target are empty.
    auto diagonal = [&](int sq) { return m.diagonalReaches[sq] && !(m.diagonalPath[sq] & occupied) ? 2 : 0; };
    auto orthogonal = [&](int sq) {
        return m.orthogonalReaches[sq] && !(m.orthogonalPath[sq] & occupied) ? 2 : 0;
    };
    // The pawns' share comes from the cache entry. The loops below take the lowest square of a set
    // and clear it with set - 1 until none is left.
    int sum = pawns.placement[c];
    for (uint64_t set = x.pieces[c][KNIGHT]; set; set &= set - 1)
        sum += KnightCentreTable[std::countr_zero(set)];
    // Queens appear in this loop and the next, so one queen can earn 2 for its diagonal and 2 for
    // its straight line.
    for (uint64_t set = x.pieces[c][BISHOP] | x.pieces[c][QUEEN]; set; set &= set - 1)
        sum += diagonal(std::countr_zero(set));
    for (uint64_t set = x.pieces[c][ROOK] | x.pieces[c][QUEEN]; set; set &= set - 1)
        sum += orthogonal(std::countr_zero(set));
    return sum;
}

[[gnu::always_inline]] inline int Pieces(const EvalContext& x, int c) {
    const Board* b = x.b;
    const EvalMasks& m = x.masks;
    const int o = 1 - c;
    const bool endgame = x.endgame != 0;
    const int behind = c == WHITE ? 1 : -1;  // one row toward that back rank
    const uint64_t occupied = x.occupied;
    const uint64_t anyPawn = x.pieces[0][PAWN] | x.pieces[1][PAWN];
    // Both totals are added at the end, but the queen rule further down tests D alone. Moving a
    // term from one to the other, or past that test, changes the score.
    int D = 0;
    int A = 0;
    if (b->GetMaterial(c).Count(BISHOP) >= 2) D += 8;
    const uint64_t* p = x.pieces[c];
    // White's back rank is the last row, bits 56 to 63, and Black's is the first, bits 0 to 7.
    const uint64_t backRow = uint64_t{0xFF} << (c == WHITE ? 56 : 0);
    // A piece in front of a centre pawn (one or two rows ahead of it) blocks it.
    if (!endgame) {
        // A White bishop on d3 (43) looks back at d2 (51) and d1 (59). The set holds relative
        // ranks 3 and 4 only, so two rows back is still on the board. A pawn of either colour
        // there costs 5.
        for (uint64_t set = (x.own[c] & ~p[PAWN]) & m.centreBlock[c]; set; set &= set - 1) {
            const Square sq(std::countr_zero(set));
            const Square one = sq.Plus(8 * behind);
            if ((one.Bit() | one.Plus(8 * behind).Bit()) & anyPawn) D -= 5;
        }
    }
    // Squares covered by enemy pawns are no use to a knight, so they are left out of its mobility
    // like occupied ones.
    const uint64_t blocked = occupied | x.pawnAttacks[o];
    for (uint64_t set = p[KNIGHT]; set; set &= set - 1) {
        const Square sq(std::countr_zero(set));
        const int file = sq.File();
        if (file == 1 || file == 8) A -= 2;
        if (!endgame) {
            if (sq.Bit() & backRow) D -= 5;
            D += CountSquares(m.knight[sq.Index()] & ~blocked);
        }
    }
    for (uint64_t set = p[BISHOP]; set; set &= set - 1) {
        const Square sq(std::countr_zero(set));
        // Free squares map to steps: 0 gives -4, 1 gives -2, 2 and 3 give nothing, 4 and 5 give
        // +2, 6 to 8 give +4, and so on by threes.
        const int count = BishopMobility(m, occupied, sq);
        if (count == 0)
            A -= 4;
        else if (count == 1)
            A -= 2;
        else if (count > 3)
            A += 2 * (count / 3);
        // Relative rank equal to file is the a1-h8 diagonal for White and the a8-h1 diagonal for
        // Black.
        if (sq.Rank(c) == sq.File()) A += 3;
        if (!endgame && (sq.Bit() & backRow)) D -= 6;
    }
    for (uint64_t set = p[ROOK]; set; set &= set - 1) {
        const Square sq(std::countr_zero(set));
        const int file = sq.File();
        if (!endgame && (sq.Bit() & backRow)) {
            // Empty squares on the row on each side up to the first occupied square or the edge.
            const unsigned row = static_cast<unsigned>(occupied >> (sq.Index() & 56)) & 0xFF;
            const int f = sq.File() - 1;
            // The extra bit at 7 - f marks the board edge, so the count stops there on an empty
            // row; on the h-file it gives 0.
            const int right = std::countr_zero((row >> (f + 1)) | (1u << (7 - f)));
            const unsigned leftRow = row & ((1u << f) - 1);
            // The highest set bit is the nearest piece on the left. For a rook on the d-file (f =
            // 3) with a piece on the a-file, 3 - 1 - 0 = 2 squares are free; with no piece, all f
            // squares are.
            const int left = leftRow ? f - 1 - (31 - std::countl_zero(leftRow)) : f;
            if (right + left < 3) A -= 1;
        }
        if (sq.Rank(c) == 7) A += 5;
        // The rewards stack: 2 without own pawns on the file, 4 with no pawns at all, and 7 when
        // two own rooks share such a file.
        if (b->PawnsOnFile(file, c) == 0) {
            A += 2;
            if (b->PawnsOnFile(file, o) == 0) {
                A += 2;
                if (b->RooksOnFile(file, c) >= 2) A += 3;
            }
        }
    }
    // The last queen in slot order tells whether the queen has left home.
    const bool hasQueen = p[QUEEN] != 0;
    bool queenAtHome = (p[QUEEN] & backRow) != 0;
    // True only for more than one queen, where the set alone cannot tell which comes last in the
    // slots.
    if ((p[QUEEN] & (p[QUEEN] - 1)) != 0) {
        for (int i = 0; i < 16; ++i) {
            const Square sq = b->PieceSlot(c, i);
            if (sq.IsValid() && b->At(sq).Type() == QUEEN) queenAtHome = (sq.Bit() & backRow) != 0;
        }
    }
    if (!endgame && hasQueen && !queenAtHome) {
        const int status = b->CastleStatus(c);
        // D must be exactly 0 here, meaning the terms so far left no balance in it. Then a queen
        // away from home earns 2 with status 3 or 4; in all other cases it costs 6.
        if (D == 0 && (status == 3 || status == 4))
            D += 2;
        else
            D -= 6;
    }
    if (!endgame) return D + A;

    const Square K = b->KingSquare(c);
    // Rewards the side that has just moved when the kings face each other on a row or file with
    // one square between them. The piece found two squares away can only be the other king.
    if (b->SideToMove() != c) {
        static constexpr int kFile[4] = {0, 0, 1, -1};
        static constexpr int kRow[4] = {-1, 1, 0, 0};
        for (int dir = 0; dir < 4; ++dir) {
            const int f = K.File() + 2 * kFile[dir];
            const int r = K.Row() + 2 * kRow[dir];
            if (f >= 1 && f <= 8 && r >= 1 && r <= 8 && b->At(Square::OnRow(f, r)).Type() == KING) {
                D += 12;
                break;
            }
        }
    }
    if (IsWinningEndgame(b, c)) {
        const Square k = b->KingSquare(o);
        // Draws the winning king closer: distance 2 adds 12, distance 14 takes off 36.
        D += 4 * (5 - SquareDistance(K, k));
        const bool fileEdge = k.File() == 1 || k.File() == 8;
        const bool rowEdge = k.Row() == 1 || k.Row() == 8;
        if (fileEdge || rowEdge) D += 4;
        if (fileEdge && rowEdge) D += 4;
        // Offsets the loop below, which takes 3 for each square around the enemy king that is not
        // attacked. With eight such squares the two cancel, and each covered square, or one
        // missing at the edge, is worth 3.
        D += 24;
        for (const uint8_t* t = KingTargetList(k.Index()); *t != kEndOfList; ++t)
            if (!x.Attacked(Square(*t), c)) D -= 3;
    } else if (b->GetMaterial(c).Signature() == 0x8001 && b->GetMaterial(o).OnlyKing()) {
        return KingPawnEnding(b, c, D, A);
    } else {
        D += CentralisationTable[K.Index()];
        if (K.Rank(c) > 4) D += 4;
        const bool bare = b->GetMaterial(c).OnlyKing();
        for (const uint8_t* t = KingTargetList(K.Index()); *t != kEndOfList; ++t) {
            const Square p(*t);
            if (!HoldsPawn(b, p)) continue;
            D += 1;
            // A bare king has no pawns of its own, so this one is the enemy's. Standing beside it
            // adds 10 and diagonally 0, with 8 more when the king is ahead of it in the pawn's
            // direction.
            if (bare) {
                D += 20 - 10 * (std::abs(K.File() - p.File()) + std::abs(K.Rank(c) - p.Rank(c)));
                if (K.Rank(o) > p.Rank(o)) D += 8;
            }
        }
    }
    return D + A;
}

// The part of the pawn term that depends on the pawns alone, and the colour's passed pawns.
int PawnStructure(const EvalMasks& m, uint64_t ownPawns, uint64_t enemyPawns, int c, uint64_t& passedSet,
                  int& placement) {
    int counts[10] = {};  // own pawns per file, files 0 and 9 empty
    placement = 0;
    for (uint64_t set = ownPawns; set; set &= set - 1) {
        const Square sq(std::countr_zero(set));
        placement += PawnCentreTable[c == WHITE ? sq.Index() : 63 - sq.Index()];
    }
    // The files are counted before the scoring loop, since isolation depends on both neighbouring
    // files.
    for (uint64_t set = ownPawns; set; set &= set - 1) ++counts[Square(std::countr_zero(set)).File()];
    int v = 0;
    passedSet = 0;
    for (uint64_t set = ownPawns; set; set &= set - 1) {
        const Square sq(std::countr_zero(set));
        const int r = sq.Rank(c);
        const int f = sq.File();
        if (r == 7) v += 4;
        bool unsupported = false;
        bool passed = false;
        // An enemy pawn anywhere on the file, even behind, rules out both the unsupported penalty
        // and passed status.
        if (!(enemyPawns & (kFileA << (f - 1)))) {
            unsupported = !(m.supporters[c][sq.Index()] & ownPawns);
            passed = !(m.stoppers[c][sq.Index()] & enemyPawns);
        }
        // Files 0 and 9 stay at 0, so edge pawns need no special case.
        const bool isolated = counts[f - 1] == 0 && counts[f + 1] == 0;
        // Isolation replaces the unsupported penalty and does not add to it. It costs 6 on the two
        // outer files of each wing and 8 on the four middle ones.
        if (unsupported && !isolated) v -= 6;
        if (isolated) v -= (f <= 2 || f >= 7) ? 6 : 8;
        if (!isolated && r > 2 && !(m.backers[c][sq.Index()] & ownPawns)) v -= 1;
        // A passed pawn on the a-file at relative rank 6 gains 41 - 3 = 38 here. Recording it in
        // passedSet lets Pawns add the parts that depend on other pieces.
        if (passed) {
            passedSet |= sq.Bit();
            v += PassedPawnBonus(r);
            if (f == 1 || f == 8) v -= 3;
        }
        // Looks only to the right, so a pair side by side earns 4 once and three in a row earn 8.
        // The file test keeps h-file pawns from wrapping to the next row.
        if (r > 3 && f != 8 && (ownPawns & sq.Plus(1).Bit())) v += 4;
    }
    // Charged once per file, not per pawn: 18 for two pawns and 24 for three or more.
    for (int f = 1; f <= 8; ++f) {
        if (counts[f] == 2)
            v -= 18;
        else if (counts[f] >= 3)
            v -= 24;
    }
    return v;
}

}  // namespace

const Evaluator::PawnEntry& Evaluator::LookUpPawns(uint64_t black, uint64_t white) {
    // The mix only selects the slot; both pawn sets are compared in full before an entry is used.
    // The score depends on pawns alone, so positions that differ in other pieces can share it.
    const uint64_t mix = black * 0x9E3779B97F4A7C15ull ^ white * 0xC2B2AE3D27D4EB4Full;
    PawnEntry& e = m_pawnCache[mix >> (64 - kPawnCacheBits)];
    if (e.pawns[BLACK] != black || e.pawns[WHITE] != white) {
        const EvalMasks& m = GetEvalMasks();
        e.pawns[BLACK] = black;
        e.pawns[WHITE] = white;
        // PawnStructure takes the own pawns first, so the two sets change places between the
        // calls.
        e.score[BLACK] = PawnStructure(m, black, white, BLACK, e.passed[BLACK], e.placement[BLACK]);
        e.score[WHITE] = PawnStructure(m, white, black, WHITE, e.passed[WHITE], e.placement[WHITE]);
    }
    return e;
}

namespace {

[[gnu::always_inline]] inline int Pawns(const EvalContext& x, const PawnEntry& e, int c) {
    const Board* b = x.b;
    const EvalMasks& m = x.masks;
    const int o = 1 - c;
    const uint64_t ownHeavy = x.pieces[c][ROOK] | x.pieces[c][QUEEN];
    int v = e.score[c];
    // What the passed pawns' neighbours add: blockaders, the enemy king, a rook or queen behind.
    for (uint64_t set = e.passed[c]; set; set &= set - 1) {
        const Square sq(std::countr_zero(set));
        const int r = sq.Rank(c);
        const int bonus = PassedPawnBonus(r);
        // The first enemy piece in front blockades; own pieces are passed over.
        const uint64_t blockers = m.fileAhead[c][sq.Index()] & x.own[o];
        // At relative rank 6 the bonus is 41 and a third is 13: a piece directly in front takes
        // off 26, one further ahead 13.
        if (blockers)
            v -= NearestAhead(blockers, c) == sq.Index() + PawnStep(c) ? 2 * (bonus / 3) : bonus / 3;
        // In an endgame the pawn gains 2 for each unit of distance from the enemy king, and loses
        // 7 when that king is on a higher rank than the pawn.
        if (x.endgame) {
            const Square k = b->KingSquare(o);
            v += 2 * SquareDistance(k, sq);
            if (k.Rank(c) > r) v -= 7;
        }
        // Behind it, the first enemy piece or own rook or queen decides.
        const uint64_t rear = m.fileBehind[c][sq.Index()] & (x.own[o] | ownHeavy);
        // Other own pieces are not in the set and so do not hide a rook or queen behind them, but
        // a nearer enemy piece does.
        if (rear && (ownHeavy >> NearestBehind(rear, c) & 1)) v += 3;
    }
    return v;
}

[[gnu::always_inline]] inline int KingSafety(const EvalContext& x, int c) {
    const Board* b = x.b;
    const int o = 1 - c;
    const Square K = b->KingSquare(c);
    int v = 0;
    if (b->SideToMove() == c && x.Attacked(K, o)) v -= 5;
    // Attacked squares around the king cost 3 each. In an endgame this applies only when the
    // opponent is winning.
    if (!x.endgame || IsWinningEndgame(b, o)) {
        for (const uint8_t* t = KingTargetList(K.Index()); *t != kEndOfList; ++t)
            if (x.Attacked(Square(*t), o)) v -= 3;
    }
    if (x.endgame) return v;
    if (K.Rank(c) != 1) v -= 3;
    const int f = K.File();
    // Rows count from rank 8, so White's front is one row lower in number. It can come out as 0 or
    // 9, hence the range test below.
    const int front = K.Row() + (c == WHITE ? -1 : 1);
    const uint64_t ownPawns = x.pieces[c][PAWN];
    for (int nf = f - 1; nf <= f + 1; ++nf) {
        if (nf < 1 || nf > 8) continue;
        // A king on g1 behind pawns on f2, g2 and h2 gets 6. Where that pawn is missing, 1 is lost
        // only if the file has no pawns of either colour.
        if (front >= 1 && front <= 8 && (ownPawns & Square::OnRow(nf, front).Bit())) {
            v += 2;
            continue;
        }
        if (b->PawnsOnFile(nf, c) == 0 && b->PawnsOnFile(nf, o) == 0) v -= 1;
    }
    // An enemy rook or queen on the king's file or next to it.
    if ((x.pieces[o][ROOK] | x.pieces[o][QUEEN]) & x.masks.nearFiles[f]) v -= 2;
    return v;
}

[[gnu::always_inline]] inline int HangingPieces(const EvalContext& x, int c, EvalResults& results) {
    const Board* b = x.b;
    // Cleared first, since the caller's object may still hold the findings of an earlier position.
    results = EvalResults{};
    int& hangingCount = results.hangingCount;
    int& trapped = results.trapped;
    int v = 0;
    const int o = 1 - b->SideToMove();
    // A pawn never hangs, nor does a piece the other side does not attack. The trapped flag ends
    // up set when any hanging piece is trapped, so the pieces may be visited in any order.
    for (uint64_t set = x.own[c] & ~x.pieces[c][PAWN]; set; set &= set - 1) {
        const Square sq(std::countr_zero(set));
        if (!x.Attacked(sq, o)) continue;
        const int type = b->At(sq).Type();
        if (!Hanging(x, sq, type, results)) continue;
        v -= 6;
        ++hangingCount;
        // A hanging piece without a safe square (or pinned) marks the side as having a trapped
        // piece; once marked, later pieces are not examined for it.
        if (trapped == 0) {
            // Assumes the piece is trapped until a target square turns up where it would not hang.
            // A pinned piece, or one without targets, keeps the mark.
            trapped = 1;
            Square pinnerSquare;
            Piece pinner;
            int direction = 0;
            if (!b->IsPinned(sq, pinnerSquare, pinner, direction)) {
                Square targets[kMaxTargets];
                const int n = b->TargetSquares(sq, targets);
                for (int k = 0; k < n; ++k) {
                    // No move is made for this test: the square is judged with the board as it
                    // stands.
                    if (!Hanging(x, targets[k], type, results)) {
                        trapped = 0;
                        break;
                    }
                }
            }
        }
    }
    // The extras apply once each: two hanging pieces with one trapped cost 12 + 10 + 6 = 28.
    if (hangingCount > 1) v -= 10;
    if (trapped) v -= 6;
    return v;
}
}  // namespace
