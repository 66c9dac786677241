/*
 * Drives the main frame on a headless desktop whose clock the tests move by hand. One group of
 * tests runs the frame over the real document and board view and checks pixels, the move log and
 * the board. The other runs it over recording fakes and compares the ordered list of calls. Input
 * and commands are worked off by desktop.RunPending, so their effects are checked after it.
 * Callbacks given to backend.Script run while a dialog is modal and must be queued before the
 * action that opens it.
 */
#include "app/frame/main_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

#include "app/frame/clock.h"
#include "app/frame/display_board_view.h"
#include "app/frame/figures_view.h"
#include "app/frame/game_document.h"
#include "app/frame/log_view.h"
#include "app/game/game_globals.h"
#include "app/game/options.h"
#include "engine/notation.h"
#include "platform/gfx/canvas.h"
#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "skinui/blink_view.h"
#include "skinui/img_view.h"
#include "skinui/skin_dialog.h"
#include "tests/app/mainframe/frame_fakes.h"
#include "tests/app/mainframe/idle_document.h"

namespace {

namespace fs = std::filesystem;

// Returns a copy of the script, which the failure cases edit freely. The copy is empty if the
// module has no such entry.
std::string ShippedScript() {
    const auto bytes = plat::ProgramModule().Find("txt", "BUTTONS");
    return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string();
}

// The frame with its messages kept instead of shown.
struct TestFrame : CMainFrame {
    using CMainFrame::CMainFrame;
    std::vector<std::string> messages;
    void ShowMessage(const char* text) override { messages.push_back(text); }
};

// Plays nothing: it notes the file name and hands the completion callback to the test, which ends
// the track by calling it. Both pointers belong to the test and have to stay valid while the frame
// can still start a track.
struct FakeMusic : plat::MusicBackend {
    std::vector<std::string>* played;
    Finished* finished;
    FakeMusic(std::vector<std::string>* p, Finished* f) : played(p), finished(f) {}
    bool IsAvailable() const override { return true; }
    bool Play(const std::string& path, Finished done) override {
        played->push_back(fs::path(path).filename().string());
        *finished = std::move(done);
        return true;
    }
    void Stop() override {}
};

class MainFrameTest : public testing::Test {
protected:
    // The backend takes the time source and the desktop takes both, so the three are declared in
    // this order and destroyed in the reverse one.
    plat::ManualTimeSource time{1'000'000};
    plat::HeadlessBackend backend{{1024, 768}, time};
    plat::Desktop desktop{backend, time};
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path folder = fs::path(testing::TempDir()) / ("frame_" + std::to_string(::getpid()));

    void SetUp() override {
        // An earlier run that ended early may have left a folder with the same process id behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    void Touch(const std::string& relative, bool executable = false) {
        fs::create_directories((folder / relative).parent_path());
        // The content is a shell script that succeeds at once, so the file can also be run when it
        // is made executable.
        std::ofstream(folder / relative) << "#!/bin/sh\nexit 0\n";
        if (executable) fs::permissions(folder / relative, fs::perms::owner_all);
    }
    // KORV_SHOT_DIR=folder keeps a picture of the desktop under name, to look at.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("KORV_SHOT_DIR"))
            desktop.SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    // Picks up the piece on from, drags it to to and lets go there.
    void DragOnBoard(const Display& display, Square from, Square to) {
        // Both ends come from the display's own mapping of squares to the screen, so the same drag
        // works in the flat and the perspective view. Callers run the desktop afterwards to have
        // the move carried out.
        const plat::Point a = display.ToDesktop(display.SquareToScreen(from));
        const plat::Point b = display.ToDesktop(display.SquareToScreen(to));
        auto press = plat::InputEvent::Mouse(plat::EventType::MouseDown, a);
        press.buttons = plat::kButtonLeft;
        auto drag = plat::InputEvent::Mouse(plat::EventType::MouseMove, b);
        // The move event has to say that the left button is still held, or it would describe a
        // pointer passing over the board.
        drag.buttons = plat::kButtonLeft;
        desktop.InjectInput(press);
        desktop.InjectInput(drag);
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, b));
    }
    // The board view's part of the main window's own picture, under any dialog.
    static plat::Surface BoardPixels(CMainFrame& frame, const Display& display) {
        const plat::Rect r = display.RectInTopLevel();
        // The pixels are copied to a surface of their own, so painting the frame later does not
        // change a picture already taken.
        plat::Surface out(r.Width(), r.Height());
        plat::Canvas(out).BitBlt(0, 0, r.Width(), r.Height(), frame.TopSurface(), r.left, r.top);
        return out;
    }
    // Compares just the area the two pictures share. An empty picture therefore gives 0 against
    // anything, and a caller that may hold one has to check the size itself.
    static int DifferentPixels(const plat::Surface& a, const plat::Surface& b) {
        int n = 0;
        for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
            for (int x = 0; x < std::min(a.Width(), b.Width()); ++x) n += a.At(x, y) != b.At(x, y);
        return n;
    }
    FrameServices Services() {
        FrameServices s;
        s.baseFolder = folder.string();
        return s;
    }
    // A real main window (or one derived from it) over a real document, with the shipped skins.
    template <class Frame = CMainFrame>
    struct RealFrame {
        explicit RealFrame(MainFrameTest& test)
            : document(test.desktop, nullptr, nullptr, {}, 1), frame(document, boards, test.Services()) {}
        // The order of these members matters: the frame is given references to the document and
        // the board factory, so it is declared after them and destroyed before them.
        GameGlobals globals{nullptr};
        GameDocument document;
        DisplayFactory boards{nullptr, plat::SkinFolder()};
        Frame frame;
    };
};

