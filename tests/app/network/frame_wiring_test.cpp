// The network game inside the program's own windows: the offer comes to the board view's window
// as a posted message, the offer dialog opens over the main window, and the game it starts shows
// on the board, in the move list and in what the main window refuses while online.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/chat_window_link.h"
#include "app/display_board_view.h"
#include "app/game_document.h"
#include "app/log_view.h"
#include "app/main_frame.h"
#include "app/net_records.h"
#include "net/chat_dlg.h"
#include "net/chat_field_view.h"
#include "net/chat_players_view.h"
#include "net/net_dialog.h"
#include "net/offer_dialogs.h"
#include "net/send_message_dlg.h"
#include "platform/res/program_module.h"
#include "platform/sock/cp1251.h"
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

// The document logged in as "me" over a connection to the peer, with that players list.
bool ConnectToPeer(plat::Desktop& desktop, LoopbackPeer& peer, Chess& chess,
                   const std::vector<std::string>& players) {
    NetSocketOptions options;
    options.desktop = &desktop;
    options.port = peer.Port();
    auto socket = std::make_unique<CNetSocket>(nullptr, options);
    if (!socket->Connect("127.0.0.1") || !peer.Accept()) return false;
    chess.AdoptConnection(std::move(socket), "me", players);
    return true;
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

    ASSERT_TRUE(ConnectToPeer(desktop, peer, chess, {"bob(0)1"}));

    KeepAnswering();
    peer.SendMessage(Wire(MSG_OFFER, "bob", "me"));
    ASSERT_TRUE(
        RunUntil([&] { return chess.GetGameMode() == MODE_NETWORK && chess.GetEngineColour() == WHITE; }));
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
    EXPECT_FALSE(chess.RefuseInNetworkGame());
}

// The chat window of the real main window, and the connection it belongs to.
class ChatFrameTest : public NetFrameTest {
protected:
    GameDocument document{desktop, nullptr, nullptr, {}, 1};
    DisplayFactory boards{nullptr, plat::SkinFolder()};
    std::unique_ptr<TestFrame> frame;

    void SetUp() override {
        FrameServices services;
        services.runDialog = [](const char*) { return 1; };  // the exit dialog says yes
        frame = std::make_unique<TestFrame>(document, boards, std::move(services));
        ASSERT_TRUE(frame->Create(desktop));
        ASSERT_TRUE(ConnectToPeer(desktop, peer, document.GetChess(), {"bob(12)1", "anna(3)0"}));
        desktop.RunPending();
    }
    CChatDlg* Chat() {
        auto* link = dynamic_cast<ChatWindowLink*>(document.GetChess().GetChatWindow());
        return link ? &link->Dialog() : nullptr;
    }
    // KORV_SHOT_DIR=folder keeps a picture of the desktop under name, to look at.
    void Shot(const char* name) {
        const char* dir = std::getenv("KORV_SHOT_DIR");
        if (!dir) return;
        desktop.PaintAndPresent();
        desktop.SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    bool IsTopLevel(const plat::Window* w) const {
        const auto& all = desktop.TopLevels();
        return std::find(all.begin(), all.end(), w) != all.end();
    }
};

TEST_F(ChatFrameTest, TheWindowStandsBesideTheBoardAndShowsWhatArrives) {
    CChatDlg* chat = Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->IsShown());
    EXPECT_EQ(chat->GetRect().left, frame->FaceOrigin().x + 148);
    EXPECT_EQ(chat->GetRect().top, frame->FaceOrigin().y + 11);
    ASSERT_EQ(chat->PlayersView()->Players().size(), 2u);
    EXPECT_EQ(chat->PlayersView()->Players()[0].name, "anna");

    // Text comes off the wire in the code page and reaches the window as UTF-8.
    const std::string line = plat::Utf8ToCp1251("Привет всем");
    peer.SendMessage(Wire(MSG_CHAT, "bob", "", line.c_str(), int(line.size())));
    const std::string page = "Top20: 1.bob(12) 2.anna(3)";
    peer.SendMessage(Wire(MSG_INFO, "", "me", page.c_str(), int(page.size())));
    ASSERT_TRUE(RunUntil([&] { return chat->FieldView()->Page(PAGE_TOP20).size() == 3; }));
    EXPECT_EQ(chat->FieldView()->Page(PAGE_CHAT), (std::vector<std::string>{"bob:Привет всем"}));

