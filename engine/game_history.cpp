/*
 * Pushes and pops keep a stack of positions in step with 128 bucket counters, and the repetition
 * count walks that stack from the newest entry.
 */
#include "engine/game_history.h"

GameHistory* g_pGameHistory = nullptr;

namespace {
HistoryEntry EntryOf(const Board& board, const DetailedMove& move) {
    HistoryEntry entry;
    entry.move = move;
    entry.hash = board.Hash();
    entry.castleBlack = board.CastleStatus(BLACK);
    entry.castleWhite = board.CastleStatus(WHITE);
    return entry;
}

// Nothing before a capture, a pawn move, castling, en passant or a promotion can recur.
bool Irreversible(const DetailedMove& move) {
    const int captured = move.CapturedPiece().Type();
    return (captured >= PAWN && captured <= KING) || move.MovedPiece().Type() == PAWN ||
           move.GetKind() != KIND_NORMAL;
}
}  // namespace

void GameHistory::Push(const Board& board, const DetailedMove& move) {
    m_entries.push_back(EntryOf(board, move));
    ++m_counters[board.Hash() & 127];
}

void GameHistory::Pop() {
    if (m_entries.empty()) return;
    // Uses the stored hash, so the bucket Push raised is lowered whatever the board now holds.
    --m_counters[m_entries.back().hash & 127];
    m_entries.pop_back();
}

int GameHistory::RepetitionCount(const Board& board) const {
    // Hashes 5 and 133 share bucket 5, so a non-zero counter still needs the walk.
    if (m_entries.empty() || m_counters[board.Hash() & 127] == 0) return 0;
    const HistoryEntry key = EntryOf(board, DetailedMove());
    int count = 0;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->SamePosition(key)) ++count;
        // Tested after the comparison, since the position an irreversible move produced can itself
        // recur.
        if (Irreversible(it->move)) break;
    }
    return count;
}
