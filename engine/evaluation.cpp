#include "engine/evaluation.h"

#include <bit>
#include <cstdlib>

#include "engine/eval_masks.h"
#include "engine/eval_tables.h"
#include "engine/eval_util.h"

namespace {
uint64_t Bit(int sq) {
    return uint64_t{1} << sq;
}
constexpr uint64_t kFileA = 0x0101010101010101ull;
constexpr uint64_t kFileH = 0x8080808080808080ull;

// What every term reads, gathered once per evaluation: the square sets by colour and type.
struct EvalContext {
    EvalContext(const Board* board, int endgameFlag)
        : b(board), masks(GetEvalMasks()), occupied(board->Occupied()), endgame(endgameFlag) {
        for (int c = 0; c < 2; ++c) {
            uint64_t(&p)[8] = pieces[c];
            for (int i = 0; i < 16; ++i) {
                const Square s = board->PieceSlot(c, i);
                if (s.IsValid()) p[board->At(s).Type()] |= Bit(s.Index());
            }
            own[c] = p[PAWN] | p[KNIGHT] | p[BISHOP] | p[ROOK] | p[QUEEN] | p[KING];
        }
        const uint64_t white = pieces[WHITE][PAWN];
        const uint64_t black = pieces[BLACK][PAWN];
        // White pawns take toward a8 (lower squares), Black pawns toward h1.
        pawnAttacks[WHITE] = ((white & ~kFileH) >> 7) | ((white & ~kFileA) >> 9);
        pawnAttacks[BLACK] = ((black & ~kFileH) << 9) | ((black & ~kFileA) << 7);
    }
    // Whether the colour attacks the square at all: the board's cheapest attack query.
    bool Attacked(int sq, int colour) const { return b->IsAttacked(Square(sq), colour); }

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
    return NearestOnRay(set, colour != WHITE);
}
int NearestBehind(uint64_t set, int colour) {
    return NearestOnRay(set, colour == WHITE);
}

// The number of squares in a set, without a library call where the target lacks a count
// instruction (the sets here have few members either way).
int CountSquares(uint64_t set) {
    set = set - ((set >> 1) & 0x5555555555555555ull);
    set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((set * 0x0101010101010101ull) >> 56);
}

// Counts empty squares along the four diagonals up to the first occupied square of each.
int BishopMobility(const EvalMasks& m, uint64_t occupied, int sq) {
    int count = 0;
    for (int dir = 0; dir < 4; ++dir) {
        const uint64_t blockers = DiagonalRayMask(sq, dir) & occupied;
        if (blockers == 0)
            count += m.diagonalLength[sq][dir];
        else
            count += std::abs(FileOf(NearestOnRay(blockers, DiagonalRayAscends(dir))) - FileOf(sq)) - 1;
    }
    return count;
}

bool HoldsPawn(const Board* b, int sq) {
    return TypeAt(b, sq) == PAWN;
}

int KingPawnEnding(const Board* b, int c, int D, int A) {
    const int o = 1 - c;
    int pawn = -1;
    for (int i = 0; i < 16 && pawn < 0; ++i) {
        const int sq = SlotSquare(b, c, i);
        if (sq >= 0 && TypeAt(b, sq) == PAWN) pawn = sq;
    }
    const int k = KingSq(b, o);
    const int K = KingSq(b, c);
    const int r = RelRank(pawn, c);
    const int fileDistance = std::abs(FileOf(pawn) - FileOf(k));
    const bool toMove = SideToMove(b) == c;
    const bool runs = toMove ? (r >= RelRank(k, c) && fileDistance >= 8 - r)
                             : (r >= RelRank(k, c) + 1 && fileDistance >= 9 - r);
    if (runs) {
        D += 450;
    } else if (RelRank(K, c) > r && std::abs(FileOf(K) - FileOf(pawn)) <= 1) {
        D += 32;
        if (r < 6 && FileOf(K) == FileOf(pawn)) D += 32;
    } else {
        D -= PassedPawnBonus(r) / 2;
    }
    D += 10 - 8 * SquareDistance(K, pawn);
    return D + A;
}

using PawnEntry = Evaluator::PawnEntry;
int Placement(const EvalContext& x, const PawnEntry& pawns, int c);
int Pieces(const EvalContext& x, int c);
int Pawns(const EvalContext& x, const PawnEntry& e, int c);
int KingSafety(const EvalContext& x, int c);
int HangingPieces(const EvalContext& x, int c, EvalResults& results);
}  // namespace

