/*
 * Runs a real client socket against a peer on the loopback interface and checks what reaches the
 * bound dialog, the document and the notice callback, and in which order. All three write into one
 * log, so a single comparison covers both content and sequence. Nothing is delivered until Service
 * is called, which is why the tests send from the peer, pump passes and then read the log. The
 * later tests let handlers destroy the socket or pump it again from inside a pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "net/net_socket.h"
#include "platform/sock/wire_encoder.h"
#include "support/loopback_peer.h"
#include "support/recording_sinks.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Without a text the message gets no data block, which the -1 tells Set, and the log then shows
// its type alone, as in "doc 15".
plat::WireMessage Wire(int type, const char* from, const char* to, const char* text = nullptr) {
    CMessage m;
    if (text) {
        m.SetText(type, from, to, text);
    } else {
        m.Set(type, from, to, nullptr, -1);
    }
    return m.ToWire();
}

// Puts the messages back to back in one buffer, so that one send can bring several of them, or a
// whole one and a piece, to a single pass.
std::vector<std::uint8_t> Join(const std::vector<plat::WireMessage>& messages) {
    std::vector<std::uint8_t> out;
    for (const auto& m : messages) plat::AppendMessage(out, m);
    return out;
}

// Loopback delivers at once, but give the bytes a moment before a single pass.
void LetArrive() {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

// The order of the members matters. The log comes before the two sinks that hold a reference to
// it, and the socket comes last, so it is destroyed first, while the sinks and the log its
// callbacks use still exist.
class NetSocketTest : public testing::Test {
public:
    LoopbackPeer peer;
    EventLog log;
    RecordingDialog dialog{log};
    RecordingDocument doc{log};
    std::unique_ptr<CNetSocket> socket;

    NetSocketOptions Options(std::uint16_t port) {
        NetSocketOptions o;
        o.port = port;
        o.showNotice = [this](const std::string& text) {
            log.push_back(std::string("notice ").append(text));
        };
        return o;
    }
    // Connect succeeds before Accept is called because the system completes the handshake for a
    // listening port by itself. A test may call this again for a fresh socket, but must close the
    // peer's client first, since Accept overwrites that handle.
    void Connect() {
        socket = std::make_unique<CNetSocket>(nullptr, Options(peer.Port()));
        ASSERT_TRUE(socket->Connect("127.0.0.1")) << socket->LastError();
        ASSERT_TRUE(peer.Accept());
        EXPECT_TRUE(socket->IsConnected());
    }
    // Waits for at least this many entries, as one pass may log several. The socket is tested
    // before each pass because a handler may have destroyed it in the one before.
    bool PumpUntilLogged(std::size_t entries) {
        return PumpUntil(
            [this] {
                if (socket) socket->Service();
            },
            [&] { return log.size() >= entries; });
    }
    // A few more passes, for what must not happen.
    void PumpAWhile() {
        for (int i = 0; i < 20 && socket; ++i) {
            socket->Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(NetSocketTest, SendsEachMessageAtOnce) {
    Connect();
    CMessage chat;
    chat.Set(MSG_CHAT, "A", "", "ab", 2);
    EXPECT_TRUE(socket->Send(&chat));
    // No pass runs before this read, so Send itself has to put the bytes out. The 15 are eleven
    // fixed bytes, one for the name and three for "ab" with its zero.
    EXPECT_EQ(peer.ReadBytes(15),
              (std::vector<std::uint8_t>{0x0E, 0, 0, 0, 0xFF, 1, 'A', 0, 3, 0, 0, 0, 'a', 'b', 0}));
    CMessage login;
    login.SetText(MSG_LOGIN, "Вася", "", "pw");
    CMessage offer;
    offer.Set(MSG_OFFER, "Вася", "Bob", nullptr, -1);
    EXPECT_TRUE(socket->Send(login));
    EXPECT_TRUE(socket->Send(offer));
    EXPECT_EQ(peer.ReadMessages(2), (std::vector<plat::WireMessage>{login.ToWire(), offer.ToWire()}));
}

TEST_F(NetSocketTest, DialogThenDocumentForEveryMessageOfOnePass) {
    Connect();
    socket->m_pDialog = &dialog;
    socket->m_pDoc = &doc;
    peer.SendBytes(
        Join({Wire(MSG_CHAT, "B", "", "ab"), Wire(MSG_REMIND, "B", "A"), Wire(MSG_SERVER_TEST, "", "A")}));
    LetArrive();
    socket->Service();
    // A message goes to both sinks before the next one is taken up, and a server test shows its
    // notice ahead of them. One call of Service has to yield all seven entries.
    EXPECT_THAT(log, ElementsAre("dialog 14 ab", "doc 14 ab", "dialog 15", "doc 15", "notice Server test",
                                 "dialog 7", "doc 7"));
}

TEST_F(NetSocketTest, ServerTestIsShownWhateverIsBound) {
    Connect();
    peer.SendMessage(Wire(MSG_SERVER_TEST, "", ""));
    ASSERT_TRUE(PumpUntilLogged(1));
    socket->m_pDialog = &dialog;
    peer.SendMessage(Wire(MSG_SERVER_TEST, "", ""));
    // The first message logged a notice alone, as nothing was bound. The second adds a notice and
    // a dialog entry, which makes three.
    ASSERT_TRUE(PumpUntilLogged(3));
    PumpAWhile();
    EXPECT_THAT(log, ElementsAre("notice Server test", "notice Server test", "dialog 7"));
}

// The notice's box runs a loop that services the socket: fifty notices in a row open one box,
// and what else arrives meanwhile is still handed out.
TEST_F(NetSocketTest, ABurstOfServerTestsOpensOneBox) {
    // The port is a placeholder until the peer's is filled in below; the callback is replaced
    // because this test needs one that pumps the socket while its box is open.
    NetSocketOptions options = Options(0);
    int open = 0, deepest = 0;
    options.showNotice = [&](const std::string& text) {
        // Counts the boxes open at this moment and keeps the highest number. A notice shown from
        // one of the nested passes below would raise it to 2.
        deepest = std::max(deepest, ++open);
        log.push_back("notice " + text);
        LetArrive();
        for (int i = 0; i < 5; ++i) socket->Service();
        --open;
    };
    options.port = peer.Port();
    socket = std::make_unique<CNetSocket>(nullptr, options);
    ASSERT_TRUE(socket->Connect("127.0.0.1"));
    ASSERT_TRUE(peer.Accept());
    socket->m_pDoc = &doc;
    std::vector<plat::WireMessage> burst(50, Wire(MSG_SERVER_TEST, "", "A"));
    burst.push_back(Wire(MSG_REMIND, "B", "A"));
    peer.SendBytes(Join(burst));
    ASSERT_TRUE(PumpUntilLogged(3));
    PumpAWhile();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "notice Server test"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "doc 15"), 1);
}

TEST_F(NetSocketTest, PartialMessageWaitsForItsRest) {
    Connect();
    socket->m_pDoc = &doc;
    const auto bytes = plat::EncodeMessage(Wire(MSG_INFO, "", "A", "News: hello\r\n"));
    // The cuts fall inside the type, right after the kind, after the first of the four count
    // bytes, and before the closing zero. With the one-letter name the count starts at offset 8,
    // so a cut at 9 leaves it incomplete. All rounds share one connection, so a byte left over
    // from one would spoil the next.
    for (std::size_t cut : {std::size_t(1), std::size_t(5), std::size_t(9), bytes.size() - 1}) {
        peer.SendBytes(std::span(bytes).first(cut));
        LetArrive();
        PumpAWhile();
        EXPECT_THAT(log, IsEmpty()) << "cut at " << cut;
        peer.SendBytes(std::span(bytes).subspan(cut));
        ASSERT_TRUE(PumpUntilLogged(1)) << "cut at " << cut;
        EXPECT_THAT(log, ElementsAre("doc 18 News: hello\r\n"));
        log.clear();
    }
}

TEST_F(NetSocketTest, PeerCloseIsNoticedOnceAfterTheWholeMessages) {
    struct Case {
        bool bindDialog, bindDoc, reset;
        std::vector<std::string> expected;
    };
    // Each row sends one whole message and one cut short, and the cut one must not show up. A
    // bound dialog is told of the break in place of the document, so the third row has no "doc
    // disconnect". With nothing bound the message and the break pass without an entry.
    const std::vector<Case> cases = {
        {false, true, false, {"doc 14 hi", "doc disconnect"}},
        {true, false, false, {"dialog 14 hi", "dialog broken"}},
        {true, true, false, {"dialog 14 hi", "doc 14 hi", "dialog broken"}},
        {false, false, false, {}},
        {false, true, true, {"doc 14 hi", "doc disconnect"}},
    };
    for (const Case& c : cases) {
        LoopbackPeer server;
        EventLog events;
        RecordingDialog d(events);
        RecordingDocument doc2(events);
        CNetSocket s(c.bindDialog ? &d : nullptr, Options(server.Port()));
        s.m_pDoc = c.bindDoc ? &doc2 : nullptr;
        ASSERT_TRUE(s.Connect("127.0.0.1"));
        ASSERT_TRUE(server.Accept());
        auto bytes = Join({Wire(MSG_CHAT, "B", "", "hi"), Wire(MSG_CHAT, "B", "", "cut off")});
        bytes.resize(bytes.size() - 3);  // the second one never ends
        server.SendBytes(bytes);
        LetArrive();
        if (c.reset) {
            s.Service();  // an abortive close may discard what was not read yet
            server.ResetClient();
        } else {
            server.CloseClient();
        }
        ASSERT_TRUE(PumpUntil([&] { s.Service(); }, [&] { return !s.IsConnected(); }));
        // Further passes on the broken connection must not report the break a second time.
        for (int i = 0; i < 10; ++i) s.Service();
        EXPECT_EQ(events, c.expected) << c.bindDialog << c.bindDoc << c.reset;
        EXPECT_FALSE(s.LastError().empty());
        CMessage m;
        EXPECT_FALSE(s.Send(m));
    }
}

TEST_F(NetSocketTest, ConnectFailuresAreReported) {
    // The system had just given this port to a listener that is now closed, so a connect to it is
    // refused at once rather than left to time out.
    const std::uint16_t closedPort = LoopbackPeer().StopListening();
    struct Case {
        const char* host;
        std::uint16_t port;
        const char* errorPart;
    };
    // The last name uses the reserved top-level domain .invalid, which does not resolve, so the
    // failure comes from the lookup and the error has to name the host.
    const std::vector<Case> cases = {
        {"127.0.0.1", closedPort, "refused"},
        {"", closedPort, "cannot"},
        {"no-such-host.invalid", 1301, "no-such-host.invalid"},
    };
    for (const Case& c : cases) {
        NetSocketOptions o = Options(c.port);
        o.timeouts = {1000, 1000, 2000};
        CNetSocket s(&dialog, o);
        s.m_pDoc = &doc;
        // Passes before the attempt and after its failure must both leave the log empty, although
        // both sinks are bound.
        s.Service();
        EXPECT_FALSE(s.Connect(c.host)) << c.host;
        EXPECT_NE(s.LastError().find(c.errorPart), std::string::npos) << s.LastError();
        EXPECT_FALSE(s.IsConnected());
        CMessage m;
        EXPECT_FALSE(s.Send(&m));
        s.Service();
    }
    EXPECT_THAT(log, IsEmpty()) << "a connection that never was is not reported as broken";
}

TEST_F(NetSocketTest, OversizedMessageEndsTheConnection) {
    Connect();
    socket->m_pDoc = &doc;
    auto bytes = Join({Wire(MSG_CHAT, "B", "", "ok")});
    // A header with empty names and a count of 0x7FFFFFFF, low byte first, with no data behind it.
    // The client has to refuse it on the count alone; waiting for the data would leave the
    // connection open and the test without its second log entry.
    const std::vector<std::uint8_t> huge = {0x0E, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    bytes.insert(bytes.end(), huge.begin(), huge.end());
    peer.SendBytes(bytes);
    ASSERT_TRUE(PumpUntilLogged(2));
    PumpAWhile();
    EXPECT_THAT(log, ElementsAre("doc 14 ok", "doc disconnect"));
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_NE(socket->LastError().find("limit"), std::string::npos) << socket->LastError();
    EXPECT_THAT(peer.ReadBytes(1, 1000), IsEmpty()) << "the client hung up";
}

TEST_F(NetSocketTest, HandlerMayDeleteTheSocket) {
    struct Case {
        const char* what;
        // Runs after the three messages are sent and before the first pass, so the handler is in
        // place when they are handed out.
        std::function<void(NetSocketTest&)> arm;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the document on a message",
         [](NetSocketTest& t) { t.doc.onMessage = [&t](CMessage&) { t.socket.reset(); }; },
         {"dialog 14 one", "doc 14 one"}},
        {"the dialog on a message",
         [](NetSocketTest& t) { t.dialog.onMessage = [&t](CMessage&) { t.socket.reset(); }; },
         {"dialog 14 one"}},
        {"the dialog on the close",
         [](NetSocketTest& t) {
             // The close is already under way when the passes start, yet all three messages must
             // come out before the break is reported.
             t.dialog.onBroken = [&t] { t.socket.reset(); };
             t.peer.CloseClient();
         },
         {"dialog 14 one", "doc 14 one", "dialog 14 two", "doc 14 two", "dialog 14 three", "doc 14 three",
          "dialog broken"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // The sinks live as long as the fixture, so handlers from the previous row would otherwise
        // act in this one.
        dialog.onMessage = nullptr;
        dialog.onBroken = nullptr;
        doc.onMessage = nullptr;
        Connect();
        socket->m_pDialog = &dialog;
        socket->m_pDoc = &doc;
        peer.SendBytes(Join({Wire(MSG_CHAT, "B", "", "one"), Wire(MSG_CHAT, "B", "", "two"),
                             Wire(MSG_CHAT, "B", "", "three")}));
        c.arm(*this);
        LetArrive();
        PumpUntil(
            [this] {
                if (socket) socket->Service();
            },
            [this] { return !socket; });
        EXPECT_FALSE(socket) << c.what;
        // Once the socket is gone, nothing more of the same pass may be delivered: in the second
        // row even the document misses the message that the dialog has just seen.
        EXPECT_EQ(log, c.expected) << c.what;
        peer.CloseClient();
    }
}

// A handler that runs a modal loop: the loop's passes take the following
// messages and the close, and the handler's own socket goes away under it.
TEST_F(NetSocketTest, NestedPassesFromAHandlersLoop) {
    Connect();
    socket->m_pDoc = &doc;
    bool innerDone = false;
    doc.onMessage = [&](CMessage& m) {
        // The message "inside" reaches this same handler from the nested loop. Returning here
        // keeps it from sending again and starting a loop of its own.
        if (m.m_nType != MSG_SERVER_RESPOND) return;
        peer.SendMessage(Wire(MSG_CHAT, "B", "", "inside"));
        peer.CloseClient();
        // The loop ends when onDisconnect resets the socket. That happens in an inner pass while
        // the outer one, which called this handler, has yet to return, so the outer pass must not
        // touch the socket afterwards.
        PumpUntil(
            [&] {
                if (socket) socket->Service();
            },
            [&] { return !socket; });
        innerDone = true;
        EXPECT_EQ(m.m_nType, MSG_SERVER_RESPOND) << "the message outlives the socket";
    };
    doc.onDisconnect = [&] { socket.reset(); };
    peer.SendMessage(Wire(MSG_SERVER_RESPOND, "", "A"));
    // One entry is enough to wait for, because the pass that logs it does not return before the
    // handler's loop is over.
    ASSERT_TRUE(PumpUntilLogged(1));
    EXPECT_TRUE(innerDone);
    EXPECT_THAT(log, ElementsAre("doc 8", "doc 14 inside", "doc disconnect"));
}

}  // namespace
