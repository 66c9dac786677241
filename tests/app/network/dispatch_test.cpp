// The document's side of a connection, against a scripted server on the loopback interface:
// every message type it takes, what it sends, and the dialogs it runs.
#include <gtest/gtest.h>

#include "app/net_records.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "net/net_dialog.h"
#include "network_fixture.h"
#include "support/loopback_peer.h"

namespace nettest {
namespace {

constexpr int kSquare(const char* name) {
    return (name[0] - 'a') + 8 * ('8' - name[1]);
}

plat::WireMessage Wire(int type, const std::string& from, const std::string& to, const void* data = nullptr,
                       int n = -1) {
    CMessage m;
    m.Set(type, from.c_str(), to.c_str(), data, n);
    return m.ToWire();
}

plat::WireMessage TextWire(int type, const std::string& from, const std::string& to,
                           const std::string& text) {
    CMessage m;
    m.SetText(type, from.c_str(), to.c_str(), text);
    return m.ToWire();
}

std::array<uint8_t, 17> Record(const char* from, const char* to, int promotion = kNoPromotion) {
    NetMoveRecord record;
    record.from = Square(kSquare(from));
    record.to = Square(kSquare(to));
    record.promotion = promotion;
    return record.Encode();
}

class NetDispatchTest : public ::testing::Test {
protected:
    LoopbackPeer peer;
    NetDocument doc{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    int m_sentinels = 0;

    void SetUp() override {
        NetSocketOptions options;
        options.port = peer.Port();
        auto socket = std::make_unique<CNetSocket>(nullptr, options);
        ASSERT_TRUE(socket->Connect("127.0.0.1")) << socket->LastError();
        ASSERT_TRUE(peer.Accept());
        doc->AdoptConnection(std::move(socket), "me", {"bob(0)1"});
        ASSERT_TRUE(doc->IsConnected());
    }

    // The message, then a news page as a marker: once the marker has reached the chat window the
    // message before it has been handled.
    void Deliver(const plat::WireMessage& message) {
        peer.SendMessage(message);
        const std::string marker = "News: " + std::to_string(++m_sentinels);
        peer.SendMessage(TextWire(MSG_INFO, "", "me", marker));
        ASSERT_TRUE(PumpUntil([this] { doc.Service(); },
                              [&] {
                                  const auto& info = doc.frame.chat.info;
                                  return !doc->GetSocket() || (!info.empty() && info.back() == marker);
                              }));
    }
    // What the document has sent; the markers' pages are the server's, so never among them.
    std::vector<plat::WireMessage> Sent(std::size_t count, int timeoutMs = 3000) {
        return peer.ReadMessages(count, timeoutMs);
    }
    void ExpectNothingSent() { EXPECT_TRUE(peer.ReadMessages(1, 50).empty()); }

    // A game against bob with the given colour, from fen when given: ours as White, his as Black.
    void StartGame(bool white, const char* fen = nullptr) {
        if (white) {
            doc.frame.onOffer = [](std::string&, NetSocketHolder&, std::vector<std::string>&) {
                return IDNET_AGREED;
            };
            doc->OfferGame("bob");
        } else {
            Deliver(Wire(MSG_OFFER, "bob", "me"));
            doc.frame.onNewOffer = [](const std::string&, NetSocketHolder&, std::vector<std::string>&) {
                return IDNET_ACCEPTED;
            };
            doc->AcceptGameOffer();
        }
        if (fen) {
            ASSERT_TRUE(SetFen(doc->GetBoard(), fen)) << fen;
        }
        doc.frame.messages.clear();
        doc.sound.codes.clear();
    }

    void LocalMove(const char* from, const char* to) {
        doc->SetMove(UndoMove(doc->GetBoard(), Move(Square(kSquare(from)), Square(kSquare(to)))));
        doc->OnHumanMove();
    }
};

// ---- moves -----------------------------------------------------------------------------------

struct MoveCase {
    const char* what;
    bool white;       // the colour we play
    const char* fen;  // null: the start position
    const char* from;
    const char* to;
    int promotion;
    int n;  // bytes of the record sent (the count is one more)
    const char* sender;
    const char* addressee;
    bool applied;
};

const MoveCase kMoveCases[] = {
    {"the opponent's legal move", false, nullptr, "e2", "e4", 7, 16, "bob", "me", true},
    {"sixteen counted bytes are enough", false, nullptr, "e2", "e4", 7, 15, "bob", "me", true},
    {"a record that is too short", false, nullptr, "e2", "e4", 7, 14, "bob", "me", false},
    {"from someone else", false, nullptr, "e2", "e4", 7, 16, "carol", "me", false},
    {"to someone else", false, nullptr, "e2", "e4", 7, 16, "bob", "carol", false},
    {"an illegal move", false, nullptr, "e2", "e5", 7, 16, "bob", "me", false},
    {"a promotion on a plain move", false, nullptr, "e2", "e4", 5, 16, "bob", "me", false},
    {"our colour's move while we are to move", true, nullptr, "e2", "e4", 7, 16, "bob", "me", false},
    {"a pawn reaching the last rank without a piece", false, "4k2r/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "a8", 7,
     16, "bob", "me", false},
    {"promotion to a king", false, "4k2r/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "a8", 6, 16, "bob", "me", false},
    {"promotion to a pawn", false, "4k2r/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "a8", 1, 16, "bob", "me", false},
    {"promotion to a knight", false, "4k2r/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "a8", 2, 16, "bob", "me", true},
};

TEST_F(NetDispatchTest, AReceivedMoveIsPlayedOnlyWhenItIsTheOpponentsLegalTurn) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.what);
        StartGame(c.white, c.fen);
        const std::string before = GetFen(doc->GetBoard());
        const int loggedBefore = doc->GetLog().GetCursor();
        const auto record = Record(c.from, c.to, c.promotion);
        Deliver(Wire(MSG_MOVE, c.sender, c.addressee, record.data(), c.n));
        if (!c.applied) {
            EXPECT_EQ(GetFen(doc->GetBoard()), before);
            EXPECT_EQ(doc->GetLog().GetCursor(), loggedBefore);
            EXPECT_TRUE(doc.sound.codes.empty());
            continue;
        }
        EXPECT_NE(GetFen(doc->GetBoard()), before);
        EXPECT_EQ(doc->GetLog().GetCursor(), loggedBefore + 1);
        EXPECT_EQ(doc->GetBoard().At(Square(kSquare(c.to))).Type(), c.promotion == 7 ? PAWN : c.promotion);
        EXPECT_TRUE(doc->IsHumanToMove());
        EXPECT_EQ(doc.frame.indicator, std::make_pair(int(BLACK), int(PLAYER_LOCAL)));
        EXPECT_FALSE(doc.frame.blink);
        EXPECT_FALSE(doc.sound.codes.empty());
        // The same record again is no longer the opponent's turn.
        const std::string after = GetFen(doc->GetBoard());
        Deliver(Wire(MSG_MOVE, c.sender, c.addressee, record.data(), c.n));
        EXPECT_EQ(GetFen(doc->GetBoard()), after);
    }
}

TEST_F(NetDispatchTest, LocalMovesGoToTheOpponentAndWaitForTheAnswer) {
    StartGame(true);
    EXPECT_TRUE(doc->IsHumanToMove());
    EXPECT_FALSE(doc.view.turned);
    LocalMove("e2", "e4");
    EXPECT_FALSE(doc->IsHumanToMove());
    EXPECT_TRUE(doc.frame.blink);
    EXPECT_EQ(doc.frame.indicator, std::make_pair(int(BLACK), int(PLAYER_NETWORK)));
    auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    ExpectNothingSent();
    EXPECT_EQ(sent[0].type, MSG_MOVE);
    EXPECT_EQ(sent[0].from, "me");
    EXPECT_EQ(sent[0].to, "bob");
    EXPECT_EQ(sent[0].count, 17);
    const auto expected = Record("e2", "e4");
    // The moving piece (a white pawn) travels too.
    std::vector<uint8_t> bytes(expected.begin(), expected.end());
    bytes[12] = 9;
    EXPECT_EQ(sent[0].data, bytes);

    // A move while the opponent is to move is not taken: not one of ours, nor a legal one of
    // the opponent's that reached the document from the queue.
    const std::string before = GetFen(doc->GetBoard());
    LocalMove("d2", "d4");
    LocalMove("e7", "e5");
    EXPECT_EQ(GetFen(doc->GetBoard()), before);
    EXPECT_EQ(doc->GetLog().GetCursor(), 1);
    ExpectNothingSent();
}

// Both sides report for themselves: the mated side -2, the mating side +2, a stalemate +1 each.
struct EndCase {
    const char* what;
    bool white;
    const char* fen;
    const char* from;
    const char* to;
    bool localMoves;
    int delta;
    const char* shown;
};

const EndCase kEndCases[] = {
    {"we are mated", true, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", nullptr, nullptr,
     false, -2, "Шах и Мат!"},
    {"we mate", false, "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8", "h4", true, 2,
     "Шах и Мат!"},
    {"our move stalemates", true, "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1", "f7", true, 1, "Пат!"},
    {"the opponent's move stalemates", false, "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1", "f7", false, 1, "Пат!"},
};

TEST_F(NetDispatchTest, MateAndStalemateEndTheGameWithEachSidesOwnResult) {
    int rating = 0;
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.what);
        if (c.from) {
            StartGame(c.white, c.fen);
            if (c.localMoves) {
                LocalMove(c.from, c.to);
                auto move = Sent(1);
                ASSERT_EQ(move.size(), 1u);
                EXPECT_EQ(move[0].type, MSG_MOVE);
            } else {
                const auto record = Record(c.from, c.to);
                Deliver(Wire(MSG_MOVE, "bob", "me", record.data(), 16));
            }
        } else {
            // The mating move arrives: the fool's mate, g2-g4 answered by Qd8-h4.
            StartGame(c.white, "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2");
            LocalMove("g2", "g4");
            ASSERT_EQ(Sent(1).size(), 1u);
            const auto record = Record("d8", "h4");
            Deliver(Wire(MSG_MOVE, "bob", "me", record.data(), 16));
        }
        rating += c.delta;
        EXPECT_EQ(doc.Rating(), rating);
        EXPECT_NE(std::find(doc.frame.messages.begin(), doc.frame.messages.end(), c.shown),
                  doc.frame.messages.end());
        EXPECT_EQ(doc->GetOpponent(), "");
        EXPECT_FALSE(doc->IsHumanToMove());
        auto report = Sent(1);
        ASSERT_EQ(report.size(), 1u);
        EXPECT_EQ(report[0].type, MSG_RATING);
        EXPECT_EQ(report[0].from, "me");
        EXPECT_EQ(report[0].to, "");
        const auto bytes = RatingDelta::Encode(c.delta);
        EXPECT_EQ(report[0].data, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
}

// Every end of a game, either side's doing: the clocks, the blinking view and the turn stop,
// the opponent is forgotten, and one result goes to the server, the one the server settles on
// (a draw other than stalemate changes nothing).
struct StopCase {
    const char* what;
    bool white;
    const char* fen;  // null: the start position
    // "L" our step, "R" the opponent's: a move in coordinates, or "resign".
    std::vector<const char*> steps;
    int delta;
    const char* shown;  // what the end shows, or null for nothing
};

const StopCase kStopCases[] = {
    {"we resign while the opponent thinks", true, nullptr, {"Le2e4", "Lresign"}, -2, nullptr},
    {"we resign on our own move", false, nullptr, {"Re2e4", "Lresign"}, -2, nullptr},
    {"the opponent resigns", true, nullptr, {"Le2e4", "Rresign"}, 2, "Ваш оппонент сдался"},
    {"our capture leaves too little material",
     true,
     "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1",
     {"Le1d2"},
     0,
     "Ничья!"},
    {"the opponent's capture leaves too little material",
     false,
     "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1",
     {"Re1d2"},
     0,
     "Ничья!"},
    // A position's third time, made by our move and by the opponent's.
    {"the knights go out and back",
     true,
     nullptr,
     {"Lg1f3", "Rg8f6", "Lf3g1", "Rf6g8", "Lg1f3", "Rg8f6", "Lf3g1", "Rf6g8", "Lg1f3"},
     0,
     "Ничья!"},
    {"the opponent's knight repeats the position",
     false,
     nullptr,
     {"Rg1f3", "Lg8f6", "Rf3g1", "Lf6g8", "Rg1f3", "Lg8f6", "Rf3g1", "Lf6g8", "Rg1f3"},
     0,
     "Ничья!"},
};

TEST_F(NetDispatchTest, EveryEndStopsTheClocksTheBlinkAndTheTurn) {
    int rating = 0;
    for (const StopCase& c : kStopCases) {
        SCOPED_TRACE(c.what);
        StartGame(c.white, c.fen);
        int sent = 0;
        for (const char* step : c.steps) {
            SCOPED_TRACE(step);
            ASSERT_FALSE(doc->IsGameOver());
            doc.Wait(3);
            const bool ours = step[0] == 'L';
            const std::string what = step + 1;
            if (what == "resign") {
                if (ours) {
                    doc->OnCommand({ID_RESIGN});
                    ++sent;
                } else {
                    Deliver(Wire(MSG_RESIGN, "bob", "me"));
                }
                continue;
            }
            const std::string from = what.substr(0, 2), to = what.substr(2, 2);
            if (ours) {
                LocalMove(from.c_str(), to.c_str());
                ++sent;
            } else {
                const auto record = Record(from.c_str(), to.c_str());
                Deliver(Wire(MSG_MOVE, "bob", "me", record.data(), 16));
            }
        }
        EXPECT_TRUE(doc->IsGameOver());
        rating += c.delta;
        EXPECT_EQ(doc.Rating(), rating);
        const auto messages = Sent(sent + 1);
        ASSERT_EQ(messages.size(), std::size_t(sent + 1));
        ExpectNothingSent();
        EXPECT_EQ(messages.back().type, MSG_RATING);
        const auto bytes = RatingDelta::Encode(c.delta);
        EXPECT_EQ(messages.back().data, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        if (c.shown)
            EXPECT_NE(std::find(doc.frame.messages.begin(), doc.frame.messages.end(), c.shown),
                      doc.frame.messages.end());
        else
            EXPECT_TRUE(doc.frame.messages.empty());
        EXPECT_EQ(doc->GetOpponent(), "");
        EXPECT_FALSE(doc->IsHumanToMove());
        EXPECT_FALSE(doc.frame.blink);
        // Nobody is to move: the user is shown, not the opponent who has gone.
        EXPECT_EQ(doc.frame.indicator, std::make_pair(c.white ? int(WHITE) : int(BLACK), int(PLAYER_LOCAL)));
        // Both times stand still.
        EXPECT_FALSE(doc.clock.IsRunning());
        const int64_t white = doc.clock.Shown(WHITE), black = doc.clock.Shown(BLACK);
        doc.Wait(10);
        EXPECT_EQ(doc.clock.Shown(WHITE), white);
        EXPECT_EQ(doc.clock.Shown(BLACK), black);
        // Neither side's pieces move any more.
        const std::string fen = GetFen(doc->GetBoard());
        const Board& board = doc->GetBoard();
        MoveList list;
        MoveGenerator(&board).Generate(list);
        if (list.size() > 0) {
            doc->SetMove(UndoMove(board, list[0]));
            doc->OnHumanMove();
        }
        EXPECT_EQ(GetFen(doc->GetBoard()), fen);
        ExpectNothingSent();
    }
}

// Each client keeps only its own player's time: a fallen flag is that player's loss, given up
// on the wire as a resignation, which the opponent and the server both record as such. The
// opponent's time only counts up here, so no client ever judges the other's flag.
TEST_F(NetDispatchTest, OurFlagFallGivesTheGameUpAndTheOpponentsTimeNeverFallsHere) {
    doc.SetLimit(LIMIT_GAME, 0, 1);
    int rating = 0;
    for (const bool white : {true, false}) {
        SCOPED_TRACE(white ? "White" : "Black");
        StartGame(white);
        const int own = white ? WHITE : BLACK, remote = white ? BLACK : WHITE;
        EXPECT_TRUE(doc.clock.CountsDown(own));
        EXPECT_FALSE(doc.clock.CountsDown(remote));
        EXPECT_EQ(doc.clock.Shown(own), 60);
        if (!white) {
            // The opponent thinks for two minutes: its time counts up and ends nothing.
            doc.Wait(120);
            EXPECT_EQ(doc.clock.Shown(remote), 120);
            EXPECT_FALSE(doc->IsGameOver());
            const auto record = Record("e2", "e4");
            Deliver(Wire(MSG_MOVE, "bob", "me", record.data(), 16));
        }
        doc.Wait(59);
        EXPECT_EQ(doc.clock.Shown(own), 1);
        EXPECT_FALSE(doc->IsGameOver());
        ExpectNothingSent();
        doc.Wait(1);
        EXPECT_TRUE(doc->IsGameOver());
        EXPECT_EQ(doc.frame.messages.back(), white ? "White loses on time!" : "Black loses on time!");
        auto sent = Sent(2);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], Wire(MSG_RESIGN, "me", "bob"));
        EXPECT_EQ(sent[1].type, MSG_RATING);
        rating -= 2;
        EXPECT_EQ(doc.Rating(), rating);
        EXPECT_EQ(doc->GetOpponent(), "");
        EXPECT_FALSE(doc.frame.blink);
        EXPECT_FALSE(doc.clock.IsRunning());
    }
}

// Online a hint is refused whichever way it is asked for, the keys included.
TEST_F(NetDispatchTest, HintKeysAreRefusedOnline) {
    StartGame(true);
    ASSERT_TRUE(doc->IsHumanToMove());
    doc->OnCommand({ID_GIVE_HINT});
    EXPECT_EQ(doc.frame.messages, std::vector<std::string>{"Недоступно в сетевой игре"});
    EXPECT_FALSE(doc->HasHint());
    doc->OnCommand({ID_ANOTHER_HINT});
    doc->OnCommand({ID_ACCEPT_HINT});
    EXPECT_FALSE(doc->HasHint());
    EXPECT_EQ(doc->GetLog().GetCursor(), 0);
    ExpectNothingSent();
}

// ---- resignation, reminders, chat, the players list ---------------------------------------

TEST_F(NetDispatchTest, ResignationsEitherWay) {
    StartGame(true);
    Deliver(Wire(MSG_RESIGN, "carol", "me"));
    Deliver(Wire(MSG_RESIGN, "bob", "someone"));
    EXPECT_EQ(doc->GetOpponent(), "bob");
    EXPECT_EQ(doc.Rating(), 0);

    Deliver(Wire(MSG_RESIGN, "bob", "me"));
    EXPECT_EQ(doc.frame.messages, std::vector<std::string>{"Ваш оппонент сдался"});
    EXPECT_EQ(doc.Rating(), 2);
    EXPECT_EQ(doc->GetOpponent(), "");
    ASSERT_EQ(Sent(1).at(0).type, MSG_RATING);

    // Our own: asked first; Cancel sends nothing.
    StartGame(false);
    doc.frame.answer = false;
    doc->OnCommand({ID_RESIGN});
    ExpectNothingSent();
    EXPECT_EQ(doc->GetOpponent(), "bob");
    doc.frame.answer = true;
    doc->OnCommand({ID_RESIGN});
    auto sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Wire(MSG_RESIGN, "me", "bob"));
    EXPECT_EQ(sent[0].count, 0);
    EXPECT_EQ(sent[1].type, MSG_RATING);
    EXPECT_EQ(doc.Rating(), 0);

