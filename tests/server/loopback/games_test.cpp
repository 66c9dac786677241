// Games through the server: moves checked, results settled by the server
// itself, and a player who vanishes losing the game to the one who stays.
#include "tests/server/loopback/loopback_fixture.h"

namespace server_test {
namespace {

class Games : public LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        w = LoggedIn("w");
        b = LoggedIn("b");
        StartGame(*w, "w", *b, "b");
    }
    // One move from the mover to the other, which must receive it.
    void Move(TestClient& mover, const char* moverName, TestClient& other, const char* otherName,
              const char* from, const char* to) {
        const plat::WireMessage move =
            Message(MSG_MOVE, moverName, otherName, MoveRecord(SquareOf(from), SquareOf(to)));
        mover.Send(move);
        const auto got = other.ReceiveType(MSG_MOVE);
        ASSERT_TRUE(got) << from << to;
        EXPECT_EQ(*got, move);
    }
    std::unique_ptr<TestClient> w, b;
};

TEST_F(Games, BothPlayersAreBusyWhileTheyPlay) {
    EXPECT_EQ(LastList(*w, "w"), (PlayersMap{{"w", {0, '0'}}, {"b", {0, '0'}}}));
}

TEST_F(Games, MateIsSettledByTheServerWhateverTheClientsReport) {
    Move(*w, "w", *b, "b", "f2", "f3");
    Move(*b, "b", *w, "w", "e7", "e5");
    Move(*w, "w", *b, "b", "g2", "g4");
    // A move out of turn and an illegal one are not passed on.
    w->Send(Message(MSG_MOVE, "w", "b", MoveRecord(SquareOf("a2"), SquareOf("a4"))));
    b->Send(Message(MSG_MOVE, "b", "w", MoveRecord(SquareOf("d8"), SquareOf("a5"))));
    ASSERT_TRUE(b->Drain("b"));
    ExpectNone(*w, "w", MSG_MOVE);
    Move(*b, "b", *w, "w", "d8", "h4");

    // The loser claims a win, twice; the server's own result stands.
    const std::vector<std::uint8_t> plusTwo = {2, 0, 0, 0, 0};
    w->Send(Message(MSG_RATING, "w", "", plusTwo));
    w->Send(Message(MSG_RATING, "w", "", plusTwo));
    b->Send(Message(MSG_RATING, "b", "", plusTwo));
    ASSERT_TRUE(b->Drain("b"));
    EXPECT_EQ(LastList(*w, "w"), (PlayersMap{{"w", {-2, '1'}}, {"b", {2, '1'}}}));

    // After the game moves go nowhere, and the ranking shows the result.
    w->Send(Message(MSG_MOVE, "w", "b", MoveRecord(SquareOf("a2"), SquareOf("a3"))));
    w->Send(TextMessage(MSG_INFO, "w", "", "TOP20"));
    const auto top = w->ReceiveType(MSG_INFO);
    ASSERT_TRUE(top);
    EXPECT_EQ(Text(*top), "Top20: 1.b(2) 2.w(-2)");
    ExpectNone(*b, "b", MSG_MOVE);
}

TEST_F(Games, ResigningLosesAndAResignationOutsideAGameChangesNothing) {
    Move(*w, "w", *b, "b", "e2", "e4");
    const plat::WireMessage resign = Message(MSG_RESIGN, "b", "w");
    b->Send(resign);
    EXPECT_EQ(w->ReceiveType(MSG_RESIGN), resign);
    ASSERT_TRUE(w->Drain("w"));
    // The client lets a player resign with no game at all; that is not a second loss.
    b->Send(Message(MSG_RESIGN, "b", ""));
    b->Send(Message(MSG_RESIGN, "b", "w"));
    ASSERT_TRUE(b->Drain("b"));
    EXPECT_EQ(LastList(*w, "w"), (PlayersMap{{"w", {2, '1'}}, {"b", {-2, '1'}}}));
    ExpectNone(*w, "w", MSG_RESIGN);
}

TEST_F(Games, StalemateGivesBothAPoint) {
    const char* moves[][2] = {{"e2", "e3"}, {"a7", "a5"}, {"d1", "h5"}, {"a8", "a6"}, {"h5", "a5"},
                              {"h7", "h5"}, {"a5", "c7"}, {"a6", "h6"}, {"h2", "h4"}, {"f7", "f6"},
                              {"c7", "d7"}, {"e8", "f7"}, {"d7", "b7"}, {"d8", "d3"}, {"b7", "b8"},
                              {"d3", "h7"}, {"b8", "c8"}, {"f7", "g6"}, {"c8", "e6"}};
    for (int i = 0; i < 19; ++i) {
        if (i % 2 == 0)
            Move(*w, "w", *b, "b", moves[i][0], moves[i][1]);
        else
            Move(*b, "b", *w, "w", moves[i][0], moves[i][1]);
    }
    EXPECT_EQ(LastList(*b, "b"), (PlayersMap{{"w", {1, '1'}}, {"b", {1, '1'}}}));
}

TEST_F(Games, ARepetitionEndsTheGameUnratedAsTheClientsEndIt) {
    const char* shuffle[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    for (int ply = 0; ply < 9; ++ply) {
        if (ply % 2 == 0)
            Move(*w, "w", *b, "b", shuffle[ply % 4][0], shuffle[ply % 4][1]);
        else
            Move(*b, "b", *w, "w", shuffle[ply % 4][0], shuffle[ply % 4][1]);
    }
    EXPECT_EQ(LastList(*w, "w"), (PlayersMap{{"w", {0, '1'}}, {"b", {0, '1'}}}));
}

TEST_F(Games, AVanishedPlayerLosesAndTheOtherIsToldOfIt) {
    Move(*w, "w", *b, "b", "e2", "e4");
    b->Abort();
    // First the list without the leaver, then its resignation, then the settled list.
    EXPECT_EQ(ListWithout(*w, "b"), (PlayersMap{{"w", {0, '0'}}}));
    const auto resign = w->Receive();
    ASSERT_TRUE(resign);
    EXPECT_EQ(resign->type, MSG_RESIGN);
    EXPECT_EQ(resign->from, "b");
    EXPECT_EQ(resign->to, "w");
    EXPECT_EQ(LastList(*w, "w"), (PlayersMap{{"w", {2, '1'}}}));
    // The leaver comes back with the loss on its account.
    auto again = Connect();
    const auto list = again->LogIn("b", "pw");
    ASSERT_TRUE(list);
    EXPECT_EQ(ParsePlayers(*list), (PlayersMap{{"w", {2, '1'}}, {"b", {-2, '1'}}}));
}

TEST_F(Games, AnOfferFromAPlayerInAGameIsDeclinedAndTheGameGoesOn) {
    // About to be mated, White offers a third player a game: its waiting dialog is closed with
    // a decline, the third player hears nothing, and the mate still counts.
    auto c = LoggedIn("c");
    Move(*w, "w", *b, "b", "f2", "f3");
    Move(*b, "b", *w, "w", "e7", "e5");
    Move(*w, "w", *b, "b", "g2", "g4");
    w->Send(Message(MSG_OFFER, "w", "c"));
    const auto declined = w->ReceiveType(MSG_DECLINE);
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->from, "c");
    Move(*b, "b", *w, "w", "d8", "h4");
    ExpectNone(*c, "c", MSG_OFFER);
    EXPECT_EQ(LastList(*c, "c"), (PlayersMap{{"w", {-2, '1'}}, {"b", {2, '1'}}, {"c", {0, '1'}}}));
}

}  // namespace
}  // namespace server_test
