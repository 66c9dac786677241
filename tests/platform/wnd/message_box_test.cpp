// The plain message box: which button each key or click chooses.
#include "wnd_fixture.h"

#include "platform/wnd/message_box.h"

namespace plat::test {
namespace {

// Opens message boxes, feeds them keys and clicks, and checks the returned id, the position and
// the drawn text. ShowMessageBox returns only after a button is chosen, so the input is handed to
// backend.Script beforehand and runs while the box is open. SetUp makes a main window first, which
// should be the only top-level window left after each box.
class Box : public WndTest {
public:
    void SetUp() override {
        desktop.SetMainWindow(&Top("main"));
        Settle();
    }
    // The box's buttons, found from the focus (a box starts focused on its first button).
    Window& Button(int index) { return *desktop.Focus()->Parent()->Children()[std::size_t(index)]; }
    void ClickOn(Window& w) {
        // GetRect is in the parent's coordinates while Click wants desktop ones, so the centre
        // goes through the parent's ToDesktop.
        const Rect r = w.GetRect();
        Click(w.Parent()->ToDesktop({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }
};

TEST_F(Box, KeysAndClicksChooseButtons) {
    struct Case {
        const char* name;
        MessageBoxButtons buttons;
        std::function<void(Box&)> input;
        int result;
    } cases[] = {
        {"OK: Enter", MessageBoxButtons::Ok, [](Box& t) { t.Press(key::Return); }, kIdOk},
        {"OK: Escape", MessageBoxButtons::Ok, [](Box& t) { t.Press(key::Escape); }, kIdOk},
        {"OK/Cancel: Escape", MessageBoxButtons::OkCancel, [](Box& t) { t.Press(key::Escape); }, kIdCancel},
        {"OK/Cancel: Tab, Enter", MessageBoxButtons::OkCancel,
         [](Box& t) {
             // Tab moves the focus to Cancel, and Enter chooses the focused button rather than the
             // first.
             t.Press(key::Tab);
             t.Press(key::Return);
         },
         kIdCancel},
        {"OK/Cancel: click Cancel", MessageBoxButtons::OkCancel, [](Box& t) { t.ClickOn(t.Button(1)); },
         kIdCancel},
        {"Yes/No: Enter", MessageBoxButtons::YesNo, [](Box& t) { t.Press(key::Return); }, kIdYes},
        {"Yes/No: Escape does nothing, Tab, Space", MessageBoxButtons::YesNo,
         [](Box& t) {
             // There is no Cancel for Escape to choose, so the box stays open. Tab then goes from
             // Yes to No and Space presses it.
             t.Press(key::Escape);
             t.Press(key::Tab);
             t.Press(key::Space);
         },
         kIdNo},
    };
    for (const Case& c : cases) {
        backend.Script([&] { c.input(*this); });
        EXPECT_EQ(ShowMessageBox(desktop, "Interrupt Connection?", "Question", c.buttons), c.result)
            << c.name;
        EXPECT_EQ(desktop.TopLevels().size(), 1u) << c.name;
        // The scripted input was used up, so the result came from it.
        EXPECT_EQ(backend.ScriptLeft(), 0u) << c.name;
    }
}

TEST_F(Box, IsCentredAndShowsItsText) {
    Rect shown;
    int inked = 0;
    backend.Script([&] {
        // The focus is on a button, so its parent is the box. Its rectangle is copied out because
        // the box is gone by the time the checks below run.
        Window* box = desktop.Focus()->Parent();
        shown = box->GetRect();
        const Surface& screen = backend.ScreenSurface();
        for (int y = shown.top; y < shown.bottom; ++y) {
            for (int x = shown.left; x < shown.right; ++x) inked += screen.At(x, y) == Rgb(0, 0, 0);
        }
        // WND_SHOT=file.png keeps a picture of the box to look at.
        if (const char* shot = std::getenv("WND_SHOT")) desktop.SaveScreenshot(shot);
        // Without this the box would stay open and ShowMessageBox would not return.
        Press(key::Return);
    });
    ShowMessageBox(desktop, "Error saving file!\nSecond line", "Save Board");
    // Left plus right is twice the centre, so 320 means x = 160 and 240 below means y = 120. The
    // tolerance of 1 allows for an odd size.
    EXPECT_NEAR(shown.left + shown.right, 320, 1);
    EXPECT_NEAR(shown.top + shown.bottom, 240, 1);
    EXPECT_GT(inked, 50);  // the lines are drawn in black
}

}  // namespace
}  // namespace plat::test