    // With no game it still asks, and resigns to nobody.
    doc->OnCommand({ID_RESIGN});
    sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Wire(MSG_RESIGN, "me", ""));
    EXPECT_EQ(doc.Rating(), -2);
    EXPECT_EQ(doc.frame.questions, std::vector<std::string>(3, "Give up?"));
}

TEST_F(NetDispatchTest, RemindersChatInfoAndServerNotices) {
    StartGame(true);
    Deliver(Wire(MSG_REMIND, "carol", "me"));
    EXPECT_TRUE(doc.sound.codes.empty());
    Deliver(Wire(MSG_REMIND, "bob", "me"));
    EXPECT_EQ(doc.sound.codes, std::vector<int>{800});
    doc->OnCommand({ID_REMIND});
    EXPECT_EQ(Sent(1).at(0), Wire(MSG_REMIND, "me", "bob"));

    // Chat lines whatever their addressee; the text ends at the count.
    Deliver(TextWire(MSG_CHAT, "carol", "", "hello all"));
    Deliver(TextWire(MSG_CHAT, "bob", "me", "psst"));
    plat::WireMessage raw = Wire(MSG_CHAT, "dave", "");
    raw.count = 2;
    raw.data = {'h', 'i'};
    Deliver(raw);
    EXPECT_EQ(doc.frame.chat.lines, (std::vector<std::string>{"carol:hello all", "bob:psst", "dave:hi"}));

    Deliver(TextWire(MSG_INFO, "", "me", "Top20: a b"));
    EXPECT_NE(std::find(doc.frame.chat.info.begin(), doc.frame.chat.info.end(), "Top20: a b"),
              doc.frame.chat.info.end());
    Deliver(Wire(MSG_SERVER_RESPOND, "", "me"));
    EXPECT_EQ(doc.frame.boxes, std::vector<std::string>{"Server respond"});
    // A burst while the box is open (its loop takes them) shows no second box.
    doc.frame.onMessageBox = [this] {
        doc.frame.onMessageBox = nullptr;
        for (int i = 0; i < 20; ++i) peer.SendMessage(Wire(MSG_SERVER_RESPOND, "", "me"));
        peer.SendMessage(TextWire(MSG_CHAT, "bob", "me", "still here"));
        EXPECT_TRUE(
            PumpUntil([this] { doc.Service(); }, [this] { return doc.frame.chat.lines.size() == 4; }));
    };
    Deliver(Wire(MSG_SERVER_RESPOND, "", "me"));
    EXPECT_EQ(doc.frame.boxes, std::vector<std::string>(2, "Server respond"));
    EXPECT_EQ(doc.frame.chat.lines.back(), "bob:still here");
    // Types the document has no use for change nothing.
    for (int type : {int(MSG_ACCEPT), int(MSG_DECLINE), int(MSG_WITHDRAW), int(MSG_WRONG_NAME), 11, 12, 99})
        Deliver(Wire(type, "bob", "me"));
    EXPECT_EQ(doc->GetOpponent(), "bob");
    EXPECT_TRUE(doc->IsHumanToMove());
}

