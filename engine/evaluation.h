#pragma once
// Static evaluation, in units where a pawn is 64, always from the side to move's view. The search
// adds the material balance and the positional sum. Every term only reads the board.
#include <cstdint>
#include <memory>

#include "engine/board.h"

int EvaluateMaterial(const Board* board, int colour);
int EvaluateMaterialToMove(const Board* board);
int IsEndgame(const Board* board, int colour);
int IsWinningEndgame(const Board* board, int colour);
int EvalCastleStatus(const Board* board, int colour);
int IsHanging(const Board* board, Square square, int pieceType);
int IsPassedPawn(const Board* board, Square square, int fromRank, int toRank, int searchColour,
                 int frameColour);
int SquareDistance(Square a, Square b);  // file distance + rank distance

// What the hanging-piece term leaves for the search to read right after an evaluation.
struct EvalResults {
    int hangingCount = 0;
    int trapped = 0;        // some hanging piece has no safe square
    int hangingByPawn = 0;  // some hanging piece is attacked by a pawn
};

// One search's evaluation: the endgame flag of the position being evaluated, the results of the
// last hanging-piece term, and a cache of pawn-structure terms kept from one position to the
// next. Each search owns one, so searches never share scratch.
class Evaluator {
public:
    Evaluator();
    int EvaluatePosition(const Board* board);  // also sets the endgame flag
    int EvalPiecePlacement(const Board* board, int colour);
    int EvalPieces(const Board* board, int colour) const;
    int EvalPawns(const Board* board, int colour);
    int EvalKingSafety(const Board* board, int colour) const;
    int EvalHangingPieces(const Board* board, int colour);  // for the side to move only

    // The terms read the flag EvaluatePosition sets; a caller of a single term sets it first.
    int EndgameFlag() const { return m_endgame; }
    void SetEndgameFlag(int flag) { m_endgame = flag; }
    int LastHangingCount() const { return m_results.hangingCount; }
    int LastTrappedFlag() const { return m_results.trapped; }

    // Pawn structures repeat across a search far more than positions do, so their part of the
    // term is kept by the exact pair of pawn sets. An entry holds nothing but what those sets
    // determine; an empty entry (no pawns at all) is already right.
    struct PawnEntry {
        uint64_t pawns[2];
        uint64_t passed[2];
        int score[2];
        int placement[2];  // the pawns' part of the placement term
    };

private:
    // A search meets the same position again and again (captures in another order, moves that
    // transpose), so whole evaluations are kept too. The sum depends on the cells, the side to
    // move and the castle statuses only, and on the slot order when a side has two queens (the
    // last queen in slot order decides whether the queen has left home): such positions are not
    // kept. An entry holds the position itself, so a hit is always exact.
    struct PositionEntry {
        uint64_t cells[8];
        uint8_t side;
        uint8_t castle[2];
        uint8_t endgame;
        int32_t value;
        EvalResults results;
    };
    static constexpr int kPawnCacheBits = 13;
    // 4096 positions (about 360 KB) stay near the processor; a table sixteen times larger finds a
    // few more of them but waits on memory at every look-up and is slower.
    static constexpr int kPositionCacheBits = 12;
    const PawnEntry& LookUpPawns(uint64_t black, uint64_t white);
    int Compute(const Board* board);

    int m_endgame = 0;
    EvalResults m_results;
    std::unique_ptr<PawnEntry[]> m_pawnCache;
    std::unique_ptr<PositionEntry[]> m_positions;
};
