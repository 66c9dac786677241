/*
 * Rebuilds one colour's attack counts from the board, and values the exchange a capture starts
 * from those counts alone, without generating moves.
 */
#include "engine/attack_table.h"

#include "engine/board.h"

void AttackTable::Clear() {
    for (auto& planes : m_planes)
        for (uint64_t& plane : planes) plane = 0;
}

// Adds to the counts already there, so the colour's words must be zero beforehand or its pieces
// count twice.
void AttackTable::ComputeAll(const Board& board, int colour) {
    for (int slot = 0; slot < 16; ++slot) {
        const Square square = board.PieceSlot(colour, slot);
        if (square.IsValid()) AddPiece(board, square, colour);
    }
}

int StaticExchangeEval(const Board& board, const Move& move) {
    const Square to = move.To();
    const int mover = board.At(move.From()).Colour();
    int victim = board.At(to).Type();
    int capturer = board.At(move.From()).Type();
    AttackWord mine = board.Attacks(to, mover);
    mine.Remove(capturer);
    AttackWord theirs = board.Attacks(to, OppositeColour(mover));

    // Each side has at most 16 attackers, so the sequence has at most 32 captures.
    int gains[34];
    int n = 0;
    int acc = 0;
    int side = mover;
    for (;;) {
        int gain = PieceValue(victim);
        if (capturer == PAWN && to.Rank(side) == 8) gain += PieceValue(QUEEN) - PieceValue(PAWN);
        acc += side == mover ? gain : -gain;
        gains[n++] = acc;
        side = OppositeColour(side);
        victim = capturer;
        capturer = side == mover ? mine.PopLeastValuable() : theirs.PopLeastValuable();
        if (capturer == EMPTY || n >= 33) break;
    }
    // An opponent's last capture has no answer and only lowers the score, so it is taken as
    // played; n is then odd.
    if (n > 1 && n % 2 == 0) {
        gains[n - 2] = gains[n - 1];
        --n;
    }
    // Works backwards: the mover stops or recaptures, whichever is better (Max), and the opponent
    // chooses before that (Min).
    for (int i = n; i >= 3; i -= 2) gains[i - 3] = Min(gains[i - 3], Max(gains[i - 1], gains[i - 2]));
    return gains[0];
}