TEST_F(NetDispatchTest, PlayersListLeavesOutOwnNameAndMissesTheOpponent) {
    Deliver(TextWire(MSG_LOGIN, "", "me", "me(3)1\nbob(4)0\ncarol(-2)1\n"));
    EXPECT_EQ(doc->GetPlayers(), (std::vector<std::string>{"bob(4)0", "carol(-2)1"}));
    EXPECT_EQ(doc.frame.chat.players.back(), doc->GetPlayers());
    EXPECT_TRUE(doc.frame.messages.empty());

    StartGame(true);
    Deliver(TextWire(MSG_LOGIN, "", "me", "me(3)0\nbob(4)0\n"));
    EXPECT_TRUE(doc.frame.messages.empty());
    // Gone from the list: told with every list until the game ends.
    Deliver(TextWire(MSG_LOGIN, "", "me", "me(3)1\ncarol(-2)1\n"));
    Deliver(TextWire(MSG_LOGIN, "", "me", "me(3)1\n"));
    EXPECT_EQ(doc.frame.messages, std::vector<std::string>(2, "bob close connection"));
    EXPECT_EQ(doc->GetOpponent(), "bob");
    EXPECT_TRUE(doc->GetPlayers().empty());
}

// ---- offers ----------------------------------------------------------------------------------

