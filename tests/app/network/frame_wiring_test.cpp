// The network game inside the program's own windows: the offer comes to the board view's window
// as a posted message, the offer dialog opens over the main window, and the game it starts shows
// on the board, in the move list and in what the main window refuses while online.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/display_board_view.h"
#include "app/game_document.h"
#include "app/log_view.h"
#include "app/main_frame.h"
#include "app/net_records.h"
#include "net/net_dialog.h"
#include "net/offer_dialogs.h"
#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "support/loopback_peer.h"

namespace {

// The new-offer dialog's ACCEPT button.
constexpr int kAcceptButton = 2000;

struct TestFrame : CMainFrame {
    using CMainFrame::CMainFrame;
    std::vector<std::string> messages;
    void ShowMessage(const char* text) override { messages.push_back(text); }
};

plat::WireMessage Wire(int type, const char* from, const char* to, const void* data = nullptr, int n = -1) {
    CMessage m;
    m.Set(type, from, to, data, n);
    return m.ToWire();
}

class NetFrameTest : public testing::Test {
protected:
    plat::ManualTimeSource time{1'000'000};
    plat::HeadlessBackend backend{{1024, 768}, time};
    plat::Desktop desktop{backend, time};
    LoopbackPeer peer;

    // Every wait of a modal loop lets real time pass for the connection and presses ACCEPT in an
    // offer dialog that is up.
    void KeepAnswering() {
        backend.Script([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (auto* dialog = dynamic_cast<CNetNewDlg*>(desktop.ModalWindow())) {
                ++offerDialogs;
                if (CSkinButton* accept = dialog->FindButton("NET_ACCEPT", 0))
                    static_cast<plat::Window&>(*dialog).OnCommand({kAcceptButton, 0, accept});
            }
            KeepAnswering();
        });
    }
    bool RunUntil(const std::function<bool()>& done) {
        return PumpUntil(
            [this] {
                time.Advance(10);
                desktop.RunPending();
            },
            done);
    }
    int offerDialogs = 0;
};

TEST_F(NetFrameTest, AnOfferOpensItsDialogAndStartsTheGameOnTheBoard) {
    GameDocument document(desktop, nullptr, nullptr, {}, 1);
    DisplayFactory boards(nullptr, plat::SkinFolder());
    TestFrame frame(document, boards, FrameServices{});
    ASSERT_TRUE(frame.Create(desktop));
    Chess& chess = document.GetChess();
    Display& display = static_cast<DisplayBoardView*>(frame.BoardView())->GetDisplay();
    ASSERT_FALSE(display.IsTurned());

    NetSocketOptions options;
    options.desktop = &desktop;
    options.port = peer.Port();
    auto socket = std::make_unique<CNetSocket>(nullptr, options);
    ASSERT_TRUE(socket->Connect("127.0.0.1"));
    ASSERT_TRUE(peer.Accept());
    chess.AdoptConnection(std::move(socket), "me", {"bob(0)1"});

    KeepAnswering();
    peer.SendMessage(Wire(MSG_OFFER, "bob", "me"));
    ASSERT_TRUE(RunUntil([&] { return chess.GetGameMode() == MODE_NETWORK && chess.GetEngineColour() == WHITE; }));
    EXPECT_EQ(offerDialogs, 1);
    auto answer = peer.ReadMessages(1);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0], Wire(MSG_ACCEPT, "me", "bob"));
    EXPECT_TRUE(display.IsTurned());
    EXPECT_EQ(frame.messages.back(), "You play Black");
    EXPECT_FALSE(chess.IsHumanToMove());

    // Online the main window's undo is refused.
    frame.SendCommand(CMainFrame::ID_UNDO_MOVE);
    EXPECT_EQ(frame.messages.back(), "Недоступно в сетевой игре");

    // bob's e2-e4 lands on the board and in the move list.
    NetMoveRecord record;
    record.from = Square(52);
    record.to = Square(36);
    const auto bytes = record.Encode();
    peer.SendMessage(Wire(MSG_MOVE, "bob", "me", bytes.data(), 16));
    ASSERT_TRUE(RunUntil([&] { return g_pLogView->GetTotal() == 1; }));
    EXPECT_EQ(document.GetBoard().At(Square(36)), Piece::Make(PAWN, WHITE));
    EXPECT_TRUE(chess.IsHumanToMove());

    // The server goes: offline, and the main window's commands are there again.
    peer.CloseClient();
    ASSERT_TRUE(RunUntil([&] { return !chess.GetSocket(); }));
    EXPECT_FALSE(document.RefuseInNetworkGame());
}

}  // namespace
