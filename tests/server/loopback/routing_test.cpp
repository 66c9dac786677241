// What the server passes on, to whom, and what it answers itself.
#include <fstream>

#include "tests/server/loopback/loopback_fixture.h"

namespace server_test {
namespace {

using Routing = LoopbackTest;

TEST_F(Routing, NamedMessagesArriveUnchanged) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    StartGame(*a, "a", *b, "b");
    // An odd kind byte, data with a zero inside and no terminator: all of it goes through as sent.
    plat::WireMessage chat = Message(MSG_CHAT, "a", "b", {'x', 0, 'y', 0xE0});
    chat.kind = 0x42;
    plat::WireMessage move = Message(MSG_MOVE, "a", "b", MoveRecord(SquareOf("e2"), SquareOf("e4")));
    move.data[0] = 0xAB;  // the record's opening word means nothing to anyone
    move.data[12] = 9;
    plat::WireMessage remind = Message(MSG_REMIND, "a", "b");
    remind.kind = 0;
    for (const plat::WireMessage& sent : {chat, move, remind}) {
        a->Send(sent);
        const auto got = b->ReceiveType(sent.type);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, sent) << "type " << sent.type;
    }
}

TEST_F(Routing, PublicChatReachesEveryoneTheSenderIncluded) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    auto c = LoggedIn("c");
    const plat::WireMessage line = TextMessage(MSG_CHAT, "b", "", "Привет всем");
    b->Send(line);
    for (auto* client : {a.get(), b.get(), c.get()}) {
        const auto got = client->ReceiveType(MSG_CHAT);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, line);
    }
}

TEST_F(Routing, PrivateChatReachesOnlyTheAddressee) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    auto c = LoggedIn("c");
    a->Send(TextMessage(MSG_CHAT, "a", "c", "just you"));
    a->Send(TextMessage(MSG_CHAT, "a", "nobody", "lost"));
    const auto got = c->ReceiveType(MSG_CHAT);
    ASSERT_TRUE(got);
    EXPECT_EQ(Text(*got), "just you");
    for (auto [client, name] : {std::pair{a.get(), "a"}, std::pair{b.get(), "b"}}) {
        ExpectNone(*client, name, MSG_CHAT);
    }
}

TEST_F(Routing, MessagesWithAForgedSenderAreDropped) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    StartGame(*a, "a", *b, "b");
    a->Send(TextMessage(MSG_CHAT, "b", "", "I am b"));
    a->Send(Message(MSG_RESIGN, "b", "a"));
    a->Send(Message(MSG_MOVE, "b", "a", MoveRecord(SquareOf("e7"), SquareOf("e5"))));
    // Types only the server sends are not passed on either.
    a->Send(Message(MSG_SERVER_TEST, "a", "b"));
    a->Send(Message(MSG_LOGIN_REFUSED, "a", "b"));
    for (auto [client, name] : {std::pair{a.get(), "a"}, std::pair{b.get(), "b"}}) {
        const auto seen = client->Drain(name);
        ASSERT_TRUE(seen);
        for (const auto& m : *seen) EXPECT_EQ(m.type, MSG_LOGIN) << name;
    }
    // The game is still on: a's real move goes through.
    const plat::WireMessage move = Message(MSG_MOVE, "a", "b", MoveRecord(SquareOf("d2"), SquareOf("d4")));
    a->Send(move);
    EXPECT_EQ(b->Receive(), move);
}

TEST_F(Routing, TheListGoesToEveryoneOnEveryChange) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    EXPECT_EQ(LastList(*a, "a"), (PlayersMap{{"a", {0, '1'}}, {"b", {0, '1'}}}));
    auto c = LoggedIn("c");
    // An open offer makes both sides busy, for everyone to see.
    a->Send(Message(MSG_OFFER, "a", "b"));
    ASSERT_TRUE(b->ReceiveType(MSG_OFFER));
    EXPECT_EQ(LastList(*c, "c"), (PlayersMap{{"a", {0, '0'}}, {"b", {0, '0'}}, {"c", {0, '1'}}}));
    c.reset();
    EXPECT_EQ(ListWithout(*b, "c"), (PlayersMap{{"a", {0, '0'}}, {"b", {0, '0'}}}));
}

TEST_F(Routing, ADeclinedOfferFreesTheOffererOnlyAfterItsAcknowledgement) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    a->Send(Message(MSG_OFFER, "a", "b"));
    ASSERT_TRUE(b->ReceiveType(MSG_OFFER));
    b->Send(Message(MSG_DECLINE, "b", "a"));
    const auto declined = a->ReceiveType(MSG_DECLINE);
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->from, "b");
    EXPECT_EQ(LastList(*b, "b").at("a").status, '0');
    EXPECT_EQ(LastList(*b, "b").at("b").status, '1');
    a->Send(Message(MSG_DECLINE, "a", ""));
    ASSERT_TRUE(a->Drain("a"));
    EXPECT_EQ(LastList(*b, "b").at("a").status, '1');
    // An accept of the offer that is no longer open goes nowhere.
    b->Send(Message(MSG_ACCEPT, "b", "a"));
    ExpectNone(*a, "a", MSG_ACCEPT);
}