TEST_F(MainFrameTest, BuildsTheWholeMainScreenFromTheShippedScript) {
    RealFrame real(*this);
    auto& document = real.document;
    auto& frame = real.frame;
    std::string error;
    ASSERT_TRUE(frame.Create(desktop, &error)) << error;

    EXPECT_EQ(frame.GetRect(), (plat::Rect{0, 0, 1024, 768}));
    // The 800 x 600 face is centred on the 1024 x 768 desktop: (1024 - 800) / 2 = 112 and (768 -
    // 600) / 2 = 84. The positions below add these two numbers to places measured from the face's
    // corner.
    EXPECT_EQ(frame.FaceRect(), (plat::Rect{112, 84, 912, 684}));
    EXPECT_EQ(desktop.DragArea(), (plat::Rect{0, 0, 662, 41}));
    EXPECT_EQ(desktop.MainWindow(), &frame);
    EXPECT_EQ(frame.ViewCount(), 6);

    // The buttons in script order, at their places from the face origin; ACCEPT and ANOTHER hidden.
    ASSERT_EQ(frame.Buttons().size(), 23u);
    EXPECT_EQ(frame.Buttons().front()->GetName(), "NEW_GAME");
    EXPECT_EQ(frame.Buttons().back()->GetName(), "ABOUT");
    // Here the button's left edge comes to 808 and its top edge to 287.
    EXPECT_EQ(frame.FindButton(CMainFrame::ID_EXIT)->GetRect().left, 112 + 696);
    EXPECT_EQ(frame.FindButton(CMainFrame::ID_EXIT)->GetRect().top, 84 + 203);
    for (const auto& b : frame.Buttons()) {
        const bool hidden = b->GetId() == CMainFrame::ID_ACCEPT || b->GetId() == CMainFrame::ID_ANOTHER;
        EXPECT_EQ(b->IsVisible(), !hidden) << b->GetName();
        EXPECT_TRUE(b->GlowMode()) << b->GetName();
    }
    ASSERT_NE(frame.BoardView(), nullptr);
    EXPECT_EQ(frame.ActiveView(), &frame.BoardView()->ViewWindow());
    EXPECT_EQ(frame.BoardView()->ViewWindow().GetRect().left, 112 + 148);
    // Creating the frame has to set both globals; the end of the test checks that destroying it
    // clears them.
    ASSERT_NE(g_pClock, nullptr);
    ASSERT_NE(g_pLogView, nullptr);
    // The board view's commands go straight to the document's command table, as the frame's do.
    plat::CommandTarget* const commands = &document.GetChess();
    EXPECT_EQ(frame.BoardView()->ViewWindow().Document(), commands);
    EXPECT_EQ(frame.Document(), commands);
    EXPECT_EQ(frame.FiguresView()->GetRect(), (plat::Rect{112 + 52, 84 + 548, 112 + 774, 84 + 570}));
    ASSERT_NE(frame.PlayerView(), nullptr);
    EXPECT_EQ(frame.PlayerView()->Id(), CMainFrame::kPlayerViewId);
    EXPECT_FALSE(frame.BlinkView()->IsVisible());

    desktop.RunPending();
    const plat::Surface& screen = desktop.Screen();
    // Two opposite corners of the desktop, then the column just left of the face and the first one
    // right of it, as 112 + 800 = 912. The mask drops the top byte, so just the colour is
    // compared.
    for (plat::Point p :
         {plat::Point{0, 0}, plat::Point{1023, 767}, plat::Point{111, 400}, plat::Point{912, 400}})
        EXPECT_EQ(screen.At(p.x, p.y) & 0xFFFFFFu, CMainFrame::kMarginColour & 0xFFFFFFu)
            << p.x << "," << p.y;
    EXPECT_NE(screen.At(112, 84) & 0xFFFFFFu, CMainFrame::kMarginColour & 0xFFFFFFu);

    const std::string shot = (fs::path(testing::TempDir()) / "main_frame.png").string();
    ASSERT_TRUE(desktop.SaveScreenshot(shot, &error)) << error;
    std::cout << "screenshot: " << shot << "\n";

    // Pieces off the board show in the captured strip, drawn with the board view's pictures.
    Board& board = document.GetChess().GetBoard();
    // The strip is measured from its view's corner, so the view's position is added to get screen
    // coordinates. That is enough because the frame itself starts at 0, 0.
    const plat::Rect stripB = frame.FiguresView()->StripB().Offset(frame.FiguresView()->GetRect().left,
                                                                   frame.FiguresView()->GetRect().top);
    // Taken by value before the pieces go, since screen refers to the desktop's own surface.
    const plat::Pixel bare = screen.At(stripB.left + 10, stripB.top + 10);
    // Squares are numbered from a8 as 0, row by row towards White's side: 11 is row 1, column 3,
    // so d7, and 62 is row 7, column 6, so g1.
    board.At(Square(11)).Clear();  // d7
    board.At(Square(62)).Clear();  // g1
    board.Rebuild();
    frame.UpdateViews();
    desktop.RunPending();
    EXPECT_NE(desktop.Screen().At(stripB.left + 10, stripB.top + 10), bare);
    const std::string captures = (fs::path(testing::TempDir()) / "main_frame_captures.png").string();
    ASSERT_TRUE(desktop.SaveScreenshot(captures, &error)) << error;
    std::cout << "screenshot: " << captures << "\n";

    // The clock and the log view go with the frame, so the globals that point at them have to be
    // null afterwards.
    frame.Destroy();
    EXPECT_EQ(g_pClock, nullptr);
    EXPECT_EQ(g_pLogView, nullptr);
}

