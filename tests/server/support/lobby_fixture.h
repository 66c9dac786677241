#pragma once
// The lobby in-process: on a clock of the test's own, with its output
// recorded, its password jobs run when the test says so, and a store whose
// writes can be made to fail as on a full disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/message_types.h"
#include "server/deferred_password_work.h"
#include "server/lobby.h"
#include "tests/server/support/server_harness.h"
#include "tests/server/support/test_client.h"

namespace server_test {

struct Sent {
    server::SessionId session;
    plat::WireMessage message;
};

class RecordingOutput : public server::LobbyOutput {
public:
    void Send(server::SessionId session, const plat::WireMessage& message) override {
        sent.push_back({session, message});
    }
    void Close(server::SessionId session) override { closed.push_back(session); }
    void Log(const std::string& line) override { log.push_back(line); }

    // The last list the session got ("" for none), and everything but lists.
    std::string LastList(server::SessionId session) const;
    int ListCount(server::SessionId session) const;
    std::vector<plat::WireMessage> Others(server::SessionId session) const;
    // The types of what the session got, lists included, in order.
    std::vector<int> Types(server::SessionId session) const;
    bool Logged(const std::string& part) const;

    std::vector<Sent> sent;
    std::vector<server::SessionId> closed;
    std::vector<std::string> log;
};

// A store whose writes fail while failWrites is set, as they would on a full disk.
class FailingStore : public server::AccountStore {
public:
    bool Create(std::string_view name, const std::string& hash) override {
        return !failWrites && AccountStore::Create(name, hash);
    }
    bool RecordGame(const server::GameResult& result) override {
        return !failWrites && AccountStore::RecordGame(result);
    }
    bool failWrites = false;
};

// Public, so that the lambdas of a table of cases can act through it.
class LobbyTest : public ::testing::Test {
public:
    // The settings every lobby test starts from; a test changes its copy before Start().
    static server::LobbySettings BaseSettings();
    void SetUp() override;
    void TearDown() override;
    // Makes the lobby; SetUp calls it with BaseSettings() unless a test has called it.
    void Start(server::LobbySettings settings);

    // Connects and sends the log-in; with run set, the password work is done at once.
    void Connect(server::SessionId id, const std::string& address = "10.0.0.1");
    void Send(server::SessionId id, const plat::WireMessage& message);
    void TryLogIn(server::SessionId id, const std::string& name, const std::string& password = "pw",
                  bool run = true);
    void LogIn(server::SessionId id, const std::string& name, const std::string& address = "10.0.0.1");
    // The answer to the last log-in attempt of the session: MSG_LOGIN, MSG_LOGIN_REFUSED,
    // MSG_WRONG_NAME, or -1 for none yet.
    int LastAnswer(server::SessionId id) const;
    void Pass(std::chrono::milliseconds time);
    void PassSeconds(int seconds) { Pass(std::chrono::seconds(seconds)); }
    // Offer and accept: white is the offerer.
    void StartGame(server::SessionId white, const std::string& whiteName, server::SessionId black,
                   const std::string& blackName);
    void Move(server::SessionId id, const std::string& from, const std::string& to, const char* a,
              const char* b);

    std::filesystem::path m_folder;
    FailingStore m_accounts;
    RecordingOutput m_output;
    server::DeferredPasswordWork m_passwords;
    server::Clock::time_point m_now{};
    std::unique_ptr<server::Lobby> m_lobby;
};

}  // namespace server_test
