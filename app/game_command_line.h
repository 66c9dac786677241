#pragma once
// The game's command line. The game itself takes no options; it answers the two
// every Linux program answers, --help and --version, on stdout without opening
// a window, and refuses anything else before it touches the display.
#include <string>
#include <vector>

struct GameCommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::string error;  // with Refuse: what was wrong, for stderr
};

GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args);

// What --help prints: usage and the environment settings the game reads.
std::string GameUsageText();
// What --version prints: the program's name and version on one line.
std::string GameVersionText();
