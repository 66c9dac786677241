#pragma once
// The moves played so far (and, while a search runs, the line being searched), each with the
// position it produced, plus occurrence counters that let the repetition test answer "no" at
// once for most positions.
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/move.h"

struct HistoryEntry {
    DetailedMove move;
    uint32_t hash = 0;
    int32_t castleBlack = 0;
    int32_t castleWhite = 0;

    // Same hash and both castle statuses; en-passant squares do not take part.
    bool SamePosition(const HistoryEntry& other) const {
        return hash == other.hash && castleBlack == other.castleBlack && castleWhite == other.castleWhite;
    }
};

class GameHistory {
public:
    GameHistory() { m_entries.reserve(100); }

    // The board must already be the position after the move.
    void Push(const Board& board, const DetailedMove& move);
    // Drops the last entry; nothing happens on an empty list.
    void Pop();
    // How often the board's position occurs in the list, back to the last irreversible move; the
    // position before the list's first move never counts.
    int RepetitionCount(const Board& board) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const HistoryEntry& At(int index) const { return m_entries[index]; }
    int Counter(uint32_t hash) const { return m_counters[hash & 127]; }

private:
    std::vector<HistoryEntry> m_entries;
    int m_counters[128] = {};
};

// The history of the current game: the application creates it before the document and ends it after.
extern GameHistory* g_pGameHistory;
