#pragma once
// The texts of the saved positions and games: what a slot holds, how a game is written as tags
// and numbered moves, and how the moves are read back. Pure functions of their inputs, so the
// document's handlers only move these texts between the board, the log and the settings.
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

class GameLog;

// The settings keep a slot's text in a buffer of this size, its terminating zero included.
constexpr std::size_t kSlotBufferSize = 10000;
constexpr int kSlotCount = 6;

// The engine's name in the game records.
inline constexpr const char* kEngineName = "Quarlon 1.2a";

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

// "board0", "game5": a slot's value name from its prefix and index.
std::string SlotValueName(std::string_view prefix, int slot);

// A position slot: the caption, a line feed, the FEN line and its line feed.
std::string BoardSlotText(std::string_view caption, const Board& board);

// A game slot: caption, the seven tags, an empty line, then every logged move (the taken-back
// ones included) numbered before each White move, wrapped so that no line reaches 70 characters.
std::string GameSlotText(std::string_view caption, const GameLog& log, int engineColour, CalendarDate date);
// The moves part alone, for a list of move texts.
std::string GameMovesText(const std::vector<std::string>& moves);

// The slot dialog shows a slot by the first word of its text (at most 99 characters).
std::string SlotFirstWord(std::string_view text);

// What follows the first line of a slot's text (the caption); empty when there is no line end.
std::string_view AfterCaption(std::string_view text);

// The move tokens of a game slot's text: the caption line and the tag section are skipped, and
// each token is a run of at most 19 characters from a letter up to white space.
std::vector<std::string> GameRecordTokens(std::string_view text);
