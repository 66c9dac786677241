/*
 * Forwards the document's record calls to the move list view, which owns the entries and cursor,
 * so the view must outlive this adapter.
 */
#include "app/frame/log_view_game_log.h"

#include "app/frame/log_view.h"

void LogViewGameLog::AddMove(const Board& before, const UndoMove& move, const std::string& text,
                             const SearchResult* result) {
    // The view's flag argument is fixed at 1 for moves added this way.
    m_view.AddMove(before, move, text, result, 1);
}
int LogViewGameLog::GetCursor() const {
    return m_view.GetCursor();
}
int LogViewGameLog::GetTotal() const {
    return m_view.GetTotal();
}
const LoggedMove* LogViewGameLog::GetEntry(int index) const {
    return m_view.GetEntry(index);
}
bool LogViewGameLog::StepBack() {
    return m_view.StepBack();
}
bool LogViewGameLog::StepForward() {
    return m_view.StepForward();
}
void LogViewGameLog::Clear() {
    m_view.Clear();
}