TEST_F(NetDispatchTest, AnOfferIsRunFromTheBoardViewAndItsAnswerStartsTheGame) {
    Deliver(Wire(MSG_OFFER, "carol", "somebody"));
    EXPECT_EQ(doc.view.offersPosted, 0);
    Deliver(Wire(MSG_OFFER, "carol", "me"));
    EXPECT_EQ(doc->GetOpponent(), "carol");
    EXPECT_EQ(doc.view.offersPosted, 1);
    // A second offer before the first is answered is turned down, not put in its place.
    Deliver(Wire(MSG_OFFER, "dave", "me"));
    EXPECT_EQ(doc.view.offersPosted, 1);
    EXPECT_EQ(doc->GetOpponent(), "carol");
    EXPECT_EQ(Sent(1).at(0), Wire(MSG_DECLINE, "me", "dave"));

    doc.frame.onNewOffer = [this](const std::string&, NetSocketHolder& socket,
                                  std::vector<std::string>& players) {
        EXPECT_EQ(socket.get(), doc->GetSocket());
        players = {"carol(1)0"};
        return IDNET_ACCEPTED;
    };
    doc->AcceptGameOffer();
    EXPECT_EQ(doc.frame.dialogs.back(), "new offer from carol to me");
    EXPECT_EQ(doc.frame.chat.players.back(), std::vector<std::string>{"carol(1)0"});
    EXPECT_EQ(doc->GetGameMode(), MODE_NETWORK);
    EXPECT_EQ(doc->GetEngineColour(), WHITE);
    EXPECT_TRUE(doc.view.turned);
    EXPECT_FALSE(doc->IsHumanToMove());
    EXPECT_EQ(doc.frame.messages.back(), "You play Black");
    EXPECT_EQ(doc.frame.indicator, std::make_pair(int(WHITE), int(PLAYER_NETWORK)));
    EXPECT_TRUE(doc.frame.blink);

    // An offer during the game replaces the opponent and opens the dialog; declining it leaves
    // no opponent.
    Deliver(Wire(MSG_OFFER, "dave", "me"));
    EXPECT_EQ(doc->GetOpponent(), "dave");
    EXPECT_EQ(doc.view.offersPosted, 2);
    doc.frame.onNewOffer = [](const std::string&, NetSocketHolder&, std::vector<std::string>&) { return 2; };
    doc->AcceptGameOffer();
    EXPECT_EQ(doc->GetOpponent(), "");
    EXPECT_TRUE(doc->GetSocket());
}

