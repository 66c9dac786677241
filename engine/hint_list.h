#pragma once
// Hint moves for the user: the book's moves of the position, or else the best moves of a short
// search. Each selection publishes the hint being shown in g_HintMove.
#include <array>

#include "engine/board.h"
#include "engine/game_history.h"
#include "engine/host.h"
#include "engine/move.h"

class OpeningBook;

extern Move g_HintMove;

class HintList {
public:
    static constexpr int kCandidates = 8;
    // book may be null (no books loaded).
    HintList(const Board& board, const GameHistory& history, const OpeningBook* book, const EngineHost& host);
    void Next() { Select(); }
    int Count() const { return m_count; }

private:
    void Select();
    Board m_board;
    GameHistory m_history;  // a copy: the game's history may be replaced while hints are shown
    const OpeningBook* m_book;
    EngineHost m_host;
    std::array<Move, kCandidates> m_candidates{};
    int m_count = 0;
    int m_index = 0;
};
