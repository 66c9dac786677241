/*
 * Precomputes the square sets that the evaluation later combines with the board's occupancy. The
 * first call to GetEvalMasks runs Build once and later calls return the same object, so the sets
 * never change after that. Build takes ranks from each colour's own side, which lets one loop fill
 * both halves of the pawn sets.
 */
#include "engine/eval_masks.h"

#include <bit>

#include "engine/eval_tables.h"
#include "engine/geometry.h"

namespace {
uint64_t Bit(int sq) {
    return uint64_t{1} << sq;
}

// Walks from sq by its step and collects the squares before the target. From square 0 with target
// 27 and step 9 it passes 9 and 18, then reaches 27. Target 0 can mean none because a8 is no
// centre square.
void BuildPath(const SquareTable& target, const SquareTable& step, int sq, uint64_t& path, bool& reaches) {
    path = 0;
    reaches = false;
    const int t = target[sq];
    if (t == 0) return;
    const int d = step[sq];
    // A target with step 0 has nothing in between, so it counts as reached with an empty path.
    if (d == 0) {
        reaches = true;
        return;
    }
    for (int s = sq + d; s >= 0 && s < 64; s += d) {
        if (s == t) {
            reaches = true;
            return;
        }
        path |= Bit(s);
    }
    path = 0;
}

EvalMasks Build() {
    EvalMasks m{};
    for (int sq = 0; sq < 64; ++sq) {
        const Square square(sq);
        for (const uint8_t* t = KnightTargetList(sq); *t != kEndOfList; ++t) m.knight[sq] |= Bit(*t);
        BuildPath(DiagonalCentreTarget, DiagonalCentreStep, sq, m.diagonalPath[sq], m.diagonalReaches[sq]);
        BuildPath(OrthogonalCentreTarget, OrthogonalCentreStep, sq, m.orthogonalPath[sq],
                  m.orthogonalReaches[sq]);
        for (int dir = 0; dir < 4; ++dir)
            m.diagonalLength[sq][dir] = static_cast<uint8_t>(std::popcount(DiagonalRayMask(sq, dir)));
        const int f = square.File();
        for (int c = 0; c < 2; ++c) {
            const int r = square.Rank(c);
            for (int nf : {f - 1, f + 1}) {
                if (nf < 1 || nf > 8) continue;
                // A White pawn on e4 gets d2-d4 and f2-f4 as supporters, d5-d7 and f5-f7 as
                // stoppers, and d3 and f3 as backers.
                for (int rank = 2; rank <= r; ++rank)
                    m.supporters[c][sq] |= Square::OnRank(nf, rank, c).Bit();
                for (int rank = r + 1; rank <= 7; ++rank)
                    m.stoppers[c][sq] |= Square::OnRank(nf, rank, c).Bit();
                if (r > 1) m.backers[c][sq] |= Square::OnRank(nf, r - 1, c).Bit();
            }
            if ((f == 4 || f == 5) && (r == 3 || r == 4)) m.centreBlock[c] |= Bit(sq);
            for (int rank = r + 1; rank <= 8; ++rank) m.fileAhead[c][sq] |= Square::OnRank(f, rank, c).Bit();
            for (int rank = r - 1; rank >= 1; --rank) m.fileBehind[c][sq] |= Square::OnRank(f, rank, c).Bit();
        }
    }
    for (int f = 1; f <= 8; ++f)
        for (int nf = f - 1; nf <= f + 1; ++nf)
            if (nf >= 1 && nf <= 8)
                for (int row = 1; row <= 8; ++row) m.nearFiles[f] |= Square::OnRow(nf, row).Bit();
    return m;
}
}  // namespace

const EvalMasks& GetEvalMasks() {
    static const EvalMasks masks = Build();
    return masks;
}