TEST_F(MainFrameTest, AMoveDraggedOnTheBoardIsAnsweredAndLogged) {
    RealFrame real(*this);
    auto& document = real.document;
    auto& frame = real.frame;
    ASSERT_TRUE(frame.Create(desktop));
    // The options are changed after the frame is made and before the first move, so the engine's
    // first answer already follows them.
    OptionFlags flags = g_pOptions->GetPreferences();
    flags.thinkWhenIdle = 0;  // no search on the user's time, so the queue runs dry
    flags.showCompMove = 0;
    g_pOptions->SetPreferences(flags);

    Display& display = static_cast<DisplayBoardView*>(frame.BoardView())->GetDisplay();
    DragOnBoard(display, Square(52), Square(36));  // e2-e4
    // Waits for two log entries, the user's move and the engine's answer. The limit of 50 rounds,
    // five seconds of the manual clock, turns a missing answer into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 50 && g_pLogView->GetTotal() < 2; ++i) {
        time.Advance(100);
        desktop.RunPending();
    }
    // Asserted, because the first entry is read next.
    ASSERT_EQ(g_pLogView->GetTotal(), 2);
    EXPECT_EQ(g_pLogView->GetEntry(0)->From(), Square(52));
    EXPECT_EQ(document.GetBoard().At(Square(36)), Piece::Make(PAWN, WHITE));
    EXPECT_EQ(document.GetBoard().SideToMove(), WHITE);
    EXPECT_TRUE(document.GetChess().IsHumanToMove());

    // UNDO takes back both plies, the user's move included; REDO brings both back.
    frame.SendCommand(CMainFrame::ID_UNDO_MOVE);
    desktop.RunPending();
    // Undo moves the log's cursor and keeps the entries, which is how the redo below can bring the
    // cursor back to 2.
    EXPECT_EQ(g_pLogView->GetCursor(), 0);
    EXPECT_EQ(document.GetBoard().At(Square(52)), Piece::Make(PAWN, WHITE));
    EXPECT_TRUE(document.GetChess().IsHumanToMove());
    frame.SendCommand(CMainFrame::ID_REDO_MOVE);
    desktop.RunPending();
    EXPECT_EQ(g_pLogView->GetCursor(), 2);
    EXPECT_EQ(document.GetBoard().At(Square(36)), Piece::Make(PAWN, WHITE));
    EXPECT_TRUE(document.GetChess().IsHumanToMove());
}

// While the promotion dialog asks for the piece, the board behind it shows the pawn on the
// square it promotes on and nothing of the piece it takes: what the board shows with that pawn
// set there by hand.
TEST_F(MainFrameTest, ThePromotionDialogShowsThePawnOnItsNewSquare) {
    RealFrame real(*this);
    auto& document = real.document;
    auto& frame = real.frame;
    ASSERT_TRUE(frame.Create(desktop));
    Chess& chess = document.GetChess();
    Display& display = static_cast<DisplayBoardView*>(frame.BoardView())->GetDisplay();
    auto boardPixels = [&] { return BoardPixels(frame, display); };
    for (bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "2D" : "3D");
        // Toggles only when the display is in the other view, so the round does not depend on the
        // view the program starts with.
        if (display.Is2D() != flat) display.ToggleView();
        Board start;
        // The White pawn on e7 can take the rook on d8 and promote in the same move, so the target
        // square holds a piece that must not show through.
        ASSERT_TRUE(SetFen(start, "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
        ASSERT_TRUE(chess.TakeOverSetUpPosition(start));
        // With two players no engine answers the promotion, so the board stays as the move left
        // it.
        chess.SetGameMode(MODE_TWO_PLAYERS);
        desktop.RunPending();

        plat::Surface asked;
        backend.Script([&] {
            // Inside a lambda a failed ASSERT leaves just the lambda. The picture would then stay
            // empty, which the width check further down catches.
            ASSERT_NE(desktop.ModalWindow(), nullptr);
            asked = boardPixels();
            Shot(std::string("promotion-asked-") + (flat ? "2D" : "3D"));
            // Escape closes the question. The move is made all the same, and the check after the
            // drag expects a queen on d8.
            desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyDown, plat::key::Escape));
        });
        DragOnBoard(display, ParseSquare("e7"), ParseSquare("d8"));
        desktop.RunPending();
        // No callback left over proves that the dialog really opened and the picture was taken.
        EXPECT_EQ(backend.ScriptLeft(), 0u);
        ASSERT_EQ(chess.GetBoard().At(ParseSquare("d8")), Piece::Make(QUEEN, WHITE));
        Shot(std::string("promotion-made-") + (flat ? "2D" : "3D"));

        Board& board = chess.GetBoard();
        // Puts the pawn where the queen now stands, purely to draw the picture to compare with.
        // The next round sets up its own position, so the change does no lasting harm to the test.
        board.At(ParseSquare("d8")) = Piece::Make(PAWN, WHITE);
        display.RedrawNow();
        const plat::Surface expected = boardPixels();
        // Without this an empty picture would pass, as DifferentPixels compares just the shared
        // area.
        ASSERT_EQ(asked.Width(), expected.Width());
        EXPECT_EQ(DifferentPixels(asked, expected), 0);
    }
}

