// Games with the lobby in-process: a game in progress cannot be escaped, a
// game that really ended frees both players at once, and a result that
// cannot be written is kept until it can.
#include "tests/server/support/lobby_fixture.h"

namespace server_test {
namespace {

using LobbyGames = LobbyTest;

std::vector<std::uint8_t> Delta(int delta) {
    std::vector<std::uint8_t> data(5, 0);
    for (int i = 0; i < 4; ++i)
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(delta >> (8 * i));
    return data;
}

TEST_F(LobbyGames, AGameEndsOnlyAsItReallyEnds) {
    struct Case {
        const char* what;
        // What White (session 1, "w") does in the middle of the game, against Black (2, "b").
        std::function<void(LobbyTest&)> act;
        bool ended;          // the game is over at once, both players free
        int whiteAfter = 0;  // ratings when it ended; else the mate that follows counts
        int blackAfter = 0;
    };
    const Case cases[] = {
        {"offers a third player a game", [](LobbyTest& t) { t.Send(1, Message(MSG_OFFER, "w", "c")); },
         false},
        {"offers its own opponent a game", [](LobbyTest& t) { t.Send(1, Message(MSG_OFFER, "w", "b")); },
         false},
        {"claims a win", [](LobbyTest& t) { t.Send(1, Message(MSG_RATING, "w", "", Delta(2))); }, false},
        {"claims a draw alone", [](LobbyTest& t) { t.Send(1, Message(MSG_RATING, "w", "", Delta(0))); },
         false},
        {"resigns", [](LobbyTest& t) { t.Send(1, Message(MSG_RESIGN, "w", "b")); }, true, -2, 2},
        // Its flag fell: the loser's own report of the loss.
        {"reports its loss", [](LobbyTest& t) { t.Send(1, Message(MSG_RATING, "w", "", Delta(-2))); }, true,
         -2, 2},
        // A client that thinks the game over already resigns it without an addressee.
        {"resigns to nobody", [](LobbyTest& t) { t.Send(1, Message(MSG_RESIGN, "w", "")); }, true, -2, 2},
        {"agrees a draw with its opponent",
         [](LobbyTest& t) {
             t.Send(1, Message(MSG_RATING, "w", "", Delta(0)));
             t.Send(2, Message(MSG_RATING, "b", "", Delta(0)));
         },
         true, 0, 0},
        {"leaves", [](LobbyTest& t) { t.m_lobby->Disconnected(1); }, true, -2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_output = RecordingOutput();
        m_accounts.Close();
        std::filesystem::remove(m_folder / "accounts.db");
        ASSERT_TRUE(m_accounts.Open((m_folder / "accounts.db").string()));
        Start(BaseSettings());
        LogIn(1, "w");
        LogIn(2, "b");
        LogIn(3, "c");
        StartGame(1, "w", 2, "b");
        Move(1, "w", "b", "f2", "f3");
        Move(2, "b", "w", "e7", "e5");
        c.act(*this);
        EXPECT_TRUE(m_output.Others(3).empty()) << "the third player heard of it";
        if (c.ended) {
            const std::string black = "b(" + std::to_string(c.blackAfter) + ")1\n";
            const std::string white = "w(" + std::to_string(c.whiteAfter) + ")1\n";
            EXPECT_EQ(m_output.LastList(3),
                      black + "c(0)1\n" + (c.what == std::string("leaves") ? "" : white));
            EXPECT_EQ(m_accounts.Find("w")->rating, c.whiteAfter);
            EXPECT_EQ(m_accounts.Find("b")->rating, c.blackAfter);
            continue;
        }
        // Still in the game: an offer was declined to the offerer, nobody else heard of it.
        EXPECT_EQ(m_output.LastList(3), "b(0)0\nc(0)1\nw(0)0\n");
        Move(1, "w", "b", "g2", "g4");
        Move(2, "b", "w", "d8", "h4");
        EXPECT_EQ(m_output.LastList(3), "b(2)1\nc(0)1\nw(-2)1\n");
    }
}

TEST_F(LobbyGames, AnOfferFromAPlayerInAGameIsDeclinedToIt) {
    LogIn(1, "w");
    LogIn(2, "b");
    LogIn(3, "c");
    StartGame(1, "w", 2, "b");
    Send(1, Message(MSG_OFFER, "w", "c"));
    const auto toW = m_output.Others(1);
    ASSERT_EQ(toW.size(), 2u);  // the accept, then the decline that closes its waiting dialog
    EXPECT_EQ(toW[1].type, MSG_DECLINE);
    EXPECT_EQ(toW[1].from, "c");
    EXPECT_EQ(toW[1].to, "w");
}

TEST_F(LobbyGames, TheWinnerIsToldWhenTheLoserConcedes) {
    LogIn(1, "w");
    LogIn(2, "b");
    StartGame(1, "w", 2, "b");
    Send(2, Message(MSG_RATING, "b", "", Delta(-2)));
    const auto toW = m_output.Others(1);
    ASSERT_FALSE(toW.empty());
    EXPECT_EQ(toW.back().type, MSG_RESIGN);
    EXPECT_EQ(toW.back().from, "b");
    EXPECT_EQ(toW.back().to, "w");
}

class FullDisk : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LogIn(1, "w");
        LogIn(2, "b");
        LogIn(3, "c");
        StartGame(1, "w", 2, "b");
        m_accounts.failWrites = true;
        Send(2, Message(MSG_RESIGN, "b", "w"));
    }
};

TEST_F(FullDisk, AResultThatCannotBeWrittenIsKeptAndWrittenWhenTheDiskAllows) {
    EXPECT_EQ(m_lobby->UnrecordedCount(), 1);
    EXPECT_TRUE(m_output.Logged("cannot record the game w - b"));
    // The players see the result at once and are free.
    EXPECT_EQ(m_output.LastList(3), "b(-2)1\nc(0)1\nw(2)1\n");
    // A player who comes back meanwhile still has it.
    m_lobby->Disconnected(2);
    Connect(4);
    TryLogIn(4, "b");
    EXPECT_EQ(m_output.LastList(4), "b(-2)1\nc(0)1\nw(2)1\n");
    // Tried again and again while the disk is full.
    PassSeconds(10);
    EXPECT_EQ(m_lobby->UnrecordedCount(), 1);
    EXPECT_EQ(m_accounts.Find("b")->rating, 0);
    m_accounts.failWrites = false;
    PassSeconds(2);
    EXPECT_EQ(m_lobby->UnrecordedCount(), 0);
    EXPECT_EQ(m_accounts.Find("b")->rating, -2);
    EXPECT_EQ(m_accounts.Find("w")->rating, 2);
    EXPECT_EQ(m_accounts.GameCount(), 1);
    EXPECT_TRUE(m_output.Logged("the results kept are written"));
}

TEST_F(FullDisk, NoNewGameStartsWhileAResultWaits) {
    Send(3, Message(MSG_OFFER, "c", "w"));
    EXPECT_TRUE(m_output.Others(1).size() == 2u) << "w got an offer";  // the accept and the resign only
    const auto toC = m_output.Others(3);
    ASSERT_EQ(toC.size(), 1u);
    EXPECT_EQ(toC[0].type, MSG_DECLINE);
    EXPECT_TRUE(m_output.Logged("results are waiting to be written"));
    m_accounts.failWrites = false;
    PassSeconds(2);
    Send(3, Message(MSG_OFFER, "c", "w"));
    EXPECT_EQ(m_output.Others(1).back().type, MSG_OFFER);
}

TEST_F(FullDisk, AResultStillUnwrittenAtTheEndIsInTheLog) {
    m_lobby.reset();
    EXPECT_TRUE(m_output.Logged("result never written: w 2, b -2 (resign)"));
}

}  // namespace
}  // namespace server_test
