/*
 * Drives a board view on a headless desktop and checks what reaches a fake document, what ends up
 * on the screen and what is saved in the settings. Open builds a main window with the view in it;
 * Mouse, Drag and MoveTo then inject events in screen coordinates and run the desktop's queue, so
 * their effects are there when they return. The clock is a manual source that the tests advance,
 * which makes fading and timers repeatable. Painting is judged by comparing the pixels left by
 * partial redraws with those of a full RedrawNow. Settings are written before Open, and a second
 * Open in one test needs a Close first.
 */
#include "app/display.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/movegen.h"
#include "engine/notation.h"
#include "platform/gfx/png_io.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "skinui/registry_key.h"
#include "test_packs.h"

namespace {

namespace fs = std::filesystem;

// Serves as both the document and its command target, so a move the view posts arrives at
// OnCommand and is counted. The move is not made on the board, which keeps the position the same
// from one drag to the next.
class FakeDocument : public CBoardDocument, public plat::CommandTarget {
public:
    plat::CommandTarget& Commands() override { return *this; }
    // Takes the human-move command alone; for another id it returns false and counts nothing.
    bool OnCommand(const plat::Command& command) override {
        if (command.id != ID_HUMAN_MOVE) return false;
        ++humanMoves;
        return true;
    }
    bool IsHumanToMove() const override { return humanToMove; }
    const Board& GetBoard() const override { return board; }
    void SetDragFrom(Square square) override { dragFrom = square; }
    void SetMove(const UndoMove& m) override { move = m; }
    // Compares only the two squares, so a pawn's promoting push counts as legal although no
    // promotion piece has been chosen yet.
    bool IsLegalMove(const Board& b, Square from, Square to) const override {
        MoveList legal;
        GenerateLegal(b, legal);
        for (const Move& m : legal)
            if (m.From() == from && m.To() == to) return true;
        return false;
    }
    // A null hint stands for no hint: the answer is false and out keeps its old value.
    bool ComputeHint(Move& out) override {
        if (hint.IsNull()) return false;
        out = hint;
        return true;
    }
    bool GetBeepOnError() const override { return beepOnError; }
    void AcceptGameOffer() override { ++offers; }
    void SetView(Display* v) override { view = v; }

