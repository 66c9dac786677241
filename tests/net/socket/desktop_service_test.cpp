// The socket serviced by the desktop's loops: the main loop, a modal loop
// and the search's one-message pump all hand out what arrives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "net/net_socket.h"
#include "platform/wnd/input.h"
#include "platform/wnd/window.h"
#include "support/loopback_peer.h"
#include "support/recording_sinks.h"
#include "tests/support/headless_desktop.h"

namespace {

using testing::ElementsAre;

// Sends messages from the peer and lets different loops of the desktop hand them to the document,
// whose log shows what arrived and in which order. SetUp connects the socket to the peer and binds
// the document; a test then pumps with Step, RunModal or PumpOne. Handlers set on the document act
// from inside a delivery: they end a modal loop, open one or delete the socket.
class NetDesktopTest : public HeadlessDesktopTest<320, 240> {
protected:
    LoopbackPeer peer;
    EventLog log;
    RecordingDocument doc{log};
    // Declared last and so destroyed first: the document, the log and the desktop outlive the
    // socket that points to them.
    std::unique_ptr<CNetSocket> socket;

    void SetUp() override {
        HeadlessDesktopTest::SetUp();
        NetSocketOptions o;
        o.desktop = &desktop;
        o.port = peer.Port();
        socket = std::make_unique<CNetSocket>(nullptr, o);
        ASSERT_TRUE(socket->Connect("127.0.0.1")) << socket->LastError();
        ASSERT_TRUE(peer.Accept());
        socket->m_pDoc = &doc;
    }
    void Chat(const char* text) {
        CMessage m;
        m.SetText(MSG_CHAT, "B", "", text);
        peer.SendMessage(m.ToWire());
    }
    void Step() {
        time.Advance(1);
        desktop.RunPending();
    }
};

TEST_F(NetDesktopTest, MainLoopHandsOutMessagesAndTheClose) {
    Chat("one");
    ASSERT_TRUE(PumpUntil([this] { Step(); }, [this] { return log.size() == 1; }));
    // The socket is deleted from within its own callback, so the code that called it must not
    // touch it afterwards.
    doc.onDisconnect = [this] { socket.reset(); };
    Chat("two");
    // Closes right behind "two", which must still be delivered before the disconnect.
    peer.CloseClient();
    ASSERT_TRUE(PumpUntil([this] { Step(); }, [this] { return !socket; }));
    for (int i = 0; i < 5; ++i) Step();  // the loop runs on without the socket
    EXPECT_THAT(log, ElementsAre("doc 14 one", "doc 14 two", "doc disconnect"));
}

TEST_F(NetDesktopTest, ModalLoopReceives) {
    auto* box = desktop.Own(std::make_unique<plat::Window>());
    box->Create(desktop, {10, 10, 100, 60});
    doc.onMessage = [&](CMessage& m) { desktop.EndModal(*box, m.m_nLen); };
    Chat("answer");
    // The handler passes m_nLen to EndModal, and RunModal returns it: 7 for "answer", one more
    // than its six letters.
    EXPECT_EQ(desktop.RunModal(*box), 7);
    EXPECT_THAT(log, ElementsAre("doc 14 answer"));
}

// A handler's modal box runs while the connection ends: the box's loop hands
// out the close, the socket is deleted there, and the outer pass unwinds safely.
TEST_F(NetDesktopTest, CloseDuringAHandlersModalBox) {
    auto* box = desktop.Own(std::make_unique<plat::Window>());
    box->Create(desktop, {10, 10, 100, 60});
    int boxResult = 0;
    doc.onMessage = [&](CMessage& m) {
        // The chat line "late" comes through this same handler while the box is open; without the
        // check it would open the box a second time.
        if (m.m_nType != MSG_SERVER_RESPOND) return;
        Chat("late");
        peer.CloseClient();
        boxResult = desktop.RunModal(*box);
    };
    doc.onDisconnect = [&] {
        socket.reset();
        desktop.EndModal(*box, 3);
    };
    CMessage respond;
    respond.Set(MSG_SERVER_RESPOND, "", "", nullptr, -1);
    peer.SendMessage(respond.ToWire());
    // boxResult is set once RunModal has returned into the handler, so the wait covers the
    // unwinding and not just the close.
    ASSERT_TRUE(PumpUntil([this] { Step(); }, [&] { return boxResult != 0; }));
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(boxResult, 3);
    EXPECT_FALSE(socket);
    EXPECT_THAT(log, ElementsAre("doc 8", "doc 14 late", "doc disconnect"));
}

TEST_F(NetDesktopTest, SearchPumpReceives) {
    Chat("during the search");
    ASSERT_TRUE(PumpUntil(
        [this] {
            time.Advance(1);
            // Handles one message at a time instead of all that is pending, as a long search would
            // between its steps.
            desktop.PumpOne(true);
        },
        [this] { return !log.empty(); }));
    EXPECT_THAT(log, ElementsAre("doc 14 during the search"));
}

TEST_F(NetDesktopTest, ServerTestShowsAMessageBox) {
    bool boxShown = false;
    // The step runs in the loop of the box that message 7 opens, and its Enter lets the delivery
    // go on. The document is told of the message too.
    backend.Script([&] {
        boxShown = desktop.ModalWindow() != nullptr;
        Press(plat::key::Return);
    });
    CMessage test;
    test.Set(MSG_SERVER_TEST, "", "", nullptr, -1);
    peer.SendMessage(test.ToWire());
    ASSERT_TRUE(PumpUntil([this] { Step(); }, [this] { return !log.empty(); }));
    EXPECT_TRUE(boxShown);
    EXPECT_THAT(log, ElementsAre("doc 7"));
    EXPECT_EQ(desktop.ModalWindow(), nullptr);
}

}  // namespace
