/*
 * Folds the flat move log into numbered lines, starting a new one at each White move.
 */
#include "app/game/game_moves.h"

#include "app/game/game_log.h"

std::vector<std::string> GameMovesLines(const GameLog& log) {
    std::vector<std::string> lines;
    const int total = log.GetTotal();
    for (int index = 0; index < total; ++index) {
        const LoggedMove& entry = *log.GetEntry(index);
        if (entry.MovedPiece().Colour() == WHITE || lines.empty()) {
            const std::string white = entry.MovedPiece().Colour() == WHITE ? entry.GetText() : "...";
            lines.push_back(std::to_string(lines.size() + 1) + ". " + white);
            if (entry.MovedPiece().Colour() == WHITE) continue;
        }
        lines.back() += '\t';
        lines.back() += entry.GetText();
    }
    return lines;
}
