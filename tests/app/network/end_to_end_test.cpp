// Two documents play each other through the game server on the loopback interface: they log
// in, one offers, the other takes the offer in the real offer dialogs on a headless desktop,
// they play, one resigns, and the ratings come out alike on both clients and on the server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/chat_window_link.h"
#include "app/net_game_dialogs.h"
#include "engine/notation.h"
#include "net/chat_dlg.h"
#include "net/chat_field_view.h"
#include "net/chat_players_view.h"
#include "net/net_dialog.h"
#include "net/offer_dialogs.h"
#include "net/player_lines.h"
#include "network_fixture.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/input.h"
#include "support/loopback_peer.h"
#include "tests/server/support/server_harness.h"

namespace nettest {
namespace {

// The new-offer dialog's ACCEPT button.
constexpr int kAcceptButton = 2000;

constexpr int kSquare(const char* name) {
    return (name[0] - 'a') + 8 * ('8' - name[1]);
}

// Each document has globals of its own; whatever runs a document's code runs inside its scope,
// and the document that was active before is active again after it.
class Scope {
public:
    explicit Scope(NetDocument& doc) : m_previous(NetDocument::Active()) { doc.Enter(); }
    ~Scope() {
        if (m_previous) m_previous->Enter();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    NetDocument* m_previous;
};

// Takes the server's answer to a log-in: the players list, or a refusal.
class LoginSink final : public NetDialogSink {
public:
    void OnNetMessage(CMessage& message) override {
        if (message.m_nType == MSG_LOGIN) list = message.Text();
        if (message.m_nType == MSG_LOGIN_REFUSED || message.m_nType == MSG_WRONG_NAME) refused = true;
    }
    void NotifyConnectionBroken() override { refused = true; }
    std::string list;
    bool refused = false;
};

class NetEndToEndTest : public ::testing::Test {
protected:
    // Stepped from this thread: the server judges moves with the engine, which the documents use too.
    server_test::ServerHarness server{{}, server_test::ServerHarness::Loop::Stepped};
    plat::ManualTimeSource clock{1000};
    plat::HeadlessBackend backend{{800, 600}, clock};
    plat::Desktop desktop{backend, clock};
    plat::Window* main = nullptr;
    NetDocument alice{"e2e-alice"};
    NetDocument bob{"e2e-bob"};

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        main = desktop.Own(std::make_unique<plat::Window>());
        main->Create(desktop, {0, 0, 800, 600});
        desktop.SetMainWindow(main);
        desktop.RunPending();
        for (NetDocument* doc : {&alice, &bob}) UseRealOfferDialogs(*doc);
        LogIn(alice, "alice");
        LogIn(bob, "bob");
    }

    // What the connect dialog does once its edits are filled: connect, log in, wait for the list.
    void LogIn(NetDocument& doc, const std::string& name) {
        NetSocketOptions options;
        options.port = server.Port();
        LoginSink sink;
        auto socket = std::make_unique<CNetSocket>(&sink, options);
        ASSERT_TRUE(socket->Connect("127.0.0.1")) << socket->LastError();
        CMessage login;
        login.SetText(MSG_LOGIN, name.c_str(), "", "secret-" + name);
        socket->Send(login);
        ASSERT_TRUE(PumpUntil(
            [&] {
                server.Step();
                socket->Service();
            },
            [&] { return !sink.list.empty() || sink.refused; }));
        ASSERT_FALSE(sink.list.empty());
        Scope scope(doc);
        doc->AdoptConnection(std::move(socket), name, OtherPlayerLines(sink.list, name));
        ASSERT_TRUE(doc->IsConnected());
    }

