// Logging in: accounts made on first use, passwords checked, names refused,
// the connection kept for another try, and attempts limited.
#include "tests/server/loopback/loopback_fixture.h"

namespace server_test {
namespace {

using LogIn = LoopbackTest;

TEST_F(LogIn, NewNameMakesTheAccountAndKnownNameNeedsItsPassword) {
    {
        auto alice = Connect();
        const auto list = alice->LogIn("alice", "secret");
        ASSERT_TRUE(list);
        // Each list entry is name(rating)status. A new account starts at rating 0, and status '1'
        // marks a player who is free; '0' would be a busy one.
        EXPECT_EQ(*list, "alice(0)1\n");
    }
    auto again = Connect();
    again->Send(TextMessage(MSG_LOGIN, "alice", "", "wrong"));
    const auto refused = again->Receive();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->type, MSG_LOGIN_REFUSED);
    EXPECT_EQ(refused->to, "alice");
    EXPECT_EQ(refused->count, 0);
    // The client's account dialog sends a new log-in on the same connection.
    const auto list = again->LogIn("alice", "secret");
    ASSERT_TRUE(list);
    // ParsePlayers keys a map by name, so this shows that alice is listed, not that she is listed
    // only once.
    EXPECT_EQ(ParsePlayers(*list).count("alice"), 1u);
}

TEST_F(LogIn, AnEmptyPasswordMakesNoAccount) {
    auto client = Connect();
    client->Send(TextMessage(MSG_LOGIN, "nopass", "", ""));
    const auto answer = client->Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, MSG_LOGIN_REFUSED);
    // Had the empty password made an account, "now" would be the wrong password for it and this
    // log-in would be refused.
    ASSERT_TRUE(client->LogIn("nopass", "now"));
}

TEST_F(LogIn, RefusedNamesKeepTheConnectionOpen) {
    auto client = Connect();
    // All the names go over one connection, so each answer also shows that the refusal before it
    // left the connection open. The last name is 25 characters long.
    for (const char* name : {"", "Enter Youre Name", "a=b", "x(1)", "colon:", "twenty-five-characters-xx"}) {
        client->Send(TextMessage(MSG_LOGIN, name, "", "pw"));
        const auto answer = client->Receive();
        ASSERT_TRUE(answer) << name;
        EXPECT_EQ(answer->type, MSG_WRONG_NAME) << name;
        EXPECT_EQ(answer->to, name);
    }
    const auto list = client->LogIn("Иван", "pw");  // Cyrillic names are fine
    ASSERT_TRUE(list);
    // The whole text is compared, so a refused name that had got onto the list would show here.
    EXPECT_EQ(*list, "Иван(0)1\n");
}

TEST_F(LogIn, NothingButALogInIsHandledBeforeIt) {
    auto other = LoggedIn("other");
    auto early = Connect();
    early->Send(TextMessage(MSG_CHAT, "early", "", "hello"));
    early->Send(TextMessage(MSG_INFO, "early", "", "NEWS"));
    // A list sent to the early connection, or its chat relayed, would arrive before this.
    const auto list = early->LogIn("early", "pw");
    ASSERT_TRUE(list);
    EXPECT_EQ(ParsePlayers(*list).size(), 2u);
    // The chat has no addressee, which makes it public, so other would have received it. The
    // server reads early's messages in order, and the accepted log-in means the chat is already
    // behind it.
    ExpectNone(*other, "other", MSG_CHAT);
}

TEST_F(LogIn, TheRightPasswordFromANewConnectionReplacesTheOldSession) {
    auto first = LoggedIn("twice");
    auto watcher = LoggedIn("watcher");
    auto second = Connect();
    ASSERT_TRUE(second->LogIn("twice", "pw"));
    // first is still held here, so the close it sees comes from the server's side.
    EXPECT_TRUE(first->WaitClosed());
    EXPECT_EQ(LastList(*watcher, "watcher").size(), 2u);
}

TEST_F(LogIn, TheLogNeverShowsAPassword) {
    auto client = Connect();
    ASSERT_TRUE(client->LogIn("logged", "Pa55-word-visible"));
    auto other = Connect();
    // Both passwords contain "word-visible", so one search covers the accepted and the refused
    // attempt. Waiting for the refusal makes sure the server has dealt with the attempt before the
    // log is read.
    other->Send(TextMessage(MSG_LOGIN, "logged", "", "Wr0ng-word-visible"));
    ASSERT_TRUE(other->ReceiveType(MSG_LOGIN_REFUSED));
    for (const std::string& line : m_server.LogLines()) {
        EXPECT_EQ(line.find("word-visible"), std::string::npos) << line;
    }
}

class LimitedLogIn : public LoopbackTest {
protected:
    // Static because it is called while the base class is being constructed, when no member of
    // this class can be used yet.
    static server::ServerConfig Limits() {
        server::ServerConfig config;
        config.lobby.maxRefusalsPerConnection = 3;
        // One more than a single connection may use up, so the connection closes first and the
        // lock is reached only from a second one.
        config.lobby.limits.lockFailures = 4;
        config.lobby.limits.freeFailures = 10;
        return config;
    }
    LimitedLogIn() : LoopbackTest(Limits()) {}
};

TEST_F(LimitedLogIn, RefusalsCloseTheConnectionAndThenLockTheAccountFromThatAddressOnly) {
    { auto owner = LoggedIn("target"); }
    { auto neighbour = LoggedIn("neighbour"); }
    auto guesser = Connect();
    for (int i = 0; i < 3; ++i) {
        guesser->Send(TextMessage(MSG_LOGIN, "target", "", "guess" + std::to_string(i)));
        const auto answer = guesser->Receive();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->type, MSG_LOGIN_REFUSED);
    }
    EXPECT_TRUE(guesser->WaitClosed());

    // One more refusal from this address, and even the right password is refused unchecked.
    auto next = Connect();
    // The fourth failure for target: guess0 to guess2 came over the first connection, and this one
    // reaches lockFailures.
    next->Send(TextMessage(MSG_LOGIN, "target", "", "guess3"));
    ASSERT_EQ(next->Receive()->type, MSG_LOGIN_REFUSED);
    // LoggedIn made the account with "pw", so only the lock can cause this refusal. It is the
    // second on this connection, one below the limit of three, which leaves the connection open
    // for the neighbour's log-in.
    next->Send(TextMessage(MSG_LOGIN, "target", "", "pw"));
    const auto answer = next->Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, MSG_LOGIN_REFUSED);
    // Someone else behind the same address logs in to their own account.
    EXPECT_TRUE(next->LogIn("neighbour", "pw"));
}

TEST_F(LogIn, AByteAtATimeWriterLogsIn) {
    auto client = Connect();
    // The message may reach the server in many pieces, so it has to keep an unfinished one between
    // reads.
    for (std::uint8_t byte : plat::EncodeMessage(TextMessage(MSG_LOGIN, "slow", "", "pw")))
        client->SendBytes({byte});
    const auto answer = client->Receive();
    ASSERT_TRUE(answer);
    // An accepted log-in is answered with the same type, carrying the players list as its data.
    EXPECT_EQ(answer->type, MSG_LOGIN);
    EXPECT_EQ(Text(*answer), "slow(0)1\n");
}

}  // namespace
}  // namespace server_test