int SquareDistance(int a, int b) {
    return std::abs(FileOf(a) - FileOf(b)) + std::abs(RowOf(a) - RowOf(b));
}

int EvaluateMaterial(const Board* b, int c) {
    const int a = MaterialValue(b, c);
    const int o = MaterialValue(b, 1 - c);
    const int d = a - o;
    if (std::abs(d) <= 128) return d;
    // The side ahead gains by trading down. Several promotions with little traded can push the
    // total past 10240; the bonus then stays 0 instead of turning into nonsense.
    const int left = 10240 - a - o;
    return d + (d > 0 ? 1 : -1) * (left > 0 ? left / 64 : 0);
}

int EvaluateMaterialToMove(const Board* b) {
    return EvaluateMaterial(b, SideToMove(b));
}

int IsEndgame(const Board* b, int c) {
    return MaterialValue(b, c) <= 2576 && MaterialValue(b, 1 - c) <= 2704;
}

int IsWinningEndgame(const Board* b, int c) {
    const int a = MaterialValue(b, c);
    const int o = MaterialValue(b, 1 - c);
    return a - o >= 570 && a + o < 5000;
}

int Evaluator::EvaluatePosition(const Board* b) {
    const int s = SideToMove(b);
    const int o = 1 - s;
    m_endgame = IsEndgame(b, s);
    const EvalContext x(b, m_endgame);
    const PawnEntry& pawns = LookUpPawns(x.pieces[BLACK][PAWN], x.pieces[WHITE][PAWN]);
    return (Placement(x, pawns, s) - Placement(x, pawns, o)) + (Pieces(x, s) - Pieces(x, o)) +
           (EvalCastleStatus(b, s) - EvalCastleStatus(b, o)) + (Pawns(x, pawns, s) - Pawns(x, pawns, o)) +
           (KingSafety(x, s) - KingSafety(x, o)) + HangingPieces(x, s, m_results);
}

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
int Evaluator::EvalHangingPieces(const Board* b, int c) {
    return HangingPieces(EvalContext(b, m_endgame), c, m_results);
}

int IsPassedPawn(const Board* b, int square, int fromRank, int toRank, int searchColour, int frameColour) {
    const int file = FileOf(square);
    if (PawnsOn(b, file - 1, searchColour) == 0 && PawnsOn(b, file + 1, searchColour) == 0) return 0;
    const int step = fromRank < toRank ? 1 : -1;
    for (int rank = fromRank; rank != toRank; rank += step) {
        for (int f : {file - 1, file + 1}) {
            if (f < 1 || f > 8) continue;
            const int sq = SquareOfRank(f, rank, frameColour);
            if (TypeAt(b, sq) == PAWN && ColourAt(b, sq) == searchColour) return 1;
        }
    }
    return 0;
}