TEST_F(NetDispatchTest, OurOfferGivesWhiteOrBlackOrNothing) {
    struct Case {
        int result;
        const char* otherSide;  // whom the dialog says the game is with
        const char* opponent;   // the document's opponent afterwards
        bool white, started;
    };
    const Case cases[] = {
        {IDNET_AGREED, "bob", "bob", true, true},
        {IDNET_ACCEPTED, "carol", "carol", false, true},
        {2, "bob", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        doc->ReportResult(0);
        doc.frame.messages.clear();
        doc.frame.onOffer = [&](std::string& opponent, NetSocketHolder&, std::vector<std::string>&) {
            EXPECT_EQ(opponent, "bob");
            opponent = c.otherSide;
            return c.result;
        };
        doc->OfferGame("bob");
        EXPECT_EQ(doc->GetOpponent(), c.opponent);
        if (!c.started) {
            EXPECT_TRUE(doc.frame.messages.empty());
            continue;
        }
        EXPECT_EQ(doc.frame.messages.back(), c.white ? "You play White" : "You play Black");
        EXPECT_EQ(doc->IsHumanToMove(), c.white);
        EXPECT_EQ(doc.view.turned, !c.white);
        EXPECT_EQ(doc->GetEngineColour(), c.white ? BLACK : WHITE);
    }
}

TEST_F(NetDispatchTest, AConnectionLostInADialogDisconnects) {
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        if (!doc->GetSocket()) SetUp();
        const auto lose = [](NetSocketHolder& socket) {
            socket.reset();
            return IDNET_BROKEN;
        };
        doc.frame.onOffer = [&](std::string&, NetSocketHolder& s, std::vector<std::string>&) {
            return lose(s);
        };
        doc.frame.onNewOffer = [&](const std::string&, NetSocketHolder& s, std::vector<std::string>&) {
            return lose(s);
        };
        doc.frame.onSendMessage = [&](NetSocketHolder& s, std::string&) { return lose(s); };
        const int created = doc.frame.chat.created;
        if (step == 0) doc->OfferGame("bob");
        if (step == 1) {
            Deliver(Wire(MSG_OFFER, "bob", "me"));
            doc->AcceptGameOffer();
        }
        if (step == 2) doc->SendPrivateMessage("bob");
        EXPECT_FALSE(doc->GetSocket());
        EXPECT_FALSE(doc->GetChatWindow());
        EXPECT_EQ(doc.frame.chat.destroyed, created);
        EXPECT_EQ(doc->GetGameMode(), MODE_NETWORK);
        EXPECT_FALSE(doc->IsHumanToMove());
        peer.CloseClient();
    }
}

