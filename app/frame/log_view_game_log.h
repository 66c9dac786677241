#pragma once
// The document's game record kept in the main window's move list view.
#include <string>

#include "app/game/game_log.h"

class CLogView;

// The move list view of the main window.
class LogViewGameLog final : public GameLog {
public:
    explicit LogViewGameLog(CLogView& view) : m_view(view) {}
    void AddMove(const Board& before, const UndoMove& move, const std::string& text,
                 const SearchResult* result) override;
    int GetCursor() const override;
    int GetTotal() const override;
    const LoggedMove* GetEntry(int index) const override;
    bool StepBack() override;
    bool StepForward() override;
    void Clear() override;

private:
    CLogView& m_view;
};
