#pragma once
// A game server running in-process on its own thread, on a port the system
// chooses, over a fresh data folder, with the cheapest password hashing and
// its log kept for the test to read. A test whose own thread runs engine code
// steps the server itself instead: the engine's search keeps process-wide
// state, as one program has only one UI thread.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/game_server.h"

namespace server_test {

class ServerHarness {
public:
    // settings lets a test tighten limits; the harness sets the hash cost and the log.
    enum class Loop { OwnThread, Stepped };
    explicit ServerHarness(server::ServerConfig config = {}, Loop loop = Loop::OwnThread);
    ~ServerHarness();

    bool Started() const { return m_started; }
    std::uint16_t Port() const { return m_port; }
    const std::filesystem::path& DataFolder() const { return m_folder; }
    std::vector<std::string> LogLines() const;
    // With Loop::Stepped: handles what is pending, without waiting.
    void Step();
    // Stops the loop and closes everything; the data folder stays until destruction.
    void Stop();

private:
    std::filesystem::path m_folder;
    std::unique_ptr<server::GameServer> m_server;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_started = false;
    std::uint16_t m_port = 0;
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

// A fresh empty folder under the system's temporary folder.
std::filesystem::path MakeTempFolder(const char* tag);

}  // namespace server_test