TEST_F(NetDispatchTest, TheServerClosingDisconnectsQuietly) {
    StartGame(true);
    peer.CloseClient();
    ASSERT_TRUE(PumpUntil([this] { doc.Service(); }, [this] { return !doc->GetSocket(); }));
    EXPECT_FALSE(doc->GetChatWindow());
    EXPECT_EQ(doc.frame.chat.destroyed, 1);
    EXPECT_TRUE(doc.frame.messages.empty());
    EXPECT_TRUE(doc.frame.boxes.empty());
    EXPECT_EQ(doc->GetGameMode(), MODE_NETWORK);
    EXPECT_EQ(doc->GetOpponent(), "bob");
    EXPECT_FALSE(doc->IsHumanToMove());
    EXPECT_FALSE(doc->RefuseInNetworkGame());
    // Offline nothing is sent or asked.
    doc->OnCommand({ID_RESIGN});
    doc->OnCommand({ID_REMIND});
    doc->OnCommand({ID_PRIVATE_MESSAGE});
    EXPECT_TRUE(doc.frame.questions.empty());
    EXPECT_TRUE(doc.frame.dialogs.size() == 1);  // the offer of StartGame
}

// ---- private messages, connecting, commands refused ------------------------------------------

TEST_F(NetDispatchTest, PrivateMessagesGoToTheNamedPlayerOrTheOpponent) {
    doc.frame.onSendMessage = [this](NetSocketHolder& socket, std::string& text) {
        // The document stays bound: what arrives meanwhile is still the game's.
        EXPECT_EQ(socket->m_pDoc, static_cast<NetDocumentSink*>(doc.chess.get()));
        text = "привет";
        return int(ID_SEND_MESSAGE);
    };
    // No opponent: nobody to write to, and nothing goes to everyone instead.
    doc->OnCommand({ID_PRIVATE_MESSAGE});
    EXPECT_EQ(doc.frame.messages, std::vector<std::string>{"No opponent"});
    EXPECT_TRUE(doc.frame.dialogs.empty());
    ExpectNothingSent();
    doc->SendPrivateMessage("carol");
    StartGame(true);
    doc->OnCommand({ID_PRIVATE_MESSAGE});
    auto sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], TextWire(MSG_CHAT, "me", "carol", "привет"));
    EXPECT_EQ(sent[1], TextWire(MSG_CHAT, "me", "bob", "привет"));
    EXPECT_EQ(sent[1].count, 7);  // six letters in the code page and the terminator

    doc.frame.onSendMessage = [](NetSocketHolder&, std::string& text) {
        text = "never";
        return 2;
    };
    doc->SendPrivateMessage("");
    ExpectNothingSent();
    EXPECT_TRUE(doc->GetSocket());
}

