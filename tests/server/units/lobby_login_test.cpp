// Logging in with the lobby in-process: passwords checked away from everyone
// else, guessing slowed per account and address, new accounts limited, and
// connections that have not logged in bounded.
#include "tests/server/support/lobby_fixture.h"

namespace server_test {
namespace {

using std::chrono::milliseconds;
using LobbyLogIn = LobbyTest;

TEST_F(LobbyLogIn, AConnectionWaitsForItsPasswordAndNobodyElseDoes) {
    LogIn(1, "a");
    LogIn(2, "b");
    Connect(3, "10.0.0.3");
    TryLogIn(3, "c", "pw", /*run=*/false);
    TryLogIn(3, "c", "pw", /*run=*/false);  // a second attempt while one is checked changes nothing
    EXPECT_EQ(m_passwords.jobs.size(), 1u);
    EXPECT_EQ(LastAnswer(3), -1);
    // Meanwhile the others chat and ask for pages, answered at once.
    Send(1, TextMessage(MSG_CHAT, "a", "", "hello"));
    Send(2, TextMessage(MSG_INFO, "b", "", "NEWS"));
    EXPECT_EQ(m_output.Others(2).size(), 2u);
    EXPECT_EQ(m_output.Others(1).size(), 1u);
    m_passwords.RunAll(*m_lobby);
    EXPECT_EQ(LastAnswer(3), MSG_LOGIN);
    EXPECT_EQ(m_output.LastList(3), "a(0)1\nb(0)1\nc(0)1\n");
    // A connection that goes while its password is checked is forgotten with it.
    Connect(4, "10.0.0.4");
    TryLogIn(4, "d", "pw", /*run=*/false);
    m_lobby->Disconnected(4);
    m_passwords.RunAll(*m_lobby);
    EXPECT_EQ(m_output.LastList(1), "a(0)1\nb(0)1\nc(0)1\n");
    EXPECT_TRUE(m_output.Types(4).empty());
}

class Guessing : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        server::LobbySettings settings = BaseSettings();
        settings.maxRefusalsPerConnection = 1000;
        settings.limits.freeFailures = 2;
        settings.limits.firstDelay = milliseconds(1000);
        settings.limits.maxDelay = milliseconds(4000);
        settings.limits.lockFailures = 6;
        settings.limits.addressFreeFailures = 100;
        settings.limits.failureWindow = std::chrono::seconds(600);
        Start(settings);
        LogIn(1, "a");
        LogIn(2, "b");
        m_lobby->Disconnected(1);
        m_lobby->Disconnected(2);
        Connect(9, kAttacker);
    }
    // One guess from the attacker; the time it took to be answered, in whole seconds.
    int Guess(const std::string& account, const std::string& password) {
        const std::size_t before = m_output.sent.size();
        TryLogIn(9, account, password);
        int waited = 0;
        while (m_output.sent.size() == before && waited < 100) {
            PassSeconds(1);
            ++waited;
        }
        return waited;
    }
    static constexpr const char* kAttacker = "10.0.0.9";
};

TEST_F(Guessing, AnswersSlowDownThenOnlyThatAccountIsLockedFromThatAddress) {
    // Two free refusals, then each answer later than the one before, up to the ceiling.
    for (const int expected : {0, 0, 1, 2, 4, 4}) {
        EXPECT_EQ(Guess("a", "wrong"), expected);
        EXPECT_EQ(LastAnswer(9), MSG_LOGIN_REFUSED);
    }
    // Six refusals: "a" is now refused from here unchecked, even with its password, after the delay.
    EXPECT_EQ(Guess("a", "pw"), 4);
    EXPECT_EQ(LastAnswer(9), MSG_LOGIN_REFUSED);
    EXPECT_TRUE(m_output.Logged("log-ins to a from 10.0.0.9 are locked"));
    // Nobody else is refused: the account from another address, another account from here.
    Connect(3, "10.0.0.3");
    TryLogIn(3, "a");
    EXPECT_EQ(LastAnswer(3), MSG_LOGIN);
    EXPECT_EQ(Guess("b", "pw"), 0);
    EXPECT_EQ(LastAnswer(9), MSG_LOGIN);
}

TEST_F(Guessing, TheRightPasswordBelowTheLockIsOnlyDelayedAndClearsTheCount) {
    for (int i = 0; i < 4; ++i) Guess("a", "wrong");
    EXPECT_EQ(Guess("a", "pw"), 4);
    EXPECT_EQ(LastAnswer(9), MSG_LOGIN);
    m_lobby->Disconnected(9);
    Connect(8, kAttacker);
    TryLogIn(8, "a");
    EXPECT_EQ(LastAnswer(8), MSG_LOGIN);
}

