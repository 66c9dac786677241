#pragma once
// A minimal client for an external UCI engine, used only by the offline widening step.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/move.h"

class UciEngine {
public:
    ~UciEngine();
    // Starts the engine at `path` with its own arguments (gnuchess needs --uci).
    bool Start(const std::string& path, const std::vector<std::string>& args = {});
    void Send(const std::string& line);
    bool ReadLine(std::string& line);
    // Sends the command and reads until a line starting with `until`; returns every line read.
    std::vector<std::string> Ask(const std::string& command, const std::string& until);

    struct Scored {
        std::string move;  // coordinate form, e2e4
        int score = 0;     // centipawns from the side to move; mates map to +-(100000 - plies)
    };
    // MultiPV search of a position at a fixed node count; the deepest complete line of each rank.
    std::vector<Scored> Analyse(const std::string& movesFromStart, int nodes);

private:
    int m_pid = -1;
    FILE* m_in = nullptr;   // what we write to the engine
    FILE* m_out = nullptr;  // what we read from it
};

// Coordinate text of a move as UCI writes it (e2e4, e7e8q), and the legal move it names.
std::string MoveToUci(const Move& move);
Move UciToMove(const Board& board, const std::string& text);