    void UseRealOfferDialogs(NetDocument& doc) {
        const NetDialogPlace place{{0, 0}, main};
        doc.frame.onOffer = [&doc, place](std::string& opponent, NetSocketHolder& socket,
                                          std::vector<std::string>& players) {
            return RunNetOfferDialog(place, opponent, doc.chess->GetNetName(), socket, players);
        };
        doc.frame.onNewOffer = [this, &doc, place](const std::string& offerer, NetSocketHolder& socket,
                                                   std::vector<std::string>& players) {
            // A new dialog may stand where the last one stood.
            m_accepted = nullptr;
            return RunNetNewOfferDialog(place, offerer, doc.chess->GetNetName(), socket, players);
        };
        doc.frame.answer = true;
    }

    // One turn of the world: both connections serviced, a posted offer run, the new-offer
    // dialog's ACCEPT pressed once it is up.
    void Turn() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.Step();
        for (NetDocument* doc : {&alice, &bob}) {
            Scope scope(*doc);
            if (CNetSocket* socket = doc->chess->GetSocket()) socket->Service();
        }
        for (NetDocument* doc : {&alice, &bob}) {
            if (doc->chess->GetSocket() && doc->view.offersPosted > m_offersRun[doc == &bob]) {
                // The board view's posted offer comes due.
                ++m_offersRun[doc == &bob];
                Scope scope(*doc);
                KeepTurning();
                doc->chess->AcceptGameOffer();
            }
        }
        if (auto* dialog = dynamic_cast<CNetNewDlg*>(desktop.ModalWindow()); dialog && dialog != m_accepted) {
            if (CSkinButton* accept = dialog->FindButton("NET_ACCEPT", 0)) {
                // What the button's click hands the dialog.
                m_accepted = dialog;
                static_cast<plat::Window&>(*dialog).OnCommand({kAcceptButton, 0, accept});
            }
        }
    }
    // While a modal dialog waits, every wait of its loop is a turn.
    void KeepTurning() {
        backend.Script([this] {
            Turn();
            if (desktop.ModalWindow()) KeepTurning();
        });
    }
    bool TurnUntil(const std::function<bool()>& done) {
        return PumpUntil([this] { Turn(); }, done, 5000);
    }

    // offerer offers the other a game through the dialogs; the offerer plays White.
    void PlayGame(NetDocument& offerer, NetDocument& other) {
        {
            // The name first: the other's globals must not be the ones the offer runs with.
            const std::string name = other.chess->GetNetName();
            Scope scope(offerer);
            KeepTurning();
            offerer.chess->OfferGame(name);
        }
        ASSERT_EQ(offerer->GetOpponent(), other->GetNetName());
        ASSERT_EQ(other->GetOpponent(), offerer->GetNetName());
        EXPECT_TRUE(offerer->IsHumanToMove());
        EXPECT_FALSE(other->IsHumanToMove());
        EXPECT_EQ(offerer->GetEngineColour(), BLACK);
        EXPECT_EQ(other->GetEngineColour(), WHITE);
    }

    // mover plays the move; it arrives on the other board.
    void Play(NetDocument& mover, NetDocument& other, const char* from, const char* to) {
        SCOPED_TRACE(std::string(from) + to);
        const int logged = other->GetLog().GetCursor();
        {
            Scope scope(mover);
            ASSERT_TRUE(mover->IsHumanToMove());
            mover->SetMove(UndoMove(mover->GetBoard(), Move(Square(kSquare(from)), Square(kSquare(to)))));
            mover->OnHumanMove();
        }
        ASSERT_TRUE(TurnUntil([&] { return other->GetLog().GetCursor() == logged + 1; })) << [&] {
            std::string log;
            for (const std::string& line : server.LogLines()) log += line + "\n";
            return log;
        }();
        EXPECT_EQ(GetFenOf(mover), GetFenOf(other));
    }
    std::string GetFenOf(NetDocument& doc) {
        Scope scope(doc);
        return GetFen(doc->GetBoard());
    }
    // The line of name in doc's players list, once it shows the rating.
    bool ListShows(NetDocument& doc, const std::string& line) {
        return TurnUntil([&] {
            const auto& players = doc.chess->GetPlayers();
            return std::find(players.begin(), players.end(), line) != players.end();
        });
    }

