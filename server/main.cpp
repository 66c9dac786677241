// korvendal-server: the game server the game's network play connects to.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "server/command_line.h"
#include "server/game_server.h"

namespace {

std::atomic<bool> g_stop{false};

void OnStopSignal(int) {
    g_stop.store(true);
}

void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the signal wakes poll() at once.
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // A write past the allowed file size fails with an error we handle (the result is kept
    // and written later) instead of ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = server::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "korvendal-server: " << error << "\n" << server::UsageText();
        return 2;
    }
    if (options->help || options->version) {
        std::cout << (options->help ? server::UsageText() : server::VersionText());
        return 0;
    }
    InstallStopHandlers();
    server::ServerConfig config;
    config.port = options->port;
    config.dataFolder = options->dataFolder;
    server::GameServer gameServer(std::move(config));
    if (!gameServer.Start(&error)) {
        // Most often another server already has the port.
        std::cerr << "korvendal-server: " << error << "\n";
        return 1;
    }
    // Whoever started us with port 0 learns the chosen one here.
    std::printf("port %u\n", static_cast<unsigned>(gameServer.Port()));
    std::fflush(stdout);
    gameServer.Run(g_stop);
    gameServer.Log("stopping");
    gameServer.Shutdown();
    return 0;
}