// A message shown while the chat window stands over the perspective board is read in full: the
// box stands clear of the window, inside the face, and still fades out by itself.
TEST_F(MainFrameTest, AMessageStandsClearOfTheChatWindow) {
    RealFrame real(*this);
    auto& frame = real.frame;
    ASSERT_TRUE(frame.Create(desktop));
    // The chat window's place and size over the face.
    plat::Window chat;
    // With the face at 112, 84 this runs from 260, 95 to 772, 289.
    const plat::Rect chatRect =
        plat::Rect::FromSize(frame.FaceOrigin().x + 148, frame.FaceOrigin().y + 11, 512, 194);
    ASSERT_TRUE(chat.Create(desktop, chatRect));
    desktop.RunPending();

    plat::Rect shown;
    backend.Script([&] {
        ASSERT_NE(desktop.ModalWindow(), nullptr);
        shown = desktop.ModalWindow()->GetRect();
        desktop.PaintAndPresent();
        Shot("message-beside-chat");
    });
    // Returns after the box has closed by itself, so its place has to be noted by the callback
    // while it is open.
    frame.ShowMessage("Ваш оппонент сдался");
    EXPECT_EQ(desktop.ModalWindow(), nullptr);
    // An empty rectangle would overlap nothing and pass the next check without a box having been
    // seen.
    ASSERT_FALSE(shown.IsEmpty());
    EXPECT_TRUE(shown.Intersect(chatRect).IsEmpty());
    // A rectangle equals its overlap with the face exactly when it lies wholly inside the face.
    EXPECT_EQ(shown.Intersect(frame.FaceRect()), shown);
    chat.Destroy();

    // With nothing beside the game the box keeps its own place.
    backend.Script([&] { shown = desktop.ModalWindow()->GetRect(); });
    frame.ShowMessage("Шах!");
    // On this desktop that is 112 + 236 = 348, and the top edge is 84 + 178 = 262.
    EXPECT_EQ(shown.left, frame.FaceOrigin().x + 236);
    EXPECT_EQ(shown.top, frame.FaceOrigin().y + 178);
}

// The engine's mating move is on the board, drawn, before "Шах и Мат!" opens over it, with the
// engine's move shown first or not, as the options ask: a back-rank mate in the perspective view
// (the program's first look) and the flat one.
TEST_F(MainFrameTest, TheEnginesMateIsDrawnBeforeItIsAnnounced) {
    // Calls seen before the real message box opens, so a picture taken there shows the board as it
    // stood when the announcement was made.
    struct AnnouncingFrame : CMainFrame {
        using CMainFrame::CMainFrame;
        std::function<void(const char*)> seen;
        void ShowMessage(const char* text) override {
            if (seen) seen(text);
            CMainFrame::ShowMessage(text);
        }
    };
    RealFrame<AnnouncingFrame> real(*this);
    auto& document = real.document;
    auto& frame = real.frame;
    ASSERT_TRUE(frame.Create(desktop));
    Chess& chess = document.GetChess();
    Display& display = static_cast<DisplayBoardView*>(frame.BoardView())->GetDisplay();
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "2D" : "3D");
        if (display.Is2D() != flat) display.ToggleView();
        // The engine's move shown first waits a second of the wall clock: once is enough.
        OptionFlags flags = g_pOptions->GetPreferences();
        // Thinking on the user's time is switched off so that the queue can run dry.
        flags.thinkWhenIdle = 0;
        flags.showCompMove = flat ? 0 : 1;
        g_pOptions->SetPreferences(flags);
        Board start;
        // Black's king on g8 is shut in by its own pawns on f7, g7 and h7, so the rook's move from
        // a1 to a8 is mate.
        ASSERT_TRUE(SetFen(start, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
        ASSERT_TRUE(chess.TakeOverSetUpPosition(start));
        std::vector<std::string> messages;
        plat::Surface announced;
        frame.seen = [&](const char* text) {
            messages.push_back(text);
            announced = BoardPixels(frame, display);
        };
        // Hands White, whose turn it is, to the engine, so the mating move is the engine's own.
        display.PostCommand(ID_COMPUTER_PLAYS_WHITE);
        // Ends at the first message or after 50 rounds, so an engine that never mates fails the
        // check below instead of hanging the test.
        for (int i = 0; i < 50 && messages.empty(); ++i) {
            time.Advance(100);
            desktop.RunPending();
        }
        ASSERT_EQ(messages, std::vector<std::string>{"Шах и Мат!"});
        ASSERT_EQ(chess.GetBoard().At(ParseSquare("a8")), Piece::Make(ROOK, WHITE));
        // Draws the final position afresh as the picture to compare with. No difference means that
        // the move was already fully drawn when the message came.
        display.RedrawNow();
        EXPECT_EQ(DifferentPixels(announced, BoardPixels(frame, display)), 0);
        // The callback refers to messages and announced, which end with this round, so it must not
        // stay in the frame.
        frame.seen = nullptr;
    }
}