    int m_offersRun[2] = {0, 0};
    const CNetNewDlg* m_accepted = nullptr;
};

TEST_F(NetEndToEndTest, OfferAcceptPlayMateResignAndRatings) {
    ASSERT_NO_FATAL_FAILURE(PlayGame(alice, bob));
    // The fool's mate: bob mates alice.
    Play(alice, bob, "f2", "f3");
    Play(bob, alice, "e7", "e5");
    Play(alice, bob, "g2", "g4");
    Play(bob, alice, "d8", "h4");
    for (NetDocument* doc : {&alice, &bob}) {
        EXPECT_TRUE(doc->chess->IsGameOver());
        EXPECT_EQ(doc->chess->GetOpponent(), "");
        EXPECT_NE(std::find(doc->frame.messages.begin(), doc->frame.messages.end(), "Шах и Мат!"),
                  doc->frame.messages.end());
    }
    EXPECT_EQ(alice.Rating(), -2);
    EXPECT_EQ(bob.Rating(), 2);

    // The other way round, and alice gives up.
    ASSERT_NO_FATAL_FAILURE(PlayGame(bob, alice));
    EXPECT_EQ(GetFenOf(alice), GetFenOf(bob));
    Play(bob, alice, "e2", "e4");
    Play(alice, bob, "e7", "e5");
    {
        Scope scope(alice);
        alice->OnCommand({ID_RESIGN});
    }
    ASSERT_TRUE(TurnUntil([&] { return bob.Rating() == 4; }));
    EXPECT_EQ(bob.frame.messages.back(), "Ваш оппонент сдался");
    EXPECT_EQ(alice.Rating(), -4);
    EXPECT_EQ(bob->GetOpponent(), "");

    // The server kept the same score and tells everyone.
    EXPECT_TRUE(ListShows(alice, "bob(4)1"));
    EXPECT_TRUE(ListShows(bob, "alice(-4)1"));
}

// The server's word on how the last game ended.
bool ServerLogged(const server_test::ServerHarness& server, const std::string& line) {
    const std::vector<std::string> lines = server.LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The ends that no move carries to the server: each client and the server come to one result.
TEST_F(NetEndToEndTest, AFlagFallAndARepetitionEndTheGameAlikeEverywhere) {
    // alice plays a game in one minute, bob has no time limit at all.
    alice.SetLimit(LIMIT_GAME, 0, 1);
    ASSERT_NO_FATAL_FAILURE(PlayGame(alice, bob));
    Play(alice, bob, "e2", "e4");
    Play(bob, alice, "e7", "e5");
    {
        Scope scope(alice);
        alice.Wait(60);
    }
    EXPECT_EQ(alice.frame.messages.back(), "White loses on time!");
    ASSERT_TRUE(TurnUntil([&] { return bob.Rating() == 2; }));
    EXPECT_EQ(alice.Rating(), -2);
    EXPECT_TRUE(TurnUntil([&] { return ServerLogged(server, "game over (resign): alice -2, bob 2"); }));
    for (NetDocument* doc : {&alice, &bob}) {
        SCOPED_TRACE(doc->chess->GetNetName());
        Scope scope(*doc);
        EXPECT_TRUE(doc->chess->IsGameOver());
        EXPECT_EQ(doc->chess->GetOpponent(), "");
        EXPECT_FALSE(doc->clock.IsRunning());
        EXPECT_FALSE(doc->frame.blink);
    }
    EXPECT_TRUE(ListShows(alice, "bob(2)1"));
    EXPECT_TRUE(ListShows(bob, "alice(-2)1"));

    // Knights out and back: the position after 1. Nf3 comes up a third time with White's ninth
    // move. Nobody's rating changes, here or on the server.
    ASSERT_NO_FATAL_FAILURE(PlayGame(bob, alice));
    for (int round = 0; round < 2; ++round) {
        Play(bob, alice, "g1", "f3");
        Play(alice, bob, "g8", "f6");
        Play(bob, alice, "f3", "g1");
        Play(alice, bob, "f6", "g8");
    }
    Play(bob, alice, "g1", "f3");
    EXPECT_TRUE(TurnUntil([&] { return ServerLogged(server, "game over (draw): bob 0, alice 0"); }));
    for (NetDocument* doc : {&alice, &bob}) {
        SCOPED_TRACE(doc->chess->GetNetName());
        Scope scope(*doc);
        EXPECT_TRUE(doc->chess->IsGameOver());
        EXPECT_EQ(doc->frame.messages.back(), "Ничья!");
        EXPECT_EQ(doc->chess->GetOpponent(), "");
        EXPECT_FALSE(doc->clock.IsRunning());
    }
    EXPECT_EQ(alice.Rating(), -2);
    EXPECT_EQ(bob.Rating(), 2);
    // A new offer works straight away.
    ASSERT_NO_FATAL_FAILURE(PlayGame(alice, bob));
}

// Both clients with the program's own chat windows.
class ChatEndToEndTest : public NetEndToEndTest {
protected:
    std::unique_ptr<ChessChatDocument> aliceChat, bobChat;

    void SetUp() override {
        aliceChat = std::make_unique<ChessChatDocument>(*alice.chess);
        bobChat = std::make_unique<ChessChatDocument>(*bob.chess);
        alice.frame.makeChat = [this] {
            return std::make_unique<ChatWindowLink>(*aliceChat, plat::Point{0, 0}, main);
        };
        bob.frame.makeChat = [this] {
            return std::make_unique<ChatWindowLink>(*bobChat, plat::Point{0, 0}, main);
        };
        NetEndToEndTest::SetUp();
    }
    static CChatDlg& Chat(NetDocument& doc) {
        auto* link = dynamic_cast<ChatWindowLink*>(doc.chess->GetChatWindow());
        EXPECT_NE(link, nullptr);
        return link->Dialog();
    }
    static bool Lists(NetDocument& doc, const std::string& name) {
        for (const ChatPlayerInfo& p : Chat(doc).PlayersView()->Players())
            if (p.name == name) return true;
        return false;
    }
};

TEST_F(ChatEndToEndTest, AChatLineReachesEveryoneAndThePagesAnswer) {
    // Each list shows the other player, not the own name.
    ASSERT_TRUE(TurnUntil([&] { return Lists(alice, "bob"); }));
    EXPECT_FALSE(Lists(alice, "alice"));
    EXPECT_TRUE(Lists(bob, "alice"));

    {
        Scope scope(alice);
        Chat(alice).SetEditText("chatmessage", "привет, bob");
        Chat(alice).SendCommand(plat::kIdOk);
    }
    const std::vector<std::string> line{"alice:привет, bob"};
    ASSERT_TRUE(TurnUntil([&] { return Chat(bob).FieldView()->Page(PAGE_CHAT) == line; }));
    // The sender gets its own line back, which marks it as its own.
    ASSERT_TRUE(TurnUntil([&] { return Chat(alice).FieldView()->Page(PAGE_CHAT) == line; }));
    EXPECT_EQ(Chat(alice).FieldView()->Senders(), std::vector<std::string>{"alice"});

    // The server's pages fill what the buttons ask for.
    {
        Scope scope(bob);
        Chat(bob).SendCommand(CChatDlg::ID_TOP20, 0, Chat(bob).FindButton("TOP20", 0));
    }
    ASSERT_TRUE(TurnUntil([&] { return !Chat(bob).FieldView()->Page(PAGE_TOP20).empty(); }));
    EXPECT_EQ(Chat(bob).FieldView()->Page(PAGE_TOP20).front(), "Top20:");
    EXPECT_EQ(Chat(bob).ShownPage(), PAGE_TOP20);
}

}  // namespace
}  // namespace nettest
