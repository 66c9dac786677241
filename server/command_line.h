#pragma once
// The server's command line: "--port N" (0 lets the system choose) and
// "--data FOLDER". Started by the game's SERVER button it gets neither.
// "--help" and "--version" only print and end the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct CommandLine {
    std::uint16_t port = 1301;
    std::string dataFolder;  // empty: the default folder
    bool help = false;       // print the usage and stop
    bool version = false;    // print the name and version and stop
};

// The options, or nothing with the reason in error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);

// What --help prints, and the line under an error.
std::string UsageText();
// What --version prints: the program's name and version.
std::string VersionText();

}  // namespace server