TEST_F(MainFrameTest, AViewThatCannotBeMadeFailsTheFrame) {
    std::string script = ShippedScript();
    struct Case {
        const char* name;
        // The text in from is replaced by to in the shipped script, and error is a part of the
        // message the frame must report. The replacements keep the number of lines, so the line
        // named in the message is still that of the shipped script.
        std::string from, to, error;
    } cases[] = {
        {"no blink line", "blink anim", "", "lacks views"},
        {"a missing animation", "blink anim", "blink nosuch", "cannot make blink (line 29)"},
        {"a malformed clock", "clock 62 12 140 28 675 12 755 28 digits", "clock 62 12",
         "cannot make clock (line 27)"},
    };
    for (const Case& c : cases) {
        std::string changed = script;
        // Every from text has to occur in the shipped script letter by letter; otherwise find
        // gives npos and replace throws.
        changed.replace(changed.find(c.from), c.from.size(), c.to);
        RecordingDocument document;
        RecordingBoardViews boards;
        CMainFrame frame(document, boards, Services());
        std::string error;
        EXPECT_FALSE(frame.CreateFromScript(desktop, changed, &error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        // A failed creation must not leave a half-built frame alive.
        EXPECT_FALSE(frame.IsLive()) << c.name;
    }
}

// A frame on the recording document, built from the shipped script.
class FrameCommandsTest : public MainFrameTest {
protected:
    RecordingDocument document;
    RecordingBoardViews boards;
    // Declared after the document and the factory so that it is destroyed before them: the board
    // view may still write to the document's list on its way out.
    std::unique_ptr<TestFrame> frame;
    std::vector<std::string> dialogs;
    int dialogResult = 1;

    // Makes a fresh frame and may be called again within one test. The dialog service is replaced
    // by one that opens no window: it notes the script's name and answers with dialogResult as it
    // stands at that moment.
    void Build(FrameServices services) {
        boards.log = &document.calls;
        services.runDialog = [this](const char* script) {
            dialogs.push_back(script);
            return dialogResult;
        };
        frame = std::make_unique<TestFrame>(document, boards, std::move(services));
        ASSERT_TRUE(frame->CreateFromScript(desktop, ShippedScript()));
        // Drops what creating the frame recorded, and what an earlier frame recorded while it was
        // being replaced, so a test starts from an empty list.
        document.calls.clear();
    }
    void SetUp() override {
        MainFrameTest::SetUp();
        Build(Services());
    }
    void Click(int id) {
        CSkinButton* b = frame->FindButton(id);
        // Leaves just this helper; the caller goes on, and its comparison of calls then fails too.
        ASSERT_NE(b, nullptr);
        // Two pixels in from the button's top left corner, turned into desktop coordinates as the
        // injected events need them.
        const plat::Point p = b->ToDesktop({2, 2});
        auto down = plat::InputEvent::Mouse(plat::EventType::MouseDown, p);
        down.buttons = plat::kButtonLeft;
        desktop.InjectInput(down);
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        desktop.RunPending();
    }
};

TEST_F(FrameCommandsTest, ExitEndsOnlyOnOk) {
    struct Case {
        int result;
        // The answers 1 and -1 end the program, while 2 and 0 leave it running.
        bool ends;
    } cases[] = {{1, true}, {2, false}, {0, false}, {-1, true}};
    for (const Case& c : cases) {
        // A row that ends the program destroys its frame, so the next row needs a new one.
        Build(Services());
        dialogResult = c.result;
        frame->OnExit();
        EXPECT_EQ(dialogs.back(), "exit");
        EXPECT_EQ(!frame->IsLive(), c.ends) << c.result;
        const std::vector<std::string> expected =
            c.ends ? std::vector<std::string>{"guard 2000", "disconnect", "board view saved"}
                   : std::vector<std::string>{"guard 2000"};
        EXPECT_EQ(document.calls, expected) << c.result;
    }
    // While the engine thinks the exit only stops it; the command comes back later.
    Build(Services());
    dialogs.clear();
    // The guard stops the command before the dialog opens, which is why no dialog is noted below.
    document.busy = true;
    frame->OnExit();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(frame->IsLive());
}

// A signal ends the program as the exit dialog's OK does, without the dialog.
TEST_F(FrameCommandsTest, ATerminateRequestEndsWithoutAsking) {
    // The same three steps as after the exit dialog's OK: the guard is passed, the connection is
    // closed and the board view saves.
    const std::vector<std::string> ended{"guard 2000", "disconnect", "board view saved"};
    desktop.InjectInput(plat::InputEvent::Notice(plat::EventType::TerminateRequest));
    desktop.RunPending();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(frame->IsLive());
    EXPECT_EQ(document.calls, ended);
}

TEST_F(FrameCommandsTest, ATerminateRequestCancelsAnOpenDialogFirst) {
    const std::vector<std::string> ended{"guard 2000", "disconnect", "board view saved"};
    plat::Window open;
    ASSERT_TRUE(open.Create(desktop, {100, 100, 300, 200}));
    desktop.InjectInput(plat::InputEvent::Notice(plat::EventType::TerminateRequest));
    // The request ends the modal loop with 2 and leaves the frame alive. The program itself ends
    // in the RunPending that follows, once the dialog's caller has control again.
    EXPECT_EQ(desktop.RunModal(open), 2);
    EXPECT_TRUE(frame->IsLive());
    desktop.RunPending();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(frame->IsLive());
    EXPECT_EQ(document.calls, ended);
}

TEST_F(FrameCommandsTest, ButtonCommandsPassTheDocumentBeforeTheFrame) {
    // The document claims both ids, so neither click may reach the frame's own handlers. If one
    // did, a dialog would be noted.
    document.takes = {CMainFrame::ID_EXIT, ID_PREFERENCES};
    Click(CMainFrame::ID_EXIT);
    Click(CMainFrame::ID_PREFERENCES);
    EXPECT_EQ(document.calls, (std::vector<std::string>{"command 2000", "command 2051"}));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(frame->IsLive());

    // Keys of the accelerator table become commands; Enter's reaches nobody.
    document.calls.clear();
    // Enter's id is listed too, so that the document records it and the translation of that key
    // can be checked with the others.
    document.takes = {ID_GIVE_HINT, ID_RESIGN, MainWindow::ID_ENTER_KEY};
    desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyDown, plat::key::Backspace, 0, "\b"));
    desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyDown, 'R', plat::kModCtrl, "\x12"));
    desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyDown, plat::key::Return, 0, "\r"));
    desktop.RunPending();
    EXPECT_EQ(document.calls, (std::vector<std::string>{"command 1032", "command 1051", "command 40001"}));
}

