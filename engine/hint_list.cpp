/*
 * Collects up to eight candidate moves on first use, from the opening book or, when that lists
 * none, from a search, then publishes them one per call through g_HintMove, wrapping round at the
 * end. The constructor already publishes the first hint.
 */
#include "engine/hint_list.h"

#include <memory>

#include "engine/opening_book.h"
#include "engine/search.h"

Move g_HintMove;

HintList::HintList(const Board& board, const GameHistory& history, const OpeningBook* book,
                   const EngineHost& host)
    : m_board(board), m_history(history), m_book(book), m_host(host) {
    Select();
}

void HintList::Select() {
    if (m_candidates[m_index].IsNull()) {
        if (m_host.notifier) m_host.notifier->BeginWait();
        m_count = m_book ? m_book->List(m_board, m_candidates.data(), kCandidates) : 0;
        if (m_count == 0) {
            // The engine object is large; a hint search may run nested inside another search.
            auto engine = std::make_unique<SearchEngine>(m_host);
            m_count = engine->BestMoves(m_board, m_history, m_candidates.data(), kCandidates);
        }
        if (m_host.notifier) m_host.notifier->EndWait();
        m_index = 0;
        g_HintMove = m_candidates[0];
    } else {
        g_HintMove = m_candidates[m_index];
    }
    // With nothing found the index stays on a null entry, so the next call looks again.
    if (g_HintMove.IsNull()) return;
    if (++m_index >= m_count) m_index = 0;
}
