/*
 * Drives a CLogView on a headless desktop whose clock moves only when told, so scrolling,
 * repainting and button repeat can be checked exactly. The fixture puts the view in a main window
 * over a solid background, and Play feeds it moves from a real board. Mouse and Advance run the
 * pending work after each event or time step, so the checks that follow see its effect. Scroll
 * positions are checked as numbers and partly as screen pixels.
 */
#include "app/frame/log_view.h"

#include <gtest/gtest.h>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"

namespace {

// Screen position of the view's top left corner. It must match the first two numbers of the script
// line in SetUp, because Mouse and the pixel checks add it to local coordinates.
constexpr plat::Point kOrigin{659, 237};

class LogViewTest : public testing::Test {
protected:
    // The order of these three matters: backend is built from time, and desktop from both.
    plat::ManualTimeSource time{1000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    plat::Window* main = nullptr;
    CSkinImage face;
    CLogView* view = nullptr;
    Board board;
    int icons = 0;
    int played = 0;  // moves made on the board, whatever the log's cursor says

    void SetUp() override {
        // One solid colour, so a pixel that differs from it was drawn by the view.
        ASSERT_TRUE(face.CreateSolid(800, 600, 0x00402010));
        main = desktop.Own(std::make_unique<plat::Window>());
        main->Create(desktop, {0, 0, 800, 600});
        view = main->MakeChild<CLogView>();
        ASSERT_TRUE(view->CreateFromScript(*main, nullptr, "659 237 798 421 digits", {0, 0}, &face));
        // Counts the icons drawn, which tells how many lines a repaint covered.
        view->SetPieceIconDrawer([this](plat::Canvas&, int, const plat::Rect&) { ++icons; });
        board.SetInitial();
        desktop.RunPending();
    }
    // Knights out and back, as many moves as asked.
    void Play(int count) {
        const char* squares[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
        for (int i = 0; i < count; ++i) {
            // Four moves bring both knights home, so the cycle can go on for any count. The index
            // runs on between calls because the board is never unmade here, even after the log
            // steps back.
            const auto& [from, to] = squares[played++ % 4];
            const UndoMove move(board, ParseSquare(from), ParseSquare(to), kNoPromotion);
            // The view gets the board as it stands before the move, so MakeMove has to come after.
            view->AddMove(board, move, "N");
            board.MakeMove(move);
        }
    }
    void Mouse(plat::EventType type, plat::Point local) {
        desktop.InjectInput(plat::InputEvent::Mouse(type, {local.x + kOrigin.x, local.y + kOrigin.y}));
        desktop.RunPending();
    }
    void Advance(unsigned ms) {
        // Short steps let a repeating timer fire on the way instead of after one big jump. A time
        // that is no multiple of 50 is rounded up: 120 advances 150.
        for (unsigned step = 0; step < ms; step += 50) {
            time.Advance(50);
            desktop.RunPending();
        }
    }
};

TEST_F(LogViewTest, WindowFromTheScriptLine) {
    EXPECT_EQ(view->GetRect(), (plat::Rect{659, 237, 798, 421}));
    EXPECT_EQ(view->Name(), "log");
    EXPECT_EQ(view->Id(), 102);
    EXPECT_EQ(view->Scroll().LineHeight(), 17);
    EXPECT_EQ(view->Scroll().Thumb(), (plat::Rect{128, 14, 141, 18}));  // the program's 13 x 4 thumb
    CLogView bad;
    EXPECT_FALSE(bad.CreateFromScript(*main, nullptr, "659 237 798", {0, 0}, &face));
}

TEST_F(LogViewTest, NewestMoveInViewAfterEveryMoveAndAClear) {
    Play(11);
    icons = 0;
    Play(1);
    EXPECT_EQ(icons, 10);  // the move repainted at once: ten lines fit
    EXPECT_EQ(view->GetTotal(), 12);
    // Twelve moves less the ten that fit leave two scrolled off the top.
    EXPECT_EQ(view->Scroll().FirstLine(), 2);
    EXPECT_EQ(view->Scroll().ThumbOffset(), 153);
    const plat::Pixel bare = face.GetSurface().At(0, 0);
    EXPECT_NE(desktop.Screen().At(kOrigin.x + 128, kOrigin.y + 14 + 153), bare);  // the thumb at the bottom
    EXPECT_EQ(desktop.Screen().At(kOrigin.x + 128, kOrigin.y + 14), bare);

    // Taken-back moves stay listed until a new move drops them.
    ASSERT_TRUE(view->StepBack());
    ASSERT_TRUE(view->StepBack());
    EXPECT_EQ(view->GetTotal(), 12);
    // Two steps back from 12 put the cursor at 10, so the last entry is index 9.
    EXPECT_EQ(view->GetLastEntry(), view->GetEntry(9));
    Play(1);
    // Ten entries kept plus the new one; the two taken back are gone.
    EXPECT_EQ(view->GetTotal(), 11);
    EXPECT_EQ(view->Scroll().FirstLine(), 1);

    view->Clear();
    EXPECT_EQ(view->GetTotal(), 0);
    EXPECT_EQ(view->GetLastEntry(), nullptr);
    Play(3);
    EXPECT_EQ(view->Scroll().FirstLine(), 0);
}

TEST_F(LogViewTest, AClearWipesTheListOffTheScreen) {
    const plat::Surface empty = desktop.Screen();
    plat::Rect area = view->GetRect();
    area.right = area.left + 128;  // the lines, without the scroll bar (a clear moves its thumb to the end)
    auto sameAsEmpty = [&] {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (desktop.Screen().At(x, y) != empty.At(x, y)) return false;
        return true;
    };
    Play(3);
    desktop.RunPending();
    ASSERT_FALSE(sameAsEmpty());
    view->Clear();  // as a new game does: nothing else asks the view to repaint
    desktop.RunPending();
    EXPECT_TRUE(sameAsEmpty());
}

TEST_F(LogViewTest, ArrowsRepeatWhileHeldAndStepOnRelease) {
    Play(25);
    Mouse(plat::EventType::MouseDown, {130, 5});
    EXPECT_TRUE(view->HasCapture());
    Advance(500);
    // Five repeats in 500 ms, each moving the thumb up 4 from its lowest offset, 153, to 133. The
    // release then adds one more step, to 129.
    EXPECT_EQ(view->Scroll().ThumbOffset(), 153 - 5 * 4);
    Mouse(plat::EventType::MouseUp, {130, 5});
    EXPECT_EQ(view->Scroll().ThumbOffset(), 153 - 6 * 4);
    EXPECT_FALSE(view->HasCapture());
    Advance(500);  // the repeat stopped with the release
    EXPECT_EQ(view->Scroll().ThumbOffset(), 153 - 6 * 4);

    // A click on the track, below the arrow, moves the thumb there at once.
    Mouse(plat::EventType::MouseDown, {130, 14 + 50});
    Mouse(plat::EventType::MouseUp, {130, 14 + 50});
    EXPECT_EQ(view->Scroll().ThumbOffset(), 52);
    // 25 moves less 10 visible lines give 15 scroll positions, spread over 153 pixels: 15 * 52 /
    // 153 is 5 in whole numbers.
    EXPECT_EQ(view->Scroll().FirstLine(), 15 * 52 / 153);
}

TEST(LogViewGlobal, ClearedWhenTheViewGoes) {
    {
        // The inner scope destroys the view before the check, so it is the destructor that must
        // reset the global.
        CLogView view;
        g_pLogView = &view;
    }
    EXPECT_EQ(g_pLogView, nullptr);
}

}  // namespace