TEST_F(FrameCommandsTest, GameCommandsRunTheirStepsOnce) {
    using V = std::vector<std::string>;
    // A row names the button to click, the answer the dialog gives, the state of the document and
    // the calls expected in order. The new-game rows show that order: the guard comes before the
    // dialog's choice is used, and the engine is given White after the views are updated.
    struct Case {
        const char* name;
        int button;
        int dialog;
        // Busy lets the guard stop the command after one entry. In a network game undo and load
        // record nothing but "refused", so the refusal comes before the guard.
        bool busy, network;
        // Feeds the take-back and forward calls. With {1, 1} undo steps twice and stops; with {0}
        // the first call finds nothing and no second one follows; with {1, 0} the second call is
        // still made.
        std::deque<int> answers;
        V expected;
    } cases[] = {
        {"undo two plies",
         CMainFrame::ID_UNDO_MOVE,
         0,
         false,
         false,
         {1, 1},
         {"guard 2046", "take back", "take back", "engine if its turn"}},
        {"undo the only move",
         CMainFrame::ID_UNDO_MOVE,
         0,
         false,
         false,
         {1, 0},
         {"guard 2046", "take back", "take back", "engine if its turn"}},
        {"undo nothing",
         CMainFrame::ID_UNDO_MOVE,
         0,
         false,
         false,
         {0},
         {"guard 2046", "take back", "engine if its turn"}},
        {"undo while thinking", CMainFrame::ID_UNDO_MOVE, 0, true, false, {}, {"guard 2046"}},
        {"undo in a network game", CMainFrame::ID_UNDO_MOVE, 0, false, true, {}, {"refused"}},
        {"redo",
         CMainFrame::ID_REDO_MOVE,
         0,
         false,
         false,
         {1, 1},
         {"guard 2047", "forward", "forward", "engine if its turn"}},
        {"load", CMainFrame::ID_LOAD_GAME, 0, false, false, {}, {"load"}},
        {"load in a network game", CMainFrame::ID_LOAD_GAME, 0, false, true, {}, {"refused"}},
        {"save in a network game", CMainFrame::ID_SAVE_GAME, 0, false, true, {}, {"save"}},
        {"rotate in a network game", CMainFrame::ID_ROTATE_BOARD, 0, false, true, {}, {"rotate"}},
        {"hint", CMainFrame::ID_SHOW_HINT, 0, false, false, {}, {"hint"}},
        {"new game as Black",
         CMainFrame::ID_NEW_GAME,
         CMainFrame::NEW_BLACK,
         false,
         false,
         {},
         {"guard 2010", "mode 0", "turned", "new game", "update views", "computer plays White"}},
        {"new game as White",
         CMainFrame::ID_NEW_GAME,
         CMainFrame::NEW_WHITE,
         false,
         false,
         {},
         {"guard 2010", "mode 0", "not turned", "new game", "update views"}},
        {"new network game",
         CMainFrame::ID_NEW_GAME,
         CMainFrame::NEW_NETWORK,
         false,
         false,
         {},
         {"guard 2010", "mode 2", "connect"}},
        {"new game for two",
         CMainFrame::ID_NEW_GAME,
         CMainFrame::NEW_TWO_PLAYERS,
         false,
         false,
         {},
         {"guard 2010", "mode 1", "new game", "update views"}},
        {"new game cancelled",
         CMainFrame::ID_NEW_GAME,
         CMainFrame::NEW_CANCEL,
         false,
         false,
         {},
         {"guard 2010"}},
        {"new game escaped", CMainFrame::ID_NEW_GAME, 0, false, false, {}, {"guard 2010"}},
        {"new game while thinking",
         CMainFrame::ID_NEW_GAME,
         CMainFrame::NEW_BLACK,
         true,
         false,
         {},
         {"guard 2010"}},
    };
    for (const Case& c : cases) {
        // The rows share one frame, so the document's list and state are set anew before each
        // click.
        document.calls.clear();
        document.busy = c.busy;
        document.network = c.network;
        document.takeBacks = c.answers;
        dialogResult = c.dialog;
        Click(c.button);
        EXPECT_EQ(document.calls, c.expected) << c.name;
    }
}