int EvalCastleStatus(const Board* b, int c) {
    const int K = KingSq(b, c);
    const int o = 1 - c;
    // Squares on the king's row only: a king off its home square has no castling left anyway.
    auto attacked = [&](int d1, int d2) {
        for (int d : {d1, d2}) {
            const int s = K + d;
            if (s >= 0 && s < 64 && RowOf(s) == RowOf(K) && b->IsAttacked(Square(s), o)) return true;
        }
        return false;
    };
    switch (CastleStatusOf(b, c)) {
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

int IsHanging(const Board* b, int square, int pieceType) {
    if (pieceType == PAWN) return 0;
    const int m = SideToMove(b);
    const int o = 1 - m;
    if (!b->IsAttacked(Square(square), o)) return 0;
    if (PawnAttackedBy(b, square, o)) return 1;
    if (!b->IsAttacked(Square(square), m)) return 1;
    return TypeValue(LeastValuableAttacker(b, square, o)) < TypeValue(pieceType);
}

namespace {
// IsHanging with the evaluation's covered-square sets; notes in the results when a pawn takes.
int Hanging(const EvalContext& x, int square, int pieceType, EvalResults& results) {
    if (pieceType == PAWN) return 0;
    const int m = SideToMove(x.b);
    const int o = 1 - m;
    if (!x.Attacked(square, o)) return 0;
    if (x.pawnAttacks[o] >> square & 1) {
        results.hangingByPawn = 1;
        return 1;
    }
    if (!x.Attacked(square, m)) return 1;
    return TypeValue(LeastValuableAttacker(x.b, square, o)) < TypeValue(pieceType);
}
}  // namespace

namespace {
int Placement(const EvalContext& x, const PawnEntry& pawns, int c) {
    const Board* b = x.b;
    if (x.endgame) return IsWinningEndgame(b, 1 - c) ? CentralisationTable[KingSq(b, c)] : 0;
    const EvalMasks& m = x.masks;
    const uint64_t occupied = x.occupied;
    // A line reaches its centre target when the squares before the target are empty.
    auto diagonal = [&](int sq) { return m.diagonalReaches[sq] && !(m.diagonalPath[sq] & occupied) ? 2 : 0; };
    auto orthogonal = [&](int sq) {
        return m.orthogonalReaches[sq] && !(m.orthogonalPath[sq] & occupied) ? 2 : 0;
    };
    int sum = pawns.placement[c];
    for (uint64_t set = x.pieces[c][KNIGHT]; set; set &= set - 1)
        sum += KnightCentreTable[std::countr_zero(set)];
    for (uint64_t set = x.pieces[c][BISHOP] | x.pieces[c][QUEEN]; set; set &= set - 1)
        sum += diagonal(std::countr_zero(set));
    for (uint64_t set = x.pieces[c][ROOK] | x.pieces[c][QUEEN]; set; set &= set - 1)
        sum += orthogonal(std::countr_zero(set));
    return sum;
}

int Pieces(const EvalContext& x, int c) {
    const Board* b = x.b;
    const EvalMasks& m = x.masks;
    const int o = 1 - c;
    const bool endgame = x.endgame != 0;
    const int behind = c == WHITE ? 1 : -1;  // one row toward that back rank
    const uint64_t occupied = x.occupied;
    const uint64_t anyPawn = x.pieces[0][PAWN] | x.pieces[1][PAWN];
    int D = 0;
    int A = 0;
    if (PieceCount(b, c, BISHOP) >= 2) D += 8;
    const uint64_t* p = x.pieces[c];
    const uint64_t backRow = uint64_t{0xFF} << (c == WHITE ? 56 : 0);
    // A piece in front of a centre pawn (one or two rows ahead of it) blocks it.
    if (!endgame) {
        for (uint64_t set = (x.own[c] & ~p[PAWN]) & m.centreBlock[c]; set; set &= set - 1) {
            const int sq = std::countr_zero(set);
            const int one = sq + 8 * behind;
            if ((Bit(one) | Bit(one + 8 * behind)) & anyPawn) D -= 5;
        }
    }
    const uint64_t blocked = occupied | x.pawnAttacks[o];
    for (uint64_t set = p[KNIGHT]; set; set &= set - 1) {
        const int sq = std::countr_zero(set);
        const int file = FileOf(sq);
        if (file == 1 || file == 8) A -= 2;
        if (!endgame) {
            if (Bit(sq) & backRow) D -= 5;
            D += CountSquares(m.knight[sq] & ~blocked);
        }
    }
    for (uint64_t set = p[BISHOP]; set; set &= set - 1) {
        const int sq = std::countr_zero(set);
        const int count = BishopMobility(m, occupied, sq);
        if (count == 0)
            A -= 4;
        else if (count == 1)
            A -= 2;
        else if (count > 3)
            A += 2 * (count / 3);
        if (RelRank(sq, c) == FileOf(sq)) A += 3;
        if (!endgame && (Bit(sq) & backRow)) D -= 6;
    }
    for (uint64_t set = p[ROOK]; set; set &= set - 1) {
        const int sq = std::countr_zero(set);
        const int file = FileOf(sq);
        if (!endgame && (Bit(sq) & backRow)) {
            // Empty squares on the row on each side up to the first occupied square or the edge.
            const unsigned row = static_cast<unsigned>(occupied >> (sq & 56)) & 0xFF;
            const int f = sq & 7;
            const int right = std::countr_zero((row >> (f + 1)) | (1u << (7 - f)));
            const unsigned leftRow = row & ((1u << f) - 1);
            const int left = leftRow ? f - 1 - (31 - std::countl_zero(leftRow)) : f;
            if (right + left < 3) A -= 1;
        }
        if (RelRank(sq, c) == 7) A += 5;
        if (PawnsOn(b, file, c) == 0) {
            A += 2;
            if (PawnsOn(b, file, o) == 0) {
                A += 2;
                if (RooksOn(b, file, c) >= 2) A += 3;
            }
        }
    }
    // The last queen in slot order tells whether the queen has left home.
    const bool hasQueen = p[QUEEN] != 0;
    bool queenAtHome = (p[QUEEN] & backRow) != 0;
    if ((p[QUEEN] & (p[QUEEN] - 1)) != 0) {
        for (int i = 0; i < 16; ++i) {
            const int sq = SlotSquare(b, c, i);
            if (sq >= 0 && TypeAt(b, sq) == QUEEN) queenAtHome = (Bit(sq) & backRow) != 0;
        }
    }
    if (!endgame && hasQueen && !queenAtHome) {
        const int status = CastleStatusOf(b, c);
        if (D == 0 && (status == 3 || status == 4))
            D += 2;
        else
            D -= 6;
    }
    if (!endgame) return D + A;

    const int K = KingSq(b, c);
    if (SideToMove(b) != c) {
        static constexpr int kFile[4] = {0, 0, 1, -1};
        static constexpr int kRow[4] = {-1, 1, 0, 0};
        for (int dir = 0; dir < 4; ++dir) {
            const int f = FileOf(K) + 2 * kFile[dir];
            const int r = RowOf(K) + 2 * kRow[dir];
            if (f >= 1 && f <= 8 && r >= 1 && r <= 8 && TypeAt(b, SquareAt(f, r)) == KING) {
                D += 12;
                break;
            }
        }
    }
    int around[8];
    if (IsWinningEndgame(b, c)) {
        const int k = KingSq(b, o);
        D += 4 * (5 - SquareDistance(K, k));
        const bool fileEdge = FileOf(k) == 1 || FileOf(k) == 8;
        const bool rowEdge = RowOf(k) == 1 || RowOf(k) == 8;
        if (fileEdge || rowEdge) D += 4;
        if (fileEdge && rowEdge) D += 4;
        D += 24;
        const int n = KingSquares(k, around);
        for (int i = 0; i < n; ++i)
            if (!x.Attacked(around[i], c)) D -= 3;
    } else if (Signature(b, c) == 0x8001 && OnlyKingLeft(b, o)) {
        return KingPawnEnding(b, c, D, A);
    } else {
        D += CentralisationTable[K];
        if (RelRank(K, c) > 4) D += 4;
        const bool bare = OnlyKingLeft(b, c);
        const int n = KingSquares(K, around);
        for (int i = 0; i < n; ++i) {
            const int p = around[i];
            if (!HoldsPawn(b, p)) continue;
            D += 1;
            if (bare) {
                D += 20 - 10 * (std::abs(FileOf(K) - FileOf(p)) + std::abs(RelRank(K, c) - RelRank(p, c)));
                if (RelRank(K, o) > RelRank(p, o)) D += 8;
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
        const int sq = std::countr_zero(set);
        placement += PawnCentreTable[c == WHITE ? sq : 63 - sq];
    }
    for (uint64_t set = ownPawns; set; set &= set - 1) ++counts[FileOf(std::countr_zero(set))];
    int v = 0;
    passedSet = 0;
    for (uint64_t set = ownPawns; set; set &= set - 1) {
        const int sq = std::countr_zero(set);
        const int r = RelRank(sq, c);
        const int f = FileOf(sq);
        if (r == 7) v += 4;
        bool unsupported = false;
        bool passed = false;
        if (!(enemyPawns & (kFileA << (f - 1)))) {
            unsupported = !(m.supporters[c][sq] & ownPawns);
            passed = !(m.stoppers[c][sq] & enemyPawns);
        }
        const bool isolated = counts[f - 1] == 0 && counts[f + 1] == 0;
        if (unsupported && !isolated) v -= 6;
        if (isolated) v -= (f <= 2 || f >= 7) ? 6 : 8;
        if (!isolated && r > 2 && !(m.backers[c][sq] & ownPawns)) v -= 1;
        if (passed) {
            passedSet |= Bit(sq);
            v += PassedPawnBonus(r);
            if (f == 1 || f == 8) v -= 3;
        }
        if (r > 3 && f != 8 && (ownPawns >> (sq + 1) & 1)) v += 4;
    }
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
    const uint64_t mix = black * 0x9E3779B97F4A7C15ull ^ white * 0xC2B2AE3D27D4EB4Full;
    PawnEntry& e = m_pawnCache[mix >> (64 - kPawnCacheBits)];
    if (e.pawns[BLACK] != black || e.pawns[WHITE] != white) {
        const EvalMasks& m = GetEvalMasks();
        e.pawns[BLACK] = black;
        e.pawns[WHITE] = white;
        e.score[BLACK] = PawnStructure(m, black, white, BLACK, e.passed[BLACK], e.placement[BLACK]);
        e.score[WHITE] = PawnStructure(m, white, black, WHITE, e.passed[WHITE], e.placement[WHITE]);
    }
    return e;
}

namespace {

int Pawns(const EvalContext& x, const PawnEntry& e, int c) {
    const Board* b = x.b;
    const EvalMasks& m = x.masks;
    const int o = 1 - c;
    const uint64_t ownHeavy = x.pieces[c][ROOK] | x.pieces[c][QUEEN];
    int v = e.score[c];
    // What the passed pawns' neighbours add: blockaders, the enemy king, a rook or queen behind.
    for (uint64_t set = e.passed[c]; set; set &= set - 1) {
        const int sq = std::countr_zero(set);
        const int r = RelRank(sq, c);
        const int bonus = PassedPawnBonus(r);
        // The first enemy piece in front blockades; own pieces are passed over.
        const uint64_t blockers = m.fileAhead[c][sq] & x.own[o];
        if (blockers) v -= NearestAhead(blockers, c) == sq + PawnStep(c) ? 2 * (bonus / 3) : bonus / 3;
        if (x.endgame) {
            const int k = KingSq(b, o);
            v += 2 * SquareDistance(k, sq);
            if (RelRank(k, c) > r) v -= 7;
        }
        // Behind it, the first enemy piece or own rook or queen decides.
        const uint64_t rear = m.fileBehind[c][sq] & (x.own[o] | ownHeavy);
        if (rear && (ownHeavy >> NearestBehind(rear, c) & 1)) v += 3;
    }
    return v;
}

int KingSafety(const EvalContext& x, int c) {
    const Board* b = x.b;
    const int o = 1 - c;
    const int K = KingSq(b, c);
    int v = 0;
    if (SideToMove(b) == c && x.Attacked(K, o)) v -= 5;
    if (!x.endgame || IsWinningEndgame(b, o)) {
        for (const uint8_t* t = KingTargetList(K); *t != kEndOfList; ++t)
            if (x.Attacked(*t, o)) v -= 3;
    }
    if (x.endgame) return v;
    if (RelRank(K, c) != 1) v -= 3;
    const int f = FileOf(K);
    const int front = RowOf(K) + (c == WHITE ? -1 : 1);
    const uint64_t ownPawns = x.pieces[c][PAWN];
    for (int nf = f - 1; nf <= f + 1; ++nf) {
        if (nf < 1 || nf > 8) continue;
        if (front >= 1 && front <= 8 && (ownPawns & Bit(SquareAt(nf, front)))) {
            v += 2;
            continue;
        }
        if (PawnsOn(b, nf, c) == 0 && PawnsOn(b, nf, o) == 0) v -= 1;
    }
    // An enemy rook or queen on the king's file or next to it.
    if ((x.pieces[o][ROOK] | x.pieces[o][QUEEN]) & x.masks.nearFiles[f]) v -= 2;
    return v;
}

int HangingPieces(const EvalContext& x, int c, EvalResults& results) {
    const Board* b = x.b;
    results = EvalResults{};
    int& hangingCount = results.hangingCount;
    int& trapped = results.trapped;
    int v = 0;
    const int o = 1 - SideToMove(b);
    // A pawn never hangs, nor does a piece the other side does not attack. The trapped flag ends
    // up set when any hanging piece is trapped, so the pieces may be visited in any order.
    for (uint64_t set = x.own[c] & ~x.pieces[c][PAWN]; set; set &= set - 1) {
        const int sq = std::countr_zero(set);
        if (!x.Attacked(sq, o)) continue;
        const int type = TypeAt(b, sq);
        if (!Hanging(x, sq, type, results)) continue;
        v -= 6;
        ++hangingCount;
        // A hanging piece without a safe square (or pinned) marks the side as having a trapped
        // piece; once marked, later pieces are not examined for it.
        if (trapped == 0) {
            trapped = 1;
            if (!IsPinnedAt(b, sq)) {
                int targets[32];
                const int n = TargetSquaresOf(b, sq, targets);
                for (int k = 0; k < n; ++k) {
                    if (!Hanging(x, targets[k], type, results)) {
                        trapped = 0;
                        break;
                    }
                }
            }
        }
    }
    if (hangingCount > 1) v -= 10;
    if (trapped) v -= 6;
    return v;
}
}  // namespace
