#pragma once
// The game record as the document keeps it: the move list's log, reached through this
// interface so that the document runs with or without the log's window.
#include <string>

#include "app/game/move_log.h"
#include "engine/board.h"

struct SearchResult;

class GameLog {
public:
    virtual ~GameLog() = default;
    // Drops the taken-back moves and appends this one (made on before).
    virtual void AddMove(const Board& before, const UndoMove& move, const std::string& text,
                         const SearchResult* result) = 0;
    virtual int GetCursor() const = 0;
    virtual int GetTotal() const = 0;
    virtual const LoggedMove* GetEntry(int index) const = 0;
    virtual bool StepBack() = 0;
    virtual bool StepForward() = 0;
    virtual void Clear() = 0;
    // The move that led to the current position; null at the start.
    const LoggedMove* GetLastEntry() const { return GetEntry(GetCursor() - 1); }
};

// A log without a window.
class MemoryGameLog final : public GameLog {
public:
    void AddMove(const Board&, const UndoMove& move, const std::string& text, const SearchResult*) override {
        m_log.Add(LoggedMove(move, text));
    }
    int GetCursor() const override { return m_log.GetCursor(); }
    int GetTotal() const override { return m_log.GetTotal(); }
    const LoggedMove* GetEntry(int index) const override { return m_log.GetEntry(index); }
    bool StepBack() override { return m_log.StepBack(); }
    bool StepForward() override { return m_log.StepForward(); }
    void Clear() override { m_log.Clear(); }

private:
    CMoveLog m_log;
};
