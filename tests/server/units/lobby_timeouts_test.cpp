// Answers that never come: the lobby on a clock of the test's own, without
// sockets, checked through what it would send.
#include <gtest/gtest.h>

#include <filesystem>

#include "net/message_types.h"
#include "server/lobby.h"
#include "tests/server/support/server_harness.h"
#include "tests/server/support/test_client.h"

namespace server {
namespace {

using server_test::Message;
using server_test::TextMessage;

struct Sent {
    SessionId session;
    plat::WireMessage message;
};

class RecordingOutput : public LobbyOutput {
public:
    void Send(SessionId session, const plat::WireMessage& message) override {
        sent.push_back({session, message});
    }
    void Close(SessionId session) override { closed.push_back(session); }
    void Log(const std::string&) override {}

    // The last list each session got, and everything but lists.
    std::string LastList(SessionId session) const {
        std::string list;
        for (const Sent& s : sent)
            if (s.session == session && s.message.type == MSG_LOGIN)
                list = plat::WireDataToText(s.message.data);
        return list;
    }
    std::vector<plat::WireMessage> Others(SessionId session) const {
        std::vector<plat::WireMessage> out;
        for (const Sent& s : sent)
            if (s.session == session && s.message.type != MSG_LOGIN) out.push_back(s.message);
        return out;
    }

    std::vector<Sent> sent;
    std::vector<SessionId> closed;
};

class LobbyClock : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = server_test::MakeTempFolder("lobby");
        ASSERT_TRUE(m_accounts.Open((m_folder / "accounts.db").string()));
        LobbySettings settings;
        settings.hashCost = HashCost::Minimum();
        settings.logInTimeout = std::chrono::seconds(600);
        settings.offerTimeout = std::chrono::seconds(120);
        settings.acknowledgementTimeout = std::chrono::seconds(60);
        settings.maxRefusalsPerConnection = 100;
        settings.maxRefusalsPerAddress = 2;
        settings.refusalWindow = std::chrono::seconds(600);
        settings.now = [this] { return m_now; };
        m_lobby = std::make_unique<Lobby>(m_accounts, m_output, settings);
        LogIn(1, "a");
        LogIn(2, "b");
    }
    void TearDown() override {
        m_lobby.reset();
        m_accounts.Close();
        std::filesystem::remove_all(m_folder);
    }
    void LogIn(SessionId id, const std::string& name, const std::string& password = "pw") {
        m_lobby->Connected(id, "10.0.0.1");
        m_lobby->Received(id, TextMessage(MSG_LOGIN, name, "", password));
    }
    void Pass(int seconds) {
        m_now += std::chrono::seconds(seconds);
        m_lobby->Tick();
    }

    std::filesystem::path m_folder;
    AccountStore m_accounts;
    RecordingOutput m_output;
    Clock::time_point m_now{};
    std::unique_ptr<Lobby> m_lobby;
};

TEST_F(LobbyClock, AnUnansweredOfferClosesBothDialogsAndFreesThePlayersLater) {
    m_lobby->Received(1, Message(MSG_OFFER, "a", "b"));
    Pass(119);
    EXPECT_EQ(m_output.LastList(1), "a(0)0\nb(0)0\n");
    EXPECT_EQ(m_output.Others(1).size(), 0u);
    Pass(1);
    // Each side hears what closes its dialog: the offerer a decline, the offered a withdrawal.
    const auto toA = m_output.Others(1);
    ASSERT_EQ(toA.size(), 1u);
    EXPECT_EQ(toA[0].type, MSG_DECLINE);
    EXPECT_EQ(toA[0].from, "b");
    const auto toB = m_output.Others(2);
    ASSERT_EQ(toB.size(), 2u);
    EXPECT_EQ(toB[1].type, MSG_WITHDRAW);
    EXPECT_EQ(toB[1].from, "a");
    // a acknowledges and is free; b never does and is freed when the wait runs out.
    m_lobby->Received(1, Message(MSG_DECLINE, "a", ""));
    EXPECT_EQ(m_output.LastList(1), "a(0)1\nb(0)0\n");
    Pass(59);
    EXPECT_EQ(m_output.LastList(1), "a(0)1\nb(0)0\n");
    Pass(1);
    EXPECT_EQ(m_output.LastList(1), "a(0)1\nb(0)1\n");
}

TEST_F(LobbyClock, AConnectionThatNeverLogsInIsClosed) {
    m_lobby->Connected(5, "10.0.0.5");
    m_lobby->Received(5, TextMessage(MSG_LOGIN, "a b", "", "pw"));  // a refused name
    Pass(599);
    EXPECT_TRUE(m_output.closed.empty());
    Pass(1);
    EXPECT_EQ(m_output.closed, std::vector<SessionId>{5});
    // Logged-in players stay however long they are quiet.
    Pass(100000);
    EXPECT_EQ(m_output.closed, std::vector<SessionId>{5});
}

TEST_F(LobbyClock, AnAddressIsBlockedOnlyWithinItsWindow) {
    m_lobby->Connected(3, "10.0.0.9");
    for (const char* guess : {"x", "y"}) m_lobby->Received(3, TextMessage(MSG_LOGIN, "a", "", guess));
    m_lobby->Disconnected(1);
    // Two refusals block the address: even the right password is refused now.
    const std::size_t before = m_output.sent.size();
    m_lobby->Received(3, TextMessage(MSG_LOGIN, "a", "", "pw"));
    ASSERT_EQ(m_output.sent.size(), before + 1);
    EXPECT_EQ(m_output.sent.back().message.type, MSG_LOGIN_REFUSED);
    // Another address is not affected by it.
    LogIn(4, "a");
    EXPECT_EQ(m_output.LastList(4), "a(0)1\nb(0)1\n");
    m_lobby->Disconnected(4);
    Pass(601);
    m_lobby->Connected(6, "10.0.0.9");
    m_lobby->Received(6, TextMessage(MSG_LOGIN, "a", "", "pw"));
    EXPECT_EQ(m_output.LastList(6), "a(0)1\nb(0)1\n");
}

}  // namespace
}  // namespace server
