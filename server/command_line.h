#pragma once
// The server's command line: "--port N" (0 lets the system choose) and
// "--data FOLDER". Started by the game's SERVER button it gets neither.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct CommandLine {
    std::uint16_t port = 1301;
    std::string dataFolder;  // empty: the default folder
};

// The options, or nothing with the reason in error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);

}  // namespace server
