#pragma once
// Builds the two opening books from lines of play in SAN, and checks finished books. The engine's
// own generator, hash and notation resolve every move, so the books always match the engine.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/move.h"

struct BookLine {
    std::string source;                              // file:line, for messages
    std::vector<std::pair<std::string, int>> moves;  // SAN and weight (-1: the default of 1)
};

// Parses the book text format: one line of play per text line, `#` comments, `SAN{w}` weights.
bool ParseBookText(const std::string& text, const std::string& name, std::vector<BookLine>& out,
                   std::string& error);

// The legal move of the position whose SAN (check signs and annotations ignored) is `san`.
Move ResolveSan(const Board& board, const std::string& san);
std::string SanOf(const Board& board, const Move& move);

class BookBuilder {
public:
    // Adds one line; false with a message on an illegal move, a hash collision or a conflict.
    bool Add(const BookLine& line, std::string& error);
    // The finished book of one colour (1 White to move, 0 Black to move).
    std::vector<uint8_t> Build(int colour, std::string& error) const;
    int Positions(int colour) const;

    static constexpr int kBuckets = 511;

private:
    struct Candidate {
        int index = 0;
        Move move;
        int weight = 0;
        int order = 0;
    };
    struct Position {
        std::vector<uint8_t> cells;  // 64 cells and the side to move
        std::vector<Move> generated;
        uint32_t key = 0;
        std::vector<Candidate> moves;
    };
    bool Record(const Board& board, const Move& move, int weight, const std::string& where,
                std::string& error);
    std::map<uint32_t, Position> m_positions;
    std::map<std::string, Move> m_resolved;
    int m_order = 0;
};

// Replays every entry of both books from the start position. Returns the number of entries
// reached; fills `errors` with every entry that names no legal move and every entry not reached.
int VerifyBooks(const std::vector<uint8_t>& white, const std::vector<uint8_t>& black,
                std::vector<std::string>& errors);