    // What is typed goes to everyone from the own name.
    chat->SetEditText("chatmessage", "ход за вами");
    chat->SendCommand(plat::kIdOk);
    const auto sent = peer.ReadMessages(1);
    ASSERT_EQ(sent.size(), 1u);
    const std::string typed = plat::Utf8ToCp1251("ход за вами");
    EXPECT_EQ(sent[0], Wire(MSG_CHAT, "me", "", typed.c_str(), int(typed.size())));

    // Only over the perspective board.
    frame->SendCommand(ID_TOGGLE_3D);
    EXPECT_FALSE(chat->IsShown());
    frame->SendCommand(ID_TOGGLE_3D);
    EXPECT_TRUE(chat->IsShown());

    // The server echoes our own line; a picture with both kinds of line, when asked for.
    const std::string echo = plat::Utf8ToCp1251("ход за вами");
    peer.SendMessage(Wire(MSG_CHAT, "me", "", echo.c_str(), int(echo.size())));
    ASSERT_TRUE(RunUntil([&] { return chat->FieldView()->Page(PAGE_CHAT).size() == 2; }));
    Shot("chat-window");
}

TEST_F(ChatFrameTest, TheWindowGoesWithTheConnection) {
    const plat::Window* chat = Chat();
    ASSERT_TRUE(IsTopLevel(chat));
    peer.CloseClient();
    ASSERT_TRUE(RunUntil([&] { return !document.GetChess().GetSocket(); }));
    desktop.RunPending();
    EXPECT_EQ(document.GetChess().GetChatWindow(), nullptr);
    EXPECT_FALSE(IsTopLevel(chat));
    // The view's command finds no window to show.
    frame->SendCommand(ID_TOGGLE_3D);
    frame->SendCommand(ID_TOGGLE_3D);
}

TEST_F(ChatFrameTest, TheConnectionMayBreakWhileAClickInTheListHasItsDialogOpen) {
    CChatDlg* chat = Chat();
    ASSERT_NE(chat, nullptr);
    desktop.PaintAndPresent();
    CChatPlayersView& list = *chat->PlayersView();
    ASSERT_GT(list.LineHeight(), 0);
    // The private-message dialog opens for anna; meanwhile the server goes.
    bool closed = false;
    std::function<void()> step = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        time.Advance(10);
        plat::Window* modal = desktop.ModalWindow();
        if (!closed && dynamic_cast<CSendMessageDlg*>(modal)) {
            closed = true;
            peer.CloseClient();
        }
        // The box that tells of the broken connection.
        if (auto* box = dynamic_cast<CNetErrorDlg*>(modal)) box->EndDialog(1);
        backend.Script(step);
    };
    backend.Script(step);
    const plat::Point p = list.ToDesktop({110, list.LineHeight() / 2});
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
    ASSERT_TRUE(RunUntil([&] { return closed && !document.GetChess().GetSocket(); }));
    desktop.RunPending();
    EXPECT_EQ(document.GetChess().GetChatWindow(), nullptr);
    EXPECT_FALSE(IsTopLevel(chat));
}

TEST_F(ChatFrameTest, LeavingTheProgramWithTheWindowOpen) {
    const plat::Window* chat = Chat();
    ASSERT_NE(chat, nullptr);
    frame->SendCommand(CMainFrame::ID_EXIT);
    desktop.RunPending();
    EXPECT_EQ(document.GetChess().GetSocket(), nullptr);
    EXPECT_EQ(document.GetChess().GetChatWindow(), nullptr);
    EXPECT_FALSE(IsTopLevel(chat));
    EXPECT_FALSE(frame->IsLive());
}

TEST_F(ChatFrameTest, ASignalEndsTheProgramWithTheWindowOpen) {
    const plat::Window* chat = Chat();
    ASSERT_NE(chat, nullptr);
    desktop.InjectInput(plat::InputEvent::Notice(plat::EventType::TerminateRequest));
    ASSERT_TRUE(RunUntil([&] { return !frame->IsLive(); }));
    EXPECT_EQ(document.GetChess().GetChatWindow(), nullptr);
    EXPECT_FALSE(IsTopLevel(chat));
}

}  // namespace
