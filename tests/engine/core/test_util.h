#pragma once
// Shared helpers of the engine-core tests: positions by FEN, moves by coordinates, and the full
// comparison of a board's incrementally kept fields with a fresh rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/notation.h"

inline Board FromFen(const std::string& fen) {
    Board board;
    PositionError error = PositionError::None;
    EXPECT_TRUE(SetFen(board, fen, &error)) << fen << ": " << PositionErrorText(error);
    return board;
}

inline Square Sq(const char* text) {
    return ParseSquare(text);
}

// "e2e4" or "e7e8q".
inline Move Mv(const std::string& text) {
    int promotion = kNoPromotion;
    if (text.size() > 4) promotion = PieceTypeFromLetter(static_cast<char>(text[4] - 'a' + 'A'));
    return Move(ParseSquare(text.substr(0, 2)), ParseSquare(text.substr(2, 2)), promotion);
}

// Plays the moves on the board, each completed from the position it is played in.
inline void Play(Board& board, const std::vector<std::string>& moves) {
    for (const auto& text : moves) board.MakeMove(DetailedMove(board, Mv(text)));
}

inline std::vector<int> SlotSquares(const Board& board, int colour) {
    std::vector<int> squares;
    for (int i = 0; i < 16; ++i)
        if (board.PieceSlot(colour, i).IsValid()) squares.push_back(board.PieceSlot(colour, i).Index());
    std::sort(squares.begin(), squares.end());
    return squares;
}

// Every derived field equals what a rebuild computes from the cells and the side; slots may
// differ in order only. Returns a description of the first difference, or an empty string.
inline std::string CompareWithRebuild(const Board& board) {
    Board fresh = board;
    fresh.Rebuild();
    for (int colour = 0; colour < 2; ++colour) {
        if (SlotSquares(board, colour) != SlotSquares(fresh, colour)) return "piece list";
        for (int i = 0; i < 16; ++i) {
            const Square s = board.PieceSlot(colour, i);
            if (!s.IsNone() && (board.At(s).IsEmpty() || board.At(s).Colour() != colour)) return "slot cell";
        }
        if (board.KingSquare(colour) != fresh.KingSquare(colour)) return "king square";
        for (int type = PAWN; type <= KING; ++type)
            if (board.PieceSet(type, colour) != fresh.PieceSet(type, colour)) return "piece sets";
        if (!(board.GetMaterial(colour) == fresh.GetMaterial(colour))) return "material";
        for (int file = 0; file < 10; ++file) {
            if (board.PawnsOnFile(file, colour) != fresh.PawnsOnFile(file, colour)) return "pawn counts";
            if (board.RooksOnFile(file, colour) != fresh.RooksOnFile(file, colour)) return "rook counts";
        }
    }
    if (board.Hash() != fresh.Hash()) return "hash";
    for (int s = 0; s < 64; ++s)
        for (int colour = 0; colour < 2; ++colour)
            if (!(board.Attacks(Square(s), colour) == fresh.Attacks(Square(s), colour)))
                return "attacks on square " + std::to_string(s) + " colour " + std::to_string(colour);
    return "";
}

// Equal positions, slot order aside.
inline bool SamePosition(const Board& a, const Board& b) {
    for (int s = 0; s < 64; ++s)
        if (!(a.At(Square(s)) == b.At(Square(s)))) return false;
    for (int colour = 0; colour < 2; ++colour) {
        if (SlotSquares(a, colour) != SlotSquares(b, colour)) return false;
        if (a.CastleStatus(colour) != b.CastleStatus(colour)) return false;
        if (a.EnPassantSquare(colour) != b.EnPassantSquare(colour)) return false;
    }
    return a.SideToMove() == b.SideToMove() && a.Hash() == b.Hash() && CompareWithRebuild(a).empty();
}

// The standard perft suite with the published leaf counts.
struct PerftCase {
    const char* name;
    const char* fen;
    std::vector<uint64_t> counts;  // depth 1, 2, ...
};

inline const std::vector<PerftCase>& PerftSuite() {
    static const std::vector<PerftCase> suite = {
        {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
        {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
        {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
        {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467}},
        {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
        {"position6",
         "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
         {46, 2079, 89890}},
    };
    return suite;
}