    Board board;
    bool humanToMove = true;
    bool beepOnError = true;
    Square dragFrom;
    UndoMove move;
    Move hint;
    int humanMoves = 0;
    int offers = 0;
    Display* view = nullptr;
};

// Counts the fading timer's ticks.
class CountingDisplay : public Display {
public:
    using Display::Display;
    int ticks = 0;

protected:
    // Counts first and then passes the id on, whichever timer it is, so the view's own timer work
    // still takes place.
    void OnTimer(int id) override {
        if (id == kFadeTimer) ++ticks;
        Display::OnTimer(id);
    }
};

// The view's top-left corner within the main window, which itself sits at the screen's origin, so
// adding it turns view coordinates into screen ones. It has to agree with the 148 11 in the script
// line that Open passes to Create.
constexpr plat::Point kViewAt{148, 11};

class DisplayTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test's name and the process id keep tests that run side by side out of each other's
        // settings. Leftovers under the same name are removed before the folder is opened.
        dir = fs::path(testing::TempDir()) / ("boardview_display_" + test + "_" + std::to_string(getpid()));
        fs::remove_all(dir);
        ASSERT_EQ(key.OpenFolder(dir.string()), 0);
        doc.board.SetInitial();
    }
    // The view as the main window makes it, in the flat or the perspective view.
    void Open(bool flat, bool turned = false) {
        // The view's constructor reads these two values, so they have to be written before
        // MakeChild.
        key.WriteInt("d2view", flat ? 1 : 0);
        key.WriteInt("turned", turned ? 1 : 0);
        // Ownership passes to the desktop with the unique_ptr. The main and view members are plain
        // pointers that delete nothing, so Close has to reset them after Destroy.
        main = desktop.Own(std::make_unique<plat::Window>());
        ASSERT_TRUE(main->Create(desktop, {0, 0, 800, 600}));
        view = main->MakeChild<CountingDisplay>(&key);
        // The folder and the message sink are set ahead of Create, because the tests expect a
        // loaded skin and the collected messages as soon as Open returns.
        view->SetSkinFolder(skinFolder);
        view->SetMessageSink([this](const std::string& text) { messages.push_back(text); });
        ASSERT_TRUE(view->Create(*main, &doc, "148 11 1 board", {0, 0}));
        desktop.RunPending();
    }
    void TearDown() override {
        // The view saves its turned and flat state when it goes, so it has to be closed while the
        // settings folder still exists.
        Close();
        fs::remove_all(dir);
    }
    // Destroys the view and its main window, so the next Open starts afresh (capture included).
    void Close() {
        // main is null before the first Open and after a Close, so a repeated call, or one in a
        // test that opened no view, destroys nothing.
        if (main) main->Destroy();
        main = nullptr;
        view = nullptr;
        desktop.RunPending();
    }
    // Switches the open view as the rotate and the 2D/3D commands do.
    void View(bool flat, bool turned) {
        view->SetTurned(turned);
        // ToggleView flips the mode instead of setting it, so it may be called only when the
        // present mode is not the wanted one. SetTurned takes the value itself and needs no such
        // test.
        if (view->Is2D() != flat) view->ToggleView();
        view->RedrawNow();
    }
    // The point depends on the present orientation and mode, so ask for it after Open or View, and
    // again after a switch.
    plat::Point At(const char* square) const { return view->SquareToScreen(ParseSquare(square)); }
    void Mouse(plat::EventType type, plat::Point local) {
        // A local point (10, 20) goes in as (158, 31) on the screen. The queue is run after each
        // event, so the view has dealt with one mouse position before the next comes in.
        desktop.InjectInput(plat::InputEvent::Mouse(type, {local.x + kViewAt.x, local.y + kViewAt.y}));
        desktop.RunPending();
    }
    // Picks up at from, moves there in steps and lets go.
    void Drag(plat::Point from, plat::Point to, int steps = 4, bool drop = true) {
        Mouse(plat::EventType::MouseDown, from);
        // Each point is worked out from the whole distance, so rounding does not add up and the
        // last step lands exactly on the target. From x 100 to 130 in 4 steps the mouse passes
        // 107, 115, 122 and 130.
        for (int i = 1; i <= steps; ++i)
            Mouse(plat::EventType::MouseMove,
                  {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        // With drop false the button stays down and the piece stays held, for tests that look at
        // the drag itself or end it in some other way.
        if (drop) Mouse(plat::EventType::MouseUp, to);
    }
    // Moves the held mouse from where it is, in steps.
    void MoveTo(plat::Point to, int steps) {
        // Starts from the desktop's mouse position, turned back into view coordinates, so it
        // carries on from wherever the last Drag or MoveTo ended.
        const plat::Point at = desktop.MousePosition();
        const plat::Point from{at.x - kViewAt.x, at.y - kViewAt.y};
        for (int i = 1; i <= steps; ++i)
            Mouse(plat::EventType::MouseMove,
                  {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    // The view's part of the screen.
    plat::Surface ViewPixels() const {
        // Copies from the screen and asks the view for no painting, so the result holds just what
        // the partial redraws left there. Call it before RedrawNow to catch a trail.
        const plat::Rect r = view->GetRect();
        plat::Surface out(r.Width(), r.Height());
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) out.Row(y)[x] = desktop.Screen().At(r.left + x, r.top + y);
        return out;
    }
    // Goes over the size of a, so b has to be at least as large. The callers compare two copies of
    // the same view.
    int DifferentPixels(const plat::Surface& a, const plat::Surface& b) const {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
        return n;
    }

    fs::path dir;
    CRegistryKey key;
    FakeDocument doc;
    // The order of these members matters: the backend needs the time source and the desktop needs
    // both. They are destroyed in reverse, so the desktop goes while the clock, the document and
    // the settings key are still alive.
    plat::ManualTimeSource time{1000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    plat::Window* main = nullptr;
    CountingDisplay* view = nullptr;
    std::vector<std::string> messages;
    // Read by Open, so a test that wants other packs has to change it beforehand.
    std::string skinFolder = testpacks::kSkinDir;
};

TEST_F(DisplayTest, TheViewFromTheScriptLineJoinsItsDocument) {
    Open(true);
    EXPECT_EQ(view->Id(), 100);
    EXPECT_EQ(view->Name(), "board");
    EXPECT_EQ(view->GetRect().TopLeft(), kViewAt);
    EXPECT_EQ(view->GetRect().Width(), view->Skin()->images[2].GetWidth());
    EXPECT_EQ(doc.view, view);
    EXPECT_TRUE(messages.empty());
    // The index is turned + 2 * flat: the flat, turned board gives 1 + 2 = 3. The view was opened
    // flat and unturned, which is why the width check above uses image 2.
    struct Case {
        int turned, flat, index;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}};
    for (const Case& c : cases) {
        view->SetTurned(c.turned);
        if (view->Is2D() != bool(c.flat)) view->ToggleView();
        EXPECT_EQ(view->BoardImageIndex(), c.index);
    }
}

TEST_F(DisplayTest, EverySquareRoundTripsThroughTheView) {
    Open(false);
    for (int turned = 0; turned < 2; ++turned)
        for (int flat = 0; flat < 2; ++flat) {
            view->SetTurned(turned);
            if (view->Is2D() != bool(flat)) view->ToggleView();
            // The other tests rely on this round trip: At aims at the point SquareToScreen gives,
            // and a click there has to be taken as that same square in all four combinations of
            // side and mode.
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(view->ScreenToSquare(view->SquareToScreen(Square(i))), Square(i)) << i;
        }
}

TEST_F(DisplayTest, DropsPostOnlyLegalMovesOfTheSideToMove) {
    // An illegal drop on another square and an attempt to lift the other side's pawn each beep
    // once. Dropping a piece on its own square, letting go off the board and pressing on an empty
    // square are silent.
    struct Case {
        bool flat;
        bool turned;
        const char* from;
        const char* to;  // nullptr: off the board
        bool posted;
        int beeps;
    } cases[] = {
        {true, false, "e2", "e4", true, 0},
        {false, false, "e2", "e4", true, 0},
        {true, true, "g1", "f3", true, 0},
        {false, true, "g1", "f3", true, 0},
        {true, false, "e2", "e5", false, 1},
        {false, false, "e2", "e2", false, 0},
        {true, false, "e2", nullptr, false, 0},
        {false, false, "e7", "e5", false, 1},  // Black's pawn: not picked up
        {true, false, "e4", "e5", false, 0},   // an empty square picks nothing up
    };
    // One view serves every case. View switches it, and the board is still the initial position
    // each time because the document does not make the posted moves.
    Open(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + (c.to ? c.to : "off") + (c.flat ? " 2D" : " 3D") +
                     (c.turned ? " turned" : ""));
        doc.humanMoves = 0;
        // Cleared so that a move left by an earlier case cannot satisfy the checks below.
        doc.move = UndoMove();
        View(c.flat, c.turned);
        // The backend keeps a running total, so each case is judged by the difference.
        const int beeps = backend.Beeps();
        // In view coordinates (-60, -60) is the screen point (88, -49), above the screen's top
        // edge and outside the board.
        const plat::Point to = c.to ? At(c.to) : plat::Point{-60, -60};
        Drag(At(c.from), to);
        desktop.RunPending();
        EXPECT_EQ(doc.humanMoves, c.posted ? 1 : 0);
        EXPECT_EQ(backend.Beeps() - beeps, c.beeps);
        EXPECT_FALSE(view->DraggedSquare().IsValid());
        EXPECT_FALSE(view->HasCapture());
        if (c.posted) {
            EXPECT_EQ(doc.move.From(), ParseSquare(c.from));
            EXPECT_EQ(doc.move.To(), ParseSquare(c.to));
            EXPECT_EQ(doc.move.Promotion(), kNoPromotion);
            EXPECT_EQ(doc.move.MovedPiece(), doc.board.At(ParseSquare(c.from)));
        } else {
            // After a refused drag the document's drag square has to be invalid too, not just the
            // view's.
            EXPECT_FALSE(doc.dragFrom.IsValid());
        }
    }
}

TEST_F(DisplayTest, APromotionIsPostedWithoutItsPieceForTheDocumentToAsk) {
    // White's pawn stands on e7 with e8 empty, so the push is legal only as a promotion, in four
    // variants that share both squares. The posted move has the promotion kind but leaves the
    // piece open.
    ASSERT_TRUE(SetFen(doc.board, "8/4P3/8/8/8/8/k7/4K3 w - - 0 1"));
    Open(true);
    Drag(At("e7"), At("e8"));
    desktop.RunPending();
    ASSERT_EQ(doc.humanMoves, 1);
    EXPECT_EQ(doc.move.Promotion(), kNoPromotion);
    EXPECT_EQ(doc.move.GetKind(), KIND_PROMOTION);
}

TEST_F(DisplayTest, RefusedClicksBeepOnlyWithTheOption) {
    Open(true);
    for (bool beep : {true, false}) {
        doc.humanToMove = false;
        doc.beepOnError = beep;
        const int before = backend.Beeps();
        // It is the pick-up that is refused here, so the whole drag, with its four moves and the
        // release, gives one beep at most.
        Drag(At("e2"), At("e4"));
        EXPECT_EQ(backend.Beeps() - before, beep ? 1 : 0);
        EXPECT_EQ(doc.humanMoves, 0);
        EXPECT_FALSE(view->DraggedSquare().IsValid());
    }
}

TEST_F(DisplayTest, ADropAfterTheGameMovedOnIsNotPosted) {
    Open(true);
    Drag(At("e2"), At("e4"), 4, false);
    EXPECT_TRUE(view->DraggedSquare().IsValid());
    doc.humanToMove = false;  // say the clock ran out while the piece was held
    // The turn is looked at again on release: e2-e4 is still legal on the board, yet nothing may
    // be posted.
    Mouse(plat::EventType::MouseUp, At("e4"));
    desktop.RunPending();
    EXPECT_EQ(doc.humanMoves, 0);
    EXPECT_FALSE(view->DraggedSquare().IsValid());

    // Losing the mouse mid-drag puts the piece back too.
    doc.humanToMove = true;
    Drag(At("d2"), At("d4"), 2, false);
    ASSERT_TRUE(view->HasCapture());
    view->ReleaseCapture();
    desktop.RunPending();
    EXPECT_FALSE(view->DraggedSquare().IsValid());
}

TEST_F(DisplayTest, TheDraggedPieceLeavesNoTrails) {
    for (bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "2D" : "3D");
        Close();
        key.WriteInt("highl_status", 1);
        Open(flat);
        // A knight's long way round, held at the end: what each step drew must equal a full paint.
        Drag(At("g1"), At("d5"), 7, false);
        const plat::Surface stepped = ViewPixels();
        const plat::Rect area = view->LastDragArea();
        EXPECT_FALSE(area.IsEmpty());
        // A flat cell is 56 pixels, so the limit is five cells by five, 280 * 280 = 78400 pixels.
        // An area that spanned the whole way from g1 to d5 and kept growing would point to redraws
        // that are never reset.
        EXPECT_LE(area.Width() * area.Height(), 5 * 56 * 5 * 56);  // one piece's place, not the road
        view->RedrawNow();
        EXPECT_EQ(DifferentPixels(stepped, ViewPixels()), 0);
        Mouse(plat::EventType::MouseUp, At("d5"));  // illegal: back to g1
        const plat::Surface snapped = ViewPixels();
        view->RedrawNow();
        EXPECT_EQ(DifferentPixels(snapped, ViewPixels()), 0);
    }
}

TEST_F(DisplayTest, TallPiecesAndFadedMarksLeaveNothingBehind) {
    // Also a board whose row heights are well below its pieces' scales: an area measured by the
    // row heights alone is then too small for the piece drawn.
    skinFolder = (dir / "skin").string();
    fs::create_directories(skinFolder);
    // The default pack is needed beside the changed one: two of the passes use its board, and the
    // setting written below switches the board role alone.
    fs::copy_file(testpacks::kSkinDir + "/skin01.zip", skinFolder + "/skin01.zip");
    std::string board = testpacks::Text("txt/BOARD.txt");
    // The pair is the near and then the far row height, so nearHeight becomes 0.5. Should the old
    // pair not be in the text, replace throws std::out_of_range and the test fails instead of
    // running on the unchanged board.
    board.replace(board.find("1.000 0.445"), 11, "0.500 0.200");
    testpacks::WritePack(skinFolder, "lowrows", {{"txt/BOARD.txt", board}});
    for (int pass = 0; pass < 3; ++pass) {
        const bool flat = pass == 1;
        SCOPED_TRACE(flat ? "2D" : pass == 0 ? "3D" : "3D low rows");
        Close();
        key.WriteString("skin\\board", pass == 2 ? "lowrows" : "skin01");
        // Marks widen every redrawn area; the last pass has none, so the piece's own area counts.
        key.WriteInt("highl_status", pass < 2);
        key.WriteInt("highl_allmoves", pass < 2);
        Open(flat);
        EXPECT_DOUBLE_EQ(view->Skin()->nearHeight, pass == 2 ? 0.5 : 1.0);
        EXPECT_TRUE(messages.empty());
        // The king and the queen stand taller than the pawn the drag area is measured by.
        for (const char* from : {"e1", "d1"}) {
            // Up to the far side, then down and round to the left, so the marks left behind lie
            // apart from those that stay and the piece moves towards the viewer too.
            Drag(At(from), At("e7"), 9, false);
            MoveTo(At("a4"), 9);
            MoveTo(At("e5"), 9);
            // Marks left on the way fade out over a second of fading-timer ticks.
            for (int ms = 0; ms < 1100; ms += 10) {
                // Short steps let the timer fire along the way. Together they make 110 * 10 = 1100
                // ms, beyond the 965 ms at which a fading mark is dropped, so none is half faded
                // when the two pictures are compared.
                time.Advance(10);
                desktop.RunPending();
            }
            const plat::Surface held = ViewPixels();
            view->RedrawNow();
            EXPECT_EQ(DifferentPixels(held, ViewPixels()), 0) << from;
            Mouse(plat::EventType::MouseUp, At("e5"));
        }
    }
}

TEST_F(DisplayTest, FadeTimerRunsOnlyInTheFlatViewWithFading) {
    struct Case {
        bool flat;
        int fade;
        bool ticks;
    } cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    Open(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flat ? "2D" : "3D") + " fade " + std::to_string(c.fade));
        // The view is already open, so the live option is changed through the reference GetOptions
        // returns, not the saved setting.
        view->Highlighter().GetOptions().fade = c.fade;
        View(c.flat, false);
        // ticks is never reset, so each check compares it with a value noted just before.
        const int before = view->ticks;
        Mouse(plat::EventType::MouseDown, At("e2"));  // starts it
        time.Advance(10);
        desktop.RunPending();
        EXPECT_EQ(view->ticks > before, c.ticks);
        Mouse(plat::EventType::MouseMove, At("e3"));  // stops and restarts it
        const int afterMove = view->ticks;
        time.Advance(10);
        desktop.RunPending();
        EXPECT_EQ(view->ticks > afterMove, c.ticks);
        Mouse(plat::EventType::MouseUp, At("e4"));  // stops it
        const int afterDrop = view->ticks;
        // Five times the step that was enough for a tick above, so a timer still running would
        // show.
        time.Advance(50);
        desktop.RunPending();
        EXPECT_EQ(view->ticks, afterDrop);
    }
}

