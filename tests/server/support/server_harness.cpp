/*
 * Runs a real game server over a temporary folder, looped either by a thread of its own or by the
 * test through Step. The constructor starts listening before any thread exists, so the port is
 * known once it returns, and Stop ends the loop before shutting the server down.
 */
#include "tests/server/support/server_harness.h"

#include <cstdlib>

namespace server_test {

std::filesystem::path MakeTempFolder(const char* tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("korv-") + tag + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string. An empty path
    // means failure.
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

ServerHarness::ServerHarness(server::ServerConfig config, Loop loop) : m_folder(MakeTempFolder("server")) {
    config.port = 0;
    config.bindAddress = "127.0.0.1";
    config.dataFolder = m_folder.string();
    config.lobby.hashCost = server::HashCost::Minimum();
    // Every list goes out with the turn of the loop that changed it, so that what a client
    // reads after its own request includes every change made before it.
    config.lobby.listInterval = std::chrono::milliseconds(0);
    config.log = [this](const std::string& line) {
        // The server may log from its own thread while the test copies the lines in LogLines.
        std::lock_guard lock(m_logMutex);
        m_log.push_back(line);
    };
    m_server = std::make_unique<server::GameServer>(std::move(config));
    std::string error;
    m_started = m_server->Start(&error);
    if (!m_started) return;
    m_port = m_server->Port();
    if (loop == Loop::OwnThread) m_thread = std::thread([this] { m_server->Run(m_stop); });
}

void ServerHarness::Step() {
    // Stepping is left out while a thread runs the loop, so two threads never drive the server
    // together.
    if (m_started && !m_thread.joinable() && !m_stop) m_server->RunOnce(0);
}

ServerHarness::~ServerHarness() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void ServerHarness::Stop() {
    m_stop = true;
    // Shutdown must wait for the join, or it would run beside the loop. The destructor calls Stop
    // again, and a thread already joined is skipped.
    if (m_thread.joinable()) m_thread.join();
    if (m_server) m_server->Shutdown();
}

std::vector<std::string> ServerHarness::LogLines() const {
    std::lock_guard lock(m_logMutex);
    return m_log;
}

}  // namespace server_test
