// The players list under many changes: at most one list per interval to
// everyone, carrying the latest state, and a new player's acceptance at once.
#include "tests/server/support/lobby_fixture.h"

namespace server_test {
namespace {

using std::chrono::milliseconds;

class Coalescing : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        server::LobbySettings settings = BaseSettings();
        settings.listInterval = milliseconds(250);
        Start(settings);
    }
};

TEST_F(Coalescing, ChangesWithinAnIntervalMakeOneListWithTheLatestState) {
    LogIn(1, "watcher");
    PassSeconds(1);
    const int before = m_output.ListCount(1);
    // Ten players arrive and two of them start a game, all within one interval.
    for (int i = 0; i < 10; ++i) {
        std::string name = "p";
        name += std::to_string(i);
        std::string line = name;
        line += "(0)1\n";
        LogIn(10 + i, name, "10.0.1." + std::to_string(i));
        // Each newcomer's first message is its own list, its acceptance, with itself in it.
        EXPECT_EQ(m_output.Types(10 + i).front(), MSG_LOGIN) << name;
        EXPECT_NE(m_output.LastList(10 + i).find(line), std::string::npos) << name;
        Pass(milliseconds(10));
    }
    StartGame(10, "p0", 11, "p1");
    EXPECT_EQ(m_output.ListCount(1), before);
    Pass(milliseconds(150));
    EXPECT_EQ(m_output.ListCount(1), before + 1);
    const std::string latest = m_output.LastList(1);
    EXPECT_NE(latest.find("p0(0)0\np1(0)0\n"), std::string::npos) << latest;
    EXPECT_NE(latest.find("p9(0)1\nwatcher(0)1\n"), std::string::npos) << latest;
    // Nothing changed since: no more lists, however long the wait.
    PassSeconds(5);
    EXPECT_EQ(m_output.ListCount(1), before + 1);
    // The list that tells the others of a newcomer is not sent to the newcomer a second time.
    LogIn(30, "late", "10.0.2.1");
    PassSeconds(1);
    EXPECT_EQ(m_output.ListCount(30), 1);
    EXPECT_EQ(m_output.ListCount(1), before + 2);
}

TEST_F(Coalescing, ADepartureFromAGameIsListedBeforeItsConsequences) {
    LogIn(1, "w");
    LogIn(2, "b");
    StartGame(1, "w", 2, "b");
    Pass(milliseconds(10));
    m_lobby->Disconnected(2);
    // Without waiting for the interval: the list without b, then b's resignation.
    const auto types = m_output.Types(1);
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[types.size() - 2], MSG_LOGIN);
    EXPECT_EQ(types.back(), MSG_RESIGN);
    EXPECT_EQ(m_output.LastList(1), "w(0)0\n");
    Pass(milliseconds(250));
    EXPECT_EQ(m_output.LastList(1), "w(2)1\n");
}

}  // namespace
}  // namespace server_test
