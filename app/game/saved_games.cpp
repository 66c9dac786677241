/*
 * Turns positions and game logs into the text a slot stores, and takes that text apart again. The
 * caption always goes first, ended by a line feed, and AfterCaption cuts at the first line feed,
 * so a caption must not contain one itself. GameSlotText writes the tags and lets GameMovesText
 * number and wrap the moves; GameRecordTokens later recovers the bare move words. Nothing is kept
 * between calls.
 */
#include "app/game/saved_games.h"

#include <cctype>
#include <cstdio>

#include "app/game/game_log.h"
#include "engine/notation.h"

namespace {
constexpr std::size_t kLineLimit = 70;  // a line is written out before it would reach this
constexpr std::size_t kCaptionWordLimit = 99;
constexpr std::size_t kTagLimit = 255;
constexpr std::size_t kTokenLimit = 19;

// The cast is needed because std::isspace is undefined for negative values other than EOF, which a
// non-ASCII byte becomes where char is signed.
bool IsBlank(char ch) {
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}
bool IsLetter(char ch) {
    return std::isalpha(static_cast<unsigned char>(ch)) != 0;
}
}  // namespace

std::string SlotValueName(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

std::string BoardSlotText(std::string_view caption, const Board& board) {
    std::string text(caption);
    text += '\n';
    text += GetFen(board);
    text += '\n';
    return text;
}

std::string GameMovesText(const std::vector<std::string>& moves) {
    std::string out;
    std::string line;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The number and White's move form one token, so a wrap cannot part them: index 4 gives
        // "3. " and the move, index 5 the move alone.
        std::string token;
        if (i % 2 == 0) token = std::to_string(i / 2 + 1) + ". ";
        token += moves[i];
        // The 1 counts the joining space: a 64-character line and a 5-character token make 70, so
        // the line is flushed first, while a 4-character token still fits at 69.
        if (!line.empty() && line.size() + 1 + token.size() >= kLineLimit) {
            out += line;
            out += '\n';
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += token;
    }
    if (!line.empty()) {
        out += line;
        out += '\n';
    }
    return out;
}

std::string GameSlotText(std::string_view caption, const GameLog& log, int engineColour, CalendarDate date) {
    char dateTag[64];
    std::snprintf(dateTag, sizeof dateTag, "[Date \"%d.%02d.%02d\"]\n", date.year, date.month, date.day);
    const std::string engine = std::string("\"") + kEngineName + "\"";
    const bool engineWhite = engineColour == WHITE;
    std::string text(caption);
    text += "\n[Event \"?\"]\n[Site \"?\"]\n";
    // A date or engine name may hold the digit 1 only because it stands inside brackets: outside
    // them, GameRecordTokens takes the first 1 for the start of the moves.
    text += dateTag;
    text += "[Round \"nil\"]\n";
    text += "[White " + (engineWhite ? engine : std::string("\"?\"")) + "]\n";
    text += "[Black " + (engineWhite ? std::string("\"?\"") : engine) + "]\n";
    text += "[Result \"*\"]\n\n";
    std::vector<std::string> moves;
    for (int i = 0; i < log.GetTotal(); ++i)
        if (const LoggedMove* entry = log.GetEntry(i)) moves.push_back(entry->GetText());
    text += GameMovesText(moves);
    return text;
}

// Leading line feeds count as blanks too, so a slot with an empty caption yields the first word of
// the line below it.
std::string SlotFirstWord(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && !IsBlank(text[end]) && end - begin < kCaptionWordLimit) ++end;
    return std::string(text.substr(begin, end - begin));
}

std::string_view AfterCaption(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    return lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
}

std::vector<std::string> GameRecordTokens(std::string_view text) {
    std::string_view rest = AfterCaption(text);
    std::size_t pos = 0;
    // The tag section: bracketed tags are skipped whole; the first move number ends it.
    while (pos < rest.size() && rest[pos] != '1') {
        if (rest[pos] == '[') {
            const std::size_t close = rest.find(']', pos + 1);
            const std::size_t limit = pos + 1 + kTagLimit;
            pos = close != std::string_view::npos && close < limit ? close + 1 : std::min(limit, rest.size());
        } else {
            ++pos;
        }
    }
    std::vector<std::string> tokens;
    while (true) {
        while (pos < rest.size() && !IsLetter(rest[pos])) ++pos;
        // Move numbers and their dots are passed over as non-letters: "1. e4 e5 2. Nf3" gives e4,
        // e5 and Nf3.
        if (pos >= rest.size()) break;
        const std::size_t start = pos;
        while (pos < rest.size() && !IsBlank(rest[pos])) ++pos;
        // A word longer than a token is one bad token, not several.
        tokens.emplace_back(rest.substr(start, std::min(pos - start, kTokenLimit)));
    }
    return tokens;
}
