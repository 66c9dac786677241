// The slot texts and the game-record reader, as pure functions.
#include <gtest/gtest.h>

#include <sstream>

#include "app/game/saved_games.h"
#include "engine/notation.h"

namespace {

// Checks the text formats of the slots without a dialog or a settings key: building a board slot,
// cutting the caption to its first word, numbering and wrapping moves, and reading moves back from
// a game record. This helper splits generated text at line feeds, so the wrapping test can look at
// each line and at the first token of the line after it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SlotTexts, PositionSlotIsCaptionLineFeedAndFenLine) {
    Board board;
    board.SetInitial();
    EXPECT_EQ(BoardSlotText("Opening", board),
              "Opening\nrnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n");
    EXPECT_EQ(SlotValueName("board", 0), "board0");
    EXPECT_EQ(SlotValueName("game", 5), "game5");
}

TEST(SlotTexts, FirstWordOfTheCaption) {
    // A first word of 150 characters comes back cut to 99. The empty caption in the fourth case
    // gives the first word of the position instead, since leading white space, line feeds
    // included, is skipped.
    const std::string longWord(150, 'x');
    const struct {
        std::string text, word;
    } cases[] = {
        {"Opening\nrnbqkbnr/8 w - - 0 1\n", "Opening"},
        {"Two words\nfen\n", "Two"},
        {"  padded caption\n", "padded"},
        {"\nrnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n",
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
        {longWord + "\n", std::string(99, 'x')},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotFirstWord(c.text), c.word) << c.text;
}

// Every line stays below 70 characters, and no line could have taken the next token.
TEST(SlotTexts, MovesAreNumberedAndWrappedBelowSeventy) {
    std::vector<std::string> moves;
    // Tokens of 5, 2 and 5 characters in turn, 30 plies or 15 full moves, enough text to force a
    // wrap.
    for (int i = 0; i < 30; ++i) moves.push_back(i % 3 == 0 ? "Nbxd7" : i % 3 == 1 ? "e4" : "O-O-O");
    const std::vector<std::string> lines = Lines(GameMovesText(moves));
    ASSERT_GT(lines.size(), 1u);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LT(lines[i].size(), 70u) << lines[i];
        EXPECT_NE(lines[i].back(), ' ');
        std::istringstream in(lines[i]);
        for (std::string w; in >> w;) words.push_back(w);
        if (i + 1 < lines.size()) {
            // The first token of the next line (with its number) did not fit.
            std::istringstream next(lines[i + 1]);
            std::string first, second;
            next >> first;
            std::string token = first;
            // A move number counts as one token with the move after it, such as "7. e4".
            if (first.back() == '.') {
                next >> second;
                token += " " + second;
            }
            // The line, one space and the next token must reach 70, which proves the break was
            // needed.
            EXPECT_GE(lines[i].size() + 1 + token.size(), 70u) << lines[i];
        }
    }
    // Numbers 1 to 15 before the White moves, the moves themselves in order.
    int number = 1;
    std::size_t ply = 0;
    for (const std::string& w : words) {
        if (w.back() == '.') {
            EXPECT_EQ(w, std::to_string(number++) + ".");
            // Numbers stand before White's moves, which have even ply indexes.
            EXPECT_EQ(ply % 2, 0u);
        } else {
            ASSERT_LT(ply, moves.size());
            EXPECT_EQ(w, moves[ply++]);
        }
    }
    // One past the last number, because number is incremented after each match.
    EXPECT_EQ(number, 16);
    EXPECT_EQ(ply, moves.size());
    EXPECT_EQ(GameMovesText({}), "");
}

TEST(SlotTexts, ReaderSkipsCaptionTagsAndNumbers) {
    const std::string text =
        "My game 1\n[Event \"Round 1 of 12\"]\n[Site \"?\"]\n[Date \"2026.12.26\"]\n\n"
        "1. e4 e5 2. Nf3 Nc6 3. O-O-O\nBb5+ 1-0 *\n";
    // The digits inside the Event tag, the move numbers and the results 1-0 and * are dropped,
    // while castling keeps its hyphens.
    EXPECT_EQ(GameRecordTokens(text), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "O-O-O", "Bb5+"}));
    // A word longer than a token is one token of 19 characters.
    const auto tokens = GameRecordTokens("c\n\n1. " + std::string(30, 'a') + " e4\n");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], std::string(19, 'a'));
    EXPECT_EQ(tokens[1], "e4");
    // Without a line feed the whole text is the caption, so no moves remain.
    EXPECT_TRUE(GameRecordTokens("caption only").empty());
}

}  // namespace
