// Answers that never come and log-ins that never finish: the lobby on a clock
// of the test's own, without sockets, checked through what it would send.
#include "tests/server/support/lobby_fixture.h"

namespace server_test {
namespace {

class LobbyClock : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LogIn(1, "a");
        LogIn(2, "b");
    }
};

TEST_F(LobbyClock, AnUnansweredOfferClosesBothDialogsAndFreesThePlayersLater) {
    Send(1, Message(MSG_OFFER, "a", "b"));
    PassSeconds(119);
    EXPECT_EQ(m_output.LastList(1), "a(0)0\nb(0)0\n");
    EXPECT_EQ(m_output.Others(1).size(), 0u);
    PassSeconds(1);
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
    Send(1, Message(MSG_DECLINE, "a", ""));
    EXPECT_EQ(m_output.LastList(1), "a(0)1\nb(0)0\n");
    PassSeconds(59);
    EXPECT_EQ(m_output.LastList(1), "a(0)1\nb(0)0\n");
    PassSeconds(1);
    EXPECT_EQ(m_output.LastList(1), "a(0)1\nb(0)1\n");
}

TEST_F(LobbyClock, AConnectionThatDoesNotLogInIsClosedSoonerTheLessItHasSent) {
    struct Case {
        const char* what;
        std::function<void(LobbyTest&, server::SessionId)> act;
        int closedAfter;  // seconds
    };
    const Case cases[] = {
        // Idle, or trickling: nothing whole arrives, and the client sends its log-in at once.
        {"nothing", [](LobbyTest&, server::SessionId) {}, 15},
        {"a chat line",
         [](LobbyTest& t, server::SessionId id) { t.Send(id, TextMessage(MSG_CHAT, "x", "", "hi")); }, 15},
        // After a refusal the user is typing in the client's dialog on this connection.
        {"a refused name", [](LobbyTest& t, server::SessionId id) { t.TryLogIn(id, "a b"); }, 300},
        {"a refused password", [](LobbyTest& t, server::SessionId id) { t.TryLogIn(id, "a", "wrong"); }, 300},
    };
    server::SessionId id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        Connect(id, "10.0.0.5");
        c.act(*this, id);
        m_output.closed.clear();
        PassSeconds(c.closedAfter - 1);
        EXPECT_TRUE(m_output.closed.empty());
        PassSeconds(1);
        EXPECT_EQ(m_output.closed, std::vector<server::SessionId>{id});
    }
    // Logged-in players stay however long they are quiet.
    m_output.closed.clear();
    PassSeconds(100000);
    EXPECT_TRUE(m_output.closed.empty());
}

}  // namespace
}  // namespace server_test