TEST_F(DisplayTest, ShownMovesAndHints) {
    key.WriteInt("highl_hint", 1);
    Open(true);
    view->ShowMove(Move(ParseSquare("e2"), ParseSquare("e4")));
    ASSERT_EQ(view->Highlighter().Items().size(), 2u);
    for (const CHighlightItem& item : view->Highlighter().Items()) EXPECT_EQ(item.Type(), HL_MOVE);
    view->ClearHighlights();
    EXPECT_TRUE(view->Highlighter().Items().empty());
    view->ShowHint();  // no hint: nothing
    EXPECT_TRUE(view->Highlighter().Items().empty());
    doc.hint = Move(ParseSquare("g1"), ParseSquare("f3"));
    view->ShowHint();
    ASSERT_EQ(view->Highlighter().Items().size(), 2u);
    // The hint's destination is added before its starting square, so f3 is item 0.
    EXPECT_EQ(view->Highlighter().Items()[0].GetSquare(), ParseSquare("f3"));
    EXPECT_EQ(view->Highlighter().Items()[1].Type(), HL_HINT);
    time.Advance(10);
    desktop.RunPending();
    EXPECT_GT(view->ticks, 0);  // the hint starts the fading timer in the flat view
}

TEST_F(DisplayTest, PickingUpMarksTheLegalDestinationsOnce) {
    key.WriteInt("highl_allmoves", 1);
    // With a8 and c8 empty the pawn has nothing to capture, so b8 is its one destination, reached
    // by four moves that differ in the promotion piece.
    ASSERT_TRUE(SetFen(doc.board, "3k4/1P6/8/8/8/8/8/4K3 w - - 0 1"));
    Open(false);
    Mouse(plat::EventType::MouseDown, At("b7"));
    std::vector<Square> destinations;
    for (const CHighlightItem& item : view->Highlighter().Items())
        if (item.Type() == HL_DESTINATION) destinations.push_back(item.GetSquare());
    EXPECT_EQ(destinations, std::vector<Square>{ParseSquare("b8")});  // four promotions, one mark
    Mouse(plat::EventType::MouseUp, At("b7"));
    EXPECT_TRUE(view->Highlighter().Items().empty());
}