// The shipped new-game dialog, run for real: it opens centred on the face with its five
// buttons, and a click on each one starts the game that button names.
TEST_F(MainFrameTest, TheShippedNewGameDialogStartsTheChosenGame) {
    using V = std::vector<std::string>;
    RecordingDocument document;
    RecordingBoardViews boards;
    boards.log = &document.calls;
    // No dialog service is given here, so the frame opens the real dialog from the shipped script.
    TestFrame frame(document, boards, Services());
    ASSERT_TRUE(frame.CreateFromScript(desktop, ShippedScript()));
    const struct Case {
        const char* button;
        V expected;
    } cases[] = {
        {"BLACK", {"guard 2010", "mode 0", "turned", "new game", "update views", "computer plays White"}},
        {"WHITE", {"guard 2010", "mode 0", "not turned", "new game", "update views"}},
        {"2PLAYER", {"guard 2010", "mode 1", "new game", "update views"}},
        {"NEWNETWORK", {"guard 2010", "mode 2", "connect"}},
        {"NEW_CANCEL", {"guard 2010"}},
    };
    for (const Case& c : cases) {
        document.calls.clear();
        CSkinDialog* seen = nullptr;
        backend.Script([&] {
            seen = dynamic_cast<CSkinDialog*>(desktop.ModalWindow());
            // Leaves quietly if the modal window is no skin dialog; the check for null after the
            // command reports it.
            if (!seen) return;
            EXPECT_EQ(seen->ScriptName(), "new_game");
            EXPECT_TRUE(seen->ScriptErrors().empty());
            const plat::Point origin = frame.FaceOrigin();
            const plat::Rect place = seen->GetRect();
            // Adding 1 before halving rounds an odd gap up: a dialog 301 wide would stand at (800
            // - 301 + 1) / 2 = 250.
            EXPECT_EQ(place.left - origin.x, (800 - place.Width() + 1) / 2) << c.button;
            EXPECT_EQ(place.top - origin.y, (600 - place.Height() + 1) / 2) << c.button;
            EXPECT_EQ(seen->Buttons().size(), 5u);
            CSkinButton* b = seen->FindButton(c.button, 0);
            ASSERT_NE(b, nullptr) << c.button;
            const plat::Point p = b->ToDesktop({b->GetRect().Width() / 2, b->GetRect().Height() / 2});
            // Makes sure that no other window covers the point, so the click really goes to this
            // button.
            EXPECT_EQ(desktop.WindowAt(p), b) << c.button;
            auto down = plat::InputEvent::Mouse(plat::EventType::MouseDown, p);
            down.buttons = plat::kButtonLeft;
            // The click is injected while the dialog is modal, so the dialog's own loop carries it
            // out and closes on it.
            desktop.InjectInput(down);
            desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        });
        frame.SendCommand(CMainFrame::ID_NEW_GAME);
        desktop.RunPending();
        // Compared with null and no more: the dialog has closed by now, so the pointer must not be
        // followed.
        EXPECT_NE(seen, nullptr) << c.button;
        EXPECT_EQ(desktop.ModalWindow(), nullptr) << c.button;
        EXPECT_EQ(document.calls, c.expected) << c.button;
    }
}