TEST_F(Guessing, TheLockEndsWithItsWindow) {
    for (int i = 0; i < 6; ++i) Guess("a", "wrong");
    PassSeconds(600);
    Connect(9, kAttacker);  // the old connection ran out of time to log in
    EXPECT_EQ(Guess("a", "pw"), 0);
    EXPECT_EQ(LastAnswer(9), MSG_LOGIN);
}

TEST_F(LobbyLogIn, NewAccountsAreLimitedPerAddress) {
    server::LobbySettings settings = BaseSettings();
    settings.limits.maxCreations = 2;
    settings.limits.creationWindow = std::chrono::seconds(3600);
    Start(settings);
    Connect(1, "10.0.0.1");
    for (const char* name : {"n1", "n2"}) {
        TryLogIn(1, name);
        EXPECT_EQ(LastAnswer(1), MSG_LOGIN) << name;
        m_lobby->Disconnected(1);
        Connect(1, "10.0.0.1");
    }
    // The third is refused as a name, so that the client does not ask for the password again.
    TryLogIn(1, "n3");
    EXPECT_EQ(LastAnswer(1), MSG_WRONG_NAME);
    EXPECT_TRUE(m_output.Logged("too many new accounts from 10.0.0.1"));
    // Existing accounts still log in from there, and other addresses still make accounts.
    TryLogIn(1, "n1");
    EXPECT_EQ(LastAnswer(1), MSG_LOGIN);
    Connect(2, "10.0.0.2");
    TryLogIn(2, "n3");
    EXPECT_EQ(LastAnswer(2), MSG_LOGIN);
    // An hour later the address may make accounts again.
    PassSeconds(3601);
    Connect(3, "10.0.0.1");
    TryLogIn(3, "n4");
    EXPECT_EQ(LastAnswer(3), MSG_LOGIN);
}

TEST_F(LobbyLogIn, AnAccountTheServerCannotWriteIsNotAWrongPassword) {
    Connect(1);
    m_accounts.failWrites = true;
    TryLogIn(1, "new");
    EXPECT_EQ(LastAnswer(1), MSG_WRONG_NAME);
    EXPECT_TRUE(m_output.Logged("cannot write the new account"));
    EXPECT_FALSE(m_accounts.Find("new"));
    // Once the disk has room, the same attempt on the same connection makes the account.
    m_accounts.failWrites = false;
    TryLogIn(1, "new");
    EXPECT_EQ(LastAnswer(1), MSG_LOGIN);
}

TEST_F(LobbyLogIn, ANameMadeMeanwhileIsCheckedAgainstItsPassword) {
    Connect(1, "10.0.0.1");
    Connect(2, "10.0.0.2");
    TryLogIn(1, "same", "first", /*run=*/false);
    TryLogIn(2, "same", "second", /*run=*/false);
    m_passwords.RunAll(*m_lobby);
    EXPECT_EQ(LastAnswer(1), MSG_LOGIN);
    EXPECT_EQ(LastAnswer(2), MSG_LOGIN_REFUSED);
}

TEST_F(LobbyLogIn, WaitingConnectionsMakeRoomForNewOnes) {
    server::LobbySettings settings = BaseSettings();
    settings.maxPendingPerAddress = 3;
    settings.maxPending = 5;
    Start(settings);
    LogIn(1, "player", "10.0.0.1");
    // Three from one address wait; a fourth from there takes the place of the oldest.
    for (server::SessionId id = 11; id <= 14; ++id) Connect(id, "10.0.0.66");
    EXPECT_EQ(m_output.closed, std::vector<server::SessionId>{11});
    // Five waiting in all: a new one takes the place of the oldest that has sent nothing,
    // before any that is logging in.
    Connect(21, "10.0.0.21");
    TryLogIn(21, "a b");  // answered (a refused name), still not logged in
    Connect(22, "10.0.0.22");
    m_output.closed.clear();
    Connect(23, "10.0.0.23");
    EXPECT_EQ(m_output.closed, std::vector<server::SessionId>{12});
    // A player logs in through all of it; the logged-in player was never touched.
    TryLogIn(23, "newcomer");
    EXPECT_EQ(LastAnswer(23), MSG_LOGIN);
    EXPECT_EQ(m_output.LastList(1), "newcomer(0)1\nplayer(0)1\n");
    // Room on demand takes the oldest idle connection too.
    m_output.closed.clear();
    EXPECT_TRUE(m_lobby->MakeRoom());
    EXPECT_EQ(m_output.closed, std::vector<server::SessionId>{13});
}

}  // namespace
}  // namespace server_test
