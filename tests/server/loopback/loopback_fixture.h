#pragma once
// A server on loopback and raw clients that log in to it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "net/message_types.h"
#include "platform/sock/wire_encoder.h"
#include "tests/server/support/server_harness.h"
#include "tests/server/support/test_client.h"

namespace server_test {

struct ListedPlayer {
    int rating = 0;
    char status = '?';
    bool operator==(const ListedPlayer&) const = default;
};
using PlayersMap = std::map<std::string, ListedPlayer>;

// "name(rating)status\n" lines, as the server writes them.
inline PlayersMap ParsePlayers(const std::string& text) {
    PlayersMap players;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto open = line.rfind('(');
        const auto close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close + 2 != line.size()) {
            ADD_FAILURE() << "bad line " << line;
            continue;
        }
        players[line.substr(0, open)] = {std::stoi(line.substr(open + 1, close - open - 1)), line.back()};
    }
    return players;
}

inline std::string Text(const plat::WireMessage& m) {
    return plat::WireDataToText(m.data);
}

class LoopbackTest : public ::testing::Test {
protected:
    explicit LoopbackTest(server::ServerConfig config = {}) : m_server(std::move(config)) {}

    void SetUp() override { ASSERT_TRUE(m_server.Started()); }

    std::unique_ptr<TestClient> Connect() {
        auto client = std::make_unique<TestClient>();
        EXPECT_TRUE(client->Connect(m_server.Port()));
        return client;
    }
    // A client logged in under the name (password "pw"); the accepting list is consumed.
    std::unique_ptr<TestClient> LoggedIn(const std::string& name) {
        auto client = Connect();
        EXPECT_TRUE(client->LogIn(name, "pw")) << name;
        return client;
    }
    // The players list as it stands for this client: the last one among all that have arrived.
    static PlayersMap LastList(TestClient& client, const std::string& ownName) {
        EXPECT_TRUE(client.Drain(ownName));
        EXPECT_TRUE(client.LastListText()) << "no players list for " << ownName;
        return ParsePlayers(client.LastListText().value_or(""));
    }
    // Reads lists until one without the name comes (a departure seen from another connection).
    static PlayersMap ListWithout(TestClient& client, const std::string& name) {
        for (;;) {
            const auto m = client.ReceiveType(MSG_LOGIN);
            if (!m) {
                ADD_FAILURE() << "no list without " << name;
                return {};
            }
            PlayersMap players = ParsePlayers(Text(*m));
            if (!players.count(name)) return players;
        }
    }
    // Nothing of the type has reached the client (up to now: see TestClient::Drain).
    static void ExpectNone(TestClient& client, const std::string& ownName, int type) {
        const auto seen = client.Drain(ownName);
        ASSERT_TRUE(seen) << ownName;
        for (const auto& m : *seen) EXPECT_NE(m.type, type) << ownName;
    }
    // Offer and accept: white is the offerer.
    void StartGame(TestClient& white, const std::string& whiteName, TestClient& black,
                   const std::string& blackName) {
        ASSERT_TRUE(AgreeGame(white, whiteName, black, blackName));
    }

    ServerHarness m_server;
};

}  // namespace server_test
