#pragma once
// The lines of the game-moves list: one per move number, White's move and, after a tab,
// Black's.
#include <string>
#include <vector>

class GameLog;

// Every logged move, the taken-back ones included, in their standard algebraic text. A game that
// began with Black to move starts with "1. ..." and Black's move.
std::vector<std::string> GameMovesLines(const GameLog& log);