TEST_F(Routing, AWithdrawnOfferFreesTheOfferedPlayerAfterItsAcknowledgement) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    a->Send(Message(MSG_OFFER, "a", "b"));
    ASSERT_TRUE(b->ReceiveType(MSG_OFFER));
    a->Send(Message(MSG_WITHDRAW, "a", "b"));
    ASSERT_TRUE(b->ReceiveType(MSG_WITHDRAW));
    EXPECT_EQ(LastList(*a, "a"), (PlayersMap{{"a", {0, '1'}}, {"b", {0, '0'}}}));
    b->Send(Message(MSG_WITHDRAW, "b", ""));
    ASSERT_TRUE(b->Drain("b"));
    EXPECT_EQ(LastList(*a, "a"), (PlayersMap{{"a", {0, '1'}}, {"b", {0, '1'}}}));
}

TEST_F(Routing, AnOfferToSomeoneBusyOrAbsentIsDeclinedInTheirName) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    auto c = LoggedIn("c");
    StartGame(*a, "a", *b, "b");
    for (const char* target : {"b", "ghost", "c"}) {
        c->Send(Message(MSG_OFFER, "c", target));
        const auto answer = c->ReceiveType(MSG_DECLINE);
        ASSERT_TRUE(answer) << target;
        EXPECT_EQ(answer->from, target);
        EXPECT_EQ(answer->to, "c");
    }
    ExpectNone(*b, "b", MSG_OFFER);
}

TEST_F(Routing, OffersEndWhenEitherSideLeaves) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    auto c = LoggedIn("c");
    // The offerer goes: the offered player's dialog hears a withdrawal.
    a->Send(Message(MSG_OFFER, "a", "b"));
    ASSERT_TRUE(b->ReceiveType(MSG_OFFER));
    a->Abort();
    const auto withdrawn = b->ReceiveType(MSG_WITHDRAW);
    ASSERT_TRUE(withdrawn);
    EXPECT_EQ(withdrawn->from, "a");
    b->Send(Message(MSG_WITHDRAW, "b", ""));
    // The offered player goes: the offerer's dialog hears a decline.
    b->Send(Message(MSG_OFFER, "b", "c"));
    ASSERT_TRUE(c->ReceiveType(MSG_OFFER));
    c->Abort();
    const auto declined = b->ReceiveType(MSG_DECLINE);
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->from, "c");
    b->Send(Message(MSG_DECLINE, "b", ""));
    EXPECT_EQ(LastList(*b, "b"), (PlayersMap{{"b", {0, '1'}}}));
}

TEST_F(Routing, CrossingOffersMakeOneGameWithTheFirstOffererWhite) {
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    a->Send(Message(MSG_OFFER, "a", "b"));
    ASSERT_TRUE(b->ReceiveType(MSG_OFFER));
    // b's own offer crosses a's: it is not passed on (a's dialog would take it for acceptance).
    b->Send(Message(MSG_OFFER, "b", "a"));
    b->Send(Message(MSG_ACCEPT, "b", "a"));
    ASSERT_TRUE(a->ReceiveType(MSG_ACCEPT));
    // a plays White: its first move is taken, b's is not.
    b->Send(Message(MSG_MOVE, "b", "a", MoveRecord(SquareOf("e7"), SquareOf("e5"))));
    ASSERT_TRUE(b->Drain("b"));
    a->Send(Message(MSG_MOVE, "a", "b", MoveRecord(SquareOf("e2"), SquareOf("e4"))));
    const auto moved = b->ReceiveType(MSG_MOVE);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->from, "a");
    ExpectNone(*a, "a", MSG_MOVE);
}

TEST_F(Routing, InformationPagesAnswerTheirSender) {
    {
        std::ofstream news(m_server.DataFolder() / "news.txt");
        news << "Tournament on Friday\nBring a clock\n";
    }
    auto a = LoggedIn("a");
    auto b = LoggedIn("b");
    struct Case {
        const char* request;
        std::string page;
    };
    const Case cases[] = {
        {"TOP20", "Top20: 1.a(0) 2.b(0)"},
        {"STATISTIC", "Statistics: Online:2 Accounts:2 Games:0 Rating:0 Won:0 Lost:0 Drawn:0"},
        {"NEWS", "News: Tournament on Friday\r\nBring a clock\r\n"},
        {"NEWS", "News: Tournament on Friday\r\nBring a clock\r\n"},  // asked again, answered again
    };
    for (const Case& c : cases) {
        a->Send(TextMessage(MSG_INFO, "a", "", c.request));
        const auto page = a->ReceiveType(MSG_INFO);
        ASSERT_TRUE(page) << c.request;
        EXPECT_EQ(Text(*page), c.page);
        EXPECT_EQ(page->to, "a");
        EXPECT_EQ(page->count, static_cast<int>(c.page.size()) + 1);  // with its terminating zero
    }
    // Other requests get no answer, and nobody else sees the pages.
    a->Send(TextMessage(MSG_INFO, "a", "", "CHAT"));
    const auto seen = a->Drain("a");
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->empty());
    ExpectNone(*b, "b", MSG_INFO);
}

}  // namespace
}  // namespace server_test
