/*
 * Turns the program's arguments into a CommandLine and builds the texts for --help and --version.
 * ParseCommandLine goes through the list once and stops at the first argument it cannot use; error
 * must not be null.
 */
#include "server/command_line.h"

#include <charconv>

namespace server {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before either option steps on to its value, so that args[++i] stays inside the
        // list.
        if ((arg == "--port" || arg == "--data") && i + 1 >= args.size()) {
            *error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--port") {
            // The next argument is the value whatever it looks like: "--port --help" ends with
            // "not a port: --help".
            const std::string& value = args[++i];
            unsigned port = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // The parse must reach the end of the text, or "80x" would pass as 80. An unsigned
            // parse refuses "-1", and 70000 fits unsigned but not a port, so the cast below loses
            // nothing.
            if (ec != std::errc() || end != value.data() + value.size() || port > 65535) {
                *error = "not a port: " + value;
                return std::nullopt;
            }
            options.port = static_cast<std::uint16_t>(port);
        } else if (arg == "--data") {
            options.dataFolder = args[++i];
            if (options.dataFolder.empty()) {
                *error = "--data needs a folder";
                return std::nullopt;
            }
        } else {
            *error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    return options;
}

std::string UsageText() {
    return "usage: korvendal-server [--port N] [--data FOLDER]\n"
           "  --port N       listen on TCP port N (default 1301; 0 lets the system choose)\n"
           "  --data FOLDER  keep the accounts and news.txt in FOLDER\n"
           "                 (default $XDG_DATA_HOME/korvendal-server)\n"
           "  --help         show this text\n"
           "  --version      show the name and version\n";
}

std::string VersionText() {
    return std::string("korvendal-server ") + KORV_SERVER_VERSION + "\n";
}

}  // namespace server