TEST_F(DisplayTest, TurnedAndFlatAreSavedWhenTheViewGoes) {
    Open(false);
    view->SetTurned(1);
    view->ToggleView();
    Close();
    EXPECT_EQ(key.GetInt("turned", 0), 1);
    EXPECT_EQ(key.GetInt("d2view", 0), 1);
    // This view gets no window, yet it already has the saved state: the constructor loads it from
    // the key.
    CountingDisplay again(&key);
    EXPECT_EQ(again.IsTurned(), 1);
    EXPECT_TRUE(again.Is2D());
}

TEST_F(DisplayTest, GameOffersReachTheDocument) {
    Open(true);
    // A posted message waits in the queue, so the offer reaches the document only when RunPending
    // delivers it.
    view->PostMessage({Display::kGameOffer, 0, 0});
    desktop.RunPending();
    EXPECT_EQ(doc.offers, 1);
}

// Not a check: pictures of the board to look at, written to the test's temporary folder.
TEST_F(DisplayTest, Screenshots) {
    const char* middlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 9";
    const fs::path out = fs::path(testing::TempDir()) / "boardview_shots";
    fs::create_directories(out);
    for (int shot = 0; shot < 4; ++shot) {
        Close();
        // Reset after Close, when no view is left that shows the old board.
        doc = FakeDocument();
        if (shot < 2)
            doc.board.SetInitial();
        else
            ASSERT_TRUE(SetFen(doc.board, middlegame));
        key.WriteInt("highl_status", shot >= 2);  // the held piece shows its marks
        key.WriteInt("highl_allmoves", shot >= 2);
        // Even shots are flat and odd ones in perspective; 0 and 1 show the start, 2 and 3 the
        // middlegame. Shot 3 therefore becomes 3d_middle.png.
        Open(shot % 2 == 0, false);
        if (shot >= 2) Drag(At("f3"), At("e5"), 3, false);  // a knight held in the air
        const std::string name =
            std::string(shot % 2 == 0 ? "2d" : "3d") + (shot < 2 ? "_start" : "_middle") + ".png";
        ASSERT_TRUE(desktop.SaveScreenshot((out / name).string()));
    }
}

}  // namespace