TEST_F(NetDispatchTest, ConnectingAdoptsOnlyALoggedInConnection) {
    // Online, the user is asked first; No keeps the connection and runs no dialog.
    doc.frame.answer = false;
    doc->OnCommand({ID_CONNECT});
    EXPECT_EQ(doc.frame.questions, std::vector<std::string>{"Interrupt Connection?"});
    EXPECT_TRUE(doc.frame.dialogs.empty());
    EXPECT_TRUE(doc->IsConnected());

    LoopbackPeer other;
    const auto connect = [&](NetSocketHolder& socket) {
        NetSocketOptions options;
        options.port = other.Port();
        socket = std::make_unique<CNetSocket>(nullptr, options);
        EXPECT_TRUE(socket->Connect("127.0.0.1"));
        EXPECT_TRUE(other.Accept());
    };
    // A dialog that ends without the log-in (an Escape on its window) hands nothing over.
    doc.frame.answer = true;
    doc.frame.onConnect = [&](NetSocketHolder& socket, std::vector<std::string>&, std::string& name) {
        connect(socket);
        name = "half";
        return 0;
    };
    doc->OnCommand({ID_CONNECT});
    EXPECT_FALSE(doc->GetSocket());
    EXPECT_EQ(doc.frame.chat.destroyed, 1);
    other.CloseClient();

    doc.view.flat = true;
    doc.frame.onConnect = [&](NetSocketHolder& socket, std::vector<std::string>& players, std::string& name) {
        connect(socket);
        players = {"bob(2)1"};
        name = "newname";
        return 1;
    };
    doc->SetGameMode(MODE_TWO_PLAYERS);
    doc->OnCommand({ID_CONNECT});
    ASSERT_TRUE(doc->IsConnected());
    EXPECT_EQ(doc->GetNetName(), "newname");
    EXPECT_EQ(doc->GetSocket()->m_pDoc, static_cast<NetDocumentSink*>(doc.chess.get()));
    EXPECT_EQ(doc->GetSocket()->m_pDialog, nullptr);
    EXPECT_FALSE(doc.view.flat);
    EXPECT_EQ(doc.frame.chat.created, 2);
    EXPECT_EQ(doc.frame.chat.players.back(), std::vector<std::string>{"bob(2)1"});
    EXPECT_EQ(doc->GetGameMode(), MODE_NETWORK);
    EXPECT_EQ(doc->GetOpponent(), "");
    EXPECT_FALSE(doc->IsHumanToMove());

    EXPECT_TRUE(doc->RefuseInNetworkGame());
    EXPECT_EQ(doc.frame.messages.back(), "Недоступно в сетевой игре");
}

}  // namespace
}  // namespace nettest