TEST_F(FrameCommandsTest, HelpAndServerSayWhenTheyAreMissing) {
    // The program "true" takes the place of the page opener: it exits at once with success and
    // shows nothing.
    plat::Launcher launcher("true");
    std::vector<std::string> clips;
    FrameServices services = Services();
    services.launcher = &launcher;
    services.runClip = [&](const std::string& path) { clips.push_back(fs::path(path).filename().string()); };
    Build(std::move(services));

    // The folder is still empty, so both the clip with its help page and the server are missing,
    // and the user is told of each.
    frame->PlayClip("rules.avi");
    frame->OnServer();
    EXPECT_EQ(frame->messages,
              (std::vector<std::string>{"смотрите подробности в help.html", "Не могу найти сервер"}));

    frame->messages.clear();
    Touch("help/help.html");
    Touch("face.avi");
    // A server that runs on (past the moment the frame gives it to settle), and one that gives up.
    const auto server = [&](const char* body) {
        std::ofstream(folder / "korvendal-server") << "#!/bin/sh\n" << body << "\n";
        // The script has to be executable to be started as the server.
        fs::permissions(folder / "korvendal-server", fs::perms::owner_all);
    };
    // With exec the shell becomes the sleep itself, so rewriting the script file below does not
    // disturb the server already started.
    server("exec sleep 3");
    frame->PlayClip("rules.avi");  // the help page opens instead
    frame->PlayClip("face.avi");
    frame->OnServer();
    server("echo 'cannot listen' >&2; exit 1");
    frame->OnServer();
    // A started server is announced, and so is one that stopped at once; an opened page and a
    // clip speak for themselves.
    EXPECT_EQ(frame->messages, (std::vector<std::string>{"Сервер запущен", "Сервер сразу остановился"}));
    // Only face.avi reached the clip player; rules.avi was answered with the help page.
    EXPECT_EQ(clips, (std::vector<std::string>{"face.avi"}));
    // The started programs end before their folder goes.
    for (int i = 0; i < 500 && launcher.Reap() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The help page is there but nothing can open it: the user is told that, not that the page is
// missing, and not only on stderr.
TEST_F(FrameCommandsTest, HelpSaysWhenThereIsNothingToOpenItWith) {
    // No program has this name, so starting the opener fails even though the page exists.
    plat::Launcher launcher("korvendal-test-no-such-opener");
    FrameServices services = Services();
    services.launcher = &launcher;
    Build(std::move(services));
    // Added after the frame was built, so the frame has to look for the page when it is asked for.
    Touch("help/help.html");
    frame->PlayClip("rules.avi");
    frame->PlayClip("creds.avi");
    EXPECT_EQ(frame->messages, (std::vector<std::string>{"Справку открыть нечем: нет xdg-open",
                                                         "Справку открыть нечем: нет xdg-open"}));
}

TEST_F(FrameCommandsTest, MusicFollowsEachTrackWithAnother) {
    // Made before the frame is built, because it publishes the options that tell the frame whether
    // to play music.
    IdleDocument idle(nullptr);  // the options: music on
    std::vector<std::string> played;
    plat::MusicBackend::Finished finished;
    // Takes the place of the user interface's queue: a posted call waits here until the test runs
    // it by hand.
    std::vector<std::function<void()>> posted;
    Touch("MP3/GUITAR/one.mp3");
    FrameServices services = Services();
    services.musicBackend = std::make_unique<FakeMusic>(&played, &finished);
    services.postToUi = [&](std::function<void()> call) { posted.push_back(std::move(call)); };
    Build(std::move(services));
    EXPECT_EQ(played, (std::vector<std::string>{"one.mp3"}));

    // The end of a track just posts a call. The next track starts when that call runs, and with
    // one file in the folder it is the same file again.
    finished();
    ASSERT_EQ(posted.size(), 1u);
    posted[0]();
    EXPECT_EQ(played, (std::vector<std::string>{"one.mp3", "one.mp3"}));

    // Switched off, a finished track is followed by silence.
    g_pOptions->SetMp3Music(false);
    finished();
    posted[1]();
    EXPECT_EQ(played.size(), 2u);
    // News that arrives after the frame is gone is dropped.
    finished();
    // The third call is already queued when the frame goes, so running it afterwards must do
    // nothing that needs the frame.
    frame.reset();
    posted[2]();
}

TEST_F(FrameCommandsTest, CapturedPiecesLineUpFromTheStripEnds) {
    CFiguresView& figs = *frame->FiguresView();
    const plat::Rect a = figs.StripA(), b = figs.StripB();
    // The strip's height is the side of a square cell.
    const int s = a.Height();
    // Nothing is missing in the start position, so there is nothing to show.
    EXPECT_TRUE(figs.Icons(document.board).empty());

    // 1. e4 d5 2. exd5: a Black pawn at the left end of strip B.
    document.board.At(Square(11)).Clear();  // d7
    document.board.Rebuild();
    const auto icons = figs.Icons(document.board);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].piece, Piece::Make(PAWN, BLACK));
    EXPECT_EQ(icons[0].cell, plat::Rect::FromSize(b.left, 0, s, s));

    // Two lost White pieces, a pawn and a knight: from the right end of strip A leftwards.
    document.board.At(Square(48)).Clear();  // a2
    document.board.At(Square(62)).Clear();  // g1
    document.board.Rebuild();
    const auto more = figs.Icons(document.board);
    // Asserted, because the entries are read by index. Black's pawn stays first, followed by
    // White's pieces.
    ASSERT_EQ(more.size(), 3u);
    EXPECT_EQ(more[1].piece, Piece::Make(PAWN, WHITE));
    EXPECT_EQ(more[1].cell, plat::Rect::FromSize(a.right - s, 0, s, s));
    EXPECT_EQ(more[2].piece, Piece::Make(KNIGHT, WHITE));
    // Strip A is filled from its right end: the first cell starts at a.right - s and the second
    // one a further s to the left.
    EXPECT_EQ(more[2].cell, plat::Rect::FromSize(a.right - 2 * s, 0, s, s));

    // Painting draws them through the board view's pictures.
    figs.RedrawNow();
    // The fake view notes each piece it is asked to draw, so one painting of three icons leaves
    // three entries.
    EXPECT_EQ(boards.made->drawn.size(), 3u);
}

// A pawn that promoted was not taken: the strips show only what the other side captured.
TEST_F(FrameCommandsTest, APromotedPawnIsNotShownAsCaptured) {
    const struct {
        const char* name;
        const char* fen;
        // Pieces expected in the strips, from the pawn upwards to the queen. An extra piece
        // accounts for a missing pawn: in the first row White has seven pawns, two queens and one
        // knight, so the second queen explains the pawn and just the knight is shown. In the last
        // row Black's second queen explains its missing pawn, and White's pawn and rook are left.
        std::vector<Piece> shown;
    } cases[] = {
        {"a second queen, nothing taken",
         "rnbqkbnr/pppppppp/8/8/8/8/1PPPPPPP/RNBQKBQR w KQkq - 0 1",
         {Piece::Make(KNIGHT, WHITE)}},
        {"a third knight from a pawn", "rnbqkbnr/pppppppp/8/8/8/2N5/1PPPPPPP/RNBQKBNR w KQkq - 0 1", {}},
        {"a pawn taken",
         "rnbqkbnr/pppppppp/8/8/8/8/1PPPPPPP/RNBQKBNR w KQkq - 0 1",
         {Piece::Make(PAWN, WHITE)}},
        {"an underpromotion that took a rook",
         "N3kbnr/pppppppp/8/8/8/8/1PPPPPPP/RNBQKBNR b KQk - 0 1",
         {Piece::Make(KNIGHT, BLACK), Piece::Make(BISHOP, BLACK), Piece::Make(ROOK, BLACK),
          Piece::Make(QUEEN, BLACK)}},
        {"Black's two queens, a pawn of White's taken",
         "rnbqkbnr/1ppppppp/8/8/8/8/1PPPPPPP/RNBQKBNq w Qkq - 0 1",
         {Piece::Make(PAWN, WHITE), Piece::Make(ROOK, WHITE)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is read straight into the recording document's board, which is then handed
        // to the strips' view below.
        ASSERT_TRUE(SetFen(document.board, c.fen));
        std::vector<Piece> shown;
        for (const auto& icon : frame->FiguresView()->Icons(document.board)) shown.push_back(icon.piece);
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
