#pragma once
// The game record the move list keeps: every move made, with what unmaking it needs and its
// standard algebraic text, and a cursor past which lie the moves taken back.
#include <string>
#include <utility>

#include "app/game/redo_log.h"
#include "engine/move.h"

class LoggedMove : public UndoMove {
public:
    LoggedMove() = default;
    LoggedMove(const UndoMove& move, std::string text) : UndoMove(move), m_text(std::move(text)) {}

    const UndoMove& GetMove() const { return *this; }
    // The standard algebraic text, as the document wrote it.
    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
};

using CMoveLog = RedoLog<LoggedMove>;
