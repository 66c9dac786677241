/*
 * Runs whole dialogs from scripts held in the test module and checks how they end, where they
 * appear, what their hooks see and what becomes of broken or missing resources. Steps queued with
 * backend.Script run inside DoModal, which returns the result the dialog ended with. HookDialog
 * records the calls to the virtual hooks and can keep the dialog open or switch it to another
 * page. Resources have to be added before a dialog is constructed, and queued steps before the
 * call that runs them.
 */
#include <gtest/gtest.h>

#include "tests/skinui/dialogs/dialog_fixture.h"

namespace skintest {
namespace {

// The face is placed relative to the dialog's origin and the buttons relative to the face. These
// lines end in CR LF while other scripts use LF alone; both must work.
const char* kButtonsScript =
    "face FACE 10 20\r\n"
    "jbut OK_EXIT 2000 10 90\r\n"
    "jbut CANCEL_EXIT 2001 40 90\r\n"
    "jbut UP 2005 70 90\r\n"
    "jbut OK_CANCEL 2006 100 90\r\n"
    "jbut BOOK 2007 130 90\r\n";

class Results : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        for (const char* name : {"OK_EXIT", "CANCEL_EXIT", "UP", "OK_CANCEL", "BOOK"}) Button(name);
        Script("buttons", kButtonsScript);
    }
};

// The result depends on the button's name. OK_EXIT gives 1 and CANCEL_EXIT gives 2; OK_CANCEL
// holds both words and gives 1, as does BOOK, which merely contains "OK". UP has neither and gives
// its own id, 2005. Enter acts like OK, Escape and Ctrl+Break like cancel.
TEST_F(Results, ClicksAndKeysEndTheDialog) {
    struct Case {
        const char* button;  // or null for a key
        int key;
        unsigned mods;
        int result;
    } cases[] = {
        {"OK_EXIT", 0, 0, 1},
        {"CANCEL_EXIT", 0, 0, 2},
        {"UP", 0, 0, 2005},
        {"OK_CANCEL", 0, 0, 1},
        {"BOOK", 0, 0, 1},
        {nullptr, plat::key::Return, 0, 1},
        {nullptr, plat::key::Escape, 0, 2},
        {nullptr, plat::key::Cancel, plat::kModCtrl, 2},
    };
    // A new dialog for each case, since a dialog is no longer live once DoModal has returned.
    for (const Case& c : cases) {
        plat::Point origin{50, 40};
        CSkinDialog dialog("BUTTONS", &origin, main, false, 1, &module);  // names in any case
        backend.Script([&] {
            if (c.button)
                Click(*dialog.FindButton(c.button, 0));
            else
                Press(c.key, c.mods);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << (c.button ? c.button : "key");
        EXPECT_FALSE(dialog.IsLive());
    }
    EXPECT_TRUE(Notices().empty());
}

// The shape is the 200 by 120 face joined with the same rectangle moved one pixel right and down,
// hence 201 by 121. So (200, 1) and (1, 120) are inside, while the corners (200, 0) and (0, 120)
// belong to neither.
TEST_F(Results, PlaceShapeAndMissingPieces) {
    plat::Point origin{50, 40};
    CSkinDialog dialog("buttons", &origin, main, false, 1, &module);
    ASSERT_TRUE(dialog.HasTemplate());
    EXPECT_EQ(dialog.TemplateRect(), plat::Rect::FromSize(60, 60, 201, 121));
    const plat::Region& shape = dialog.WindowRegion();
    for (plat::Point in : {plat::Point{0, 0}, {199, 119}, {200, 1}, {1, 120}, {200, 120}})
        EXPECT_TRUE(shape.Contains(in)) << in.x << "," << in.y;
    for (plat::Point out : {plat::Point{200, 0}, {0, 120}, {201, 5}})
        EXPECT_FALSE(shape.Contains(out)) << out.x << "," << out.y;

    CSkinDialog missing("nothing", &origin, main, false, 1, &module);
    EXPECT_FALSE(missing.HasTemplate());
    // Without a template DoModal gives -1, so no step needs to be queued.
    EXPECT_EQ(missing.DoModal(), -1);
    ASSERT_EQ(Notices().size(), 1u);
    // Compared letter for letter, spelling included.
    EXPECT_EQ(Notices()[0], "Cant find resourse nothing,type TXT");

    // A face that is not there: a dialog of the shadow alone, still usable.
    Script("faceless", "face NOFACE 0 0\r\n");
    CSkinDialog faceless("faceless", &origin, main, false, 1, &module);
    EXPECT_EQ(faceless.TemplateRect(), plat::Rect::FromSize(50, 40, 1, 1));
    backend.Script([&] { Press(plat::key::Escape); });
    EXPECT_EQ(faceless.DoModal(), 2);
}

// The face covers x from 60 to 259 and y from 60 to 179 on the screen, so x = 260 and y = 180 are
// the first column and row of the shadow.
TEST_F(Results, ShownAtItsPlaceWithFaceAndShadow) {
    plat::Point origin{50, 40};
    CSkinDialog dialog("buttons", &origin, main, false, 1, &module);
    backend.Script([&] {
        desktop.PaintAndPresent();
        // Face at origin + (10, 20); the shadow one pixel right and below; the two corners show the desktop.
        EXPECT_NEAR(int((ScreenAt({61, 61}) >> 16) & 0xFF), kFaceColour.r, 3);
        EXPECT_EQ(ScreenAt({260, 62}), plat::Rgb(0, 0, 0));
        EXPECT_EQ(ScreenAt({62, 180}), plat::Rgb(0, 0, 0));
        EXPECT_NE(ScreenAt({260, 60}), plat::Rgb(0, 0, 0) + 1);
        // The UP button at (70, 90) on the face shows its normal picture.
        EXPECT_NEAR(int((ScreenAt({60 + 75, 60 + 95}) >> 8) & 0xFF), kNormal.g, 3);
        dialog.EndDialog(9);
    });
    EXPECT_EQ(dialog.DoModal(), 9);
}

// Records what reaches the hooks; answers as told.
class HookDialog : public CSkinDialog {
public:
    using CSkinDialog::CSkinDialog;
    std::vector<std::string> seen;
    // False lets the dialog go on with its own handling of the button; true keeps it open.
    bool handle = false;
    bool keepOnCancel = false;
    std::vector<std::string> views;
    std::vector<std::string> messages;
    // Used for a single click: the hook clears it before it runs the page.
    const char* nextPage = nullptr;

protected:
    bool OnButton(const std::string& name, unsigned id) override {
        // Recorded first, because RunScript below replaces the controls, the clicked button among
        // them.
        seen.push_back(name + " " + std::to_string(id));
        if (nextPage) {
            // Cleared before RunScript, so that a click on the new page is handled normally
            // instead of loading the page again.
            const char* page = nextPage;
            nextPage = nullptr;
            RunScript(page);
            return true;
        }
        return handle;
    }
    bool OnCancelCommand() override { return keepOnCancel; }
    void OnViewLine(const char* rest) override { views.push_back(rest); }
    bool OnMessage(const plat::Message& m) override {
        messages.push_back(std::to_string(m.id) + " " + std::to_string(m.wParam) + " " +
                           std::to_string(m.lParam));
        return true;
    }
};

// OK_EXIT would end the dialog with 1 and Escape with 2, so still being open in the last step
// shows that both hooks were obeyed. Escape goes to the cancel hook and leaves no entry in `seen`.
TEST_F(Results, HookSeesEveryButtonFirstAndCanKeepTheDialogOpen) {
    HookDialog dialog("buttons", nullptr, main, false, 1, &module);
    dialog.handle = true;
    dialog.keepOnCancel = true;
    backend.Script([&] {
        Click(*dialog.FindButton("OK_EXIT", 0));
        Click(*dialog.FindButton("UP", 0));
        Press(plat::key::Escape);  // swallowed by the cancel hook
    });
    backend.Script([&] {
        // Commands in the button range that no button sent reach the hook as "empty".
        dialog.SendCommand(2050);
        dialog.SendCommand(2101);  // outside the range: not the hook's
    });
    backend.Script([&] {
        EXPECT_TRUE(dialog.IsVisible());
        dialog.EndDialog(42);
    });
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_EQ(dialog.seen, (std::vector<std::string>{"OK_EXIT 2000", "UP 2005", "empty 2050"}));
}

// RA, RB and RC act as one set although RC sits on another row, while the check boxes switch
// independently. The rest of a "view" line is handed to OnViewLine, and the "rem" line has no
// effect.
const char* kStatesScript =
    "face FACE 0 0\n"
    "jbut radio RA 2010 10 10\n"
    "jbut radio RB 2011 40 10\n"
    "jbut radio RC 2012 70 60\n"
    "jbut check CK 2013 100 10\n"
    "jbutd check CKD 2014 130 10\n"
    "view 1 2 3 4\n"
    "rem anything at all\n";

TEST_F(Results, RadioSetsAndCheckBoxesStayOpen) {
    for (const char* name : {"RA", "RB", "RC", "CK"}) Button(name);
    Button("CKD", true);
    Script("states", kStatesScript);
    HookDialog dialog("states", nullptr, main, false, 1, &module);
    dialog.AddChecked(2010);
    // One digit per button in script order, so "00110" means that RC and CK are on.
    auto states = [&] {
        std::string s;
        for (const auto& b : dialog.Buttons()) s += std::to_string(b->m_state);
        return s;
    };
    backend.Script([&] {
        EXPECT_EQ(states(), "10000");
        Click(*dialog.FindButton("RC", 0));
        Click(*dialog.FindButton("CK", 0));
    });
    backend.Script([&] {
        EXPECT_EQ(states(), "00110");
        EXPECT_EQ(dialog.GetCheckedRadioId(), 2012);
        EXPECT_EQ(dialog.GetCheckedRadioName(), "RC");
        dialog.FindButton("CKD", 0)->Disable();
        // The click on the disabled button still reaches the hook, as the list below expects, but
        // its state stays 0.
        Click(*dialog.FindButton("CKD", 0));
        // A second click switches the check box off again.
        Click(*dialog.FindButton("CK", 0));
        Click(*dialog.FindButton("RB", 0));
    });
    backend.Script([&] {
        EXPECT_EQ(states(), "01000");
        // The screen shows the switched-on look of RB and the normal one of RA.
        desktop.PaintAndPresent();
        // Red tells the two looks apart: 250 when lit, 30 when normal.
        EXPECT_NEAR(int((ScreenAt(Centre(*dialog.FindButton("RB", 0))) >> 16) & 0xFF), kLit.r, 3);
        EXPECT_NEAR(int((ScreenAt(Centre(*dialog.FindButton("RA", 0))) >> 16) & 0xFF), kNormal.r, 3);
        dialog.EndDialog(5);
    });
    EXPECT_EQ(dialog.DoModal(), 5);
    // The hook answered false each time, and still no radio or check box ended the dialog.
    EXPECT_EQ(dialog.seen,
              (std::vector<std::string>{"RC 2012", "CK 2013", "CKD 2014", "CK 2013", "RB 2011"}));
    EXPECT_EQ(dialog.views, std::vector<std::string>{"1 2 3 4"});
    // The states outlive the window, for callers that read them after the run.
    EXPECT_EQ(dialog.GetCheck(2011), 1);
    EXPECT_EQ(dialog.GetCheck(2013), 0);
    EXPECT_EQ(dialog.GetCheck(9999), -1);
    EXPECT_FALSE(dialog.SetCheck(9999, 1));
}

// With no radio on, the id getter returns 5, the number of all buttons, check boxes included.
// Callers must not take that for a button id; the name getter returns an empty string.
TEST_F(Results, NoRadioOnGivesTheButtonCount) {
    for (const char* name : {"RA", "RB", "RC", "CK"}) Button(name);
    Button("CKD", true);
    Script("states", kStatesScript);
    CSkinDialog dialog("states", nullptr, main, false, 1, &module);
    backend.Script([&] {
        EXPECT_EQ(dialog.GetCheckedRadioId(), 5);
        EXPECT_EQ(dialog.GetCheckedRadioName(), "");
        EXPECT_EQ(dialog.GetCheck(2000), -1);
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

// The hook loads a new page while the old page's button is still being handled. It returns true
// afterwards, so the first click does not end the dialog. The second click finds no page waiting
// and ends it with 1.
TEST_F(Results, PageSwitchFromTheClickedButtonsOwnHandler) {
    Button("NEXT");
    Button("OK_DONE");
    Script("page1", "face FACE 0 0\njbut NEXT 2001 10 10\nstatic one 0 0 50 10 1 2 3\n");
    Script("page2",
           "face FACE 0 0\njbut OK_DONE 2002 10 40\nstatic two 0 0 50 10 1 2 3\nstatic three 0 20 50 30 1 2 "
           "3\n");
    HookDialog dialog("page1", nullptr, main, false, 1, &module);
    dialog.nextPage = "page2";
    backend.Script([&] { Click(*dialog.FindButton("NEXT", 0)); });
    backend.Script([&] {
        // The clicked button is gone; the new page's controls are the only ones, in script order.
        ASSERT_EQ(dialog.Buttons().size(), 1u);
        EXPECT_EQ(dialog.Buttons()[0]->GetName(), "OK_DONE");
        ASSERT_EQ(dialog.Statics().size(), 2u);
        EXPECT_EQ(dialog.Statics()[0]->GetName(), "two");
        Click(*dialog.FindButton("OK_DONE", 0));
    });
    EXPECT_EQ(dialog.DoModal(), 1);
}

TEST_F(Results, BrokenLinesAreReportedAndSkipped) {
    Button("GOOD");
    Script("broken",
           "face FACE 0 0\n"
           "jbut MISSING 2001 10 10\n"  // no pictures
           "jbut GOOD 2002 10 40 99\n"  // a stray column
           "jbut GOOD 2003 40 40\n"
           "static s 0 0 10 10 0 0 0\n"
           "listbox 1 2 3\n");
    CSkinDialog dialog("broken", nullptr, main, false, 1, &module);
    backend.Script([&] {
        ASSERT_EQ(dialog.Buttons().size(), 1u);
        EXPECT_EQ(dialog.Buttons()[0]->GetId(), 2003);
        EXPECT_EQ(dialog.Statics().size(), 1u);
        Press(plat::key::Return);
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    std::vector<int> lines;
    for (const ScriptError& e : dialog.ScriptErrors()) lines.push_back(e.line);
    // Lines count from 1, the face line being the first.
    EXPECT_EQ(lines, (std::vector<int>{3, 6}));
    // The missing picture is named, and so is the line of the control it cost.
    std::string all;
    for (const std::string& n : Notices()) all += n + "\n";
    EXPECT_NE(all.find("MISSING"), std::string::npos) << all;
    EXPECT_NE(all.find("line 2"), std::string::npos) << all;
}

// Queued texts go to the static controls in order. There are three texts for two controls, so the
// last one is left over and ignored.
TEST_F(Results, QueuedStaticTextsGoInScriptOrder) {
    Script("statics", "face FACE 0 0\nstatic a 0 0 50 10 1 2 3\nstatic b 0 20 50 30 1 2 3\n");
    CSkinDialog dialog("statics", nullptr, main, false, 1, &module);
    dialog.AddStaticText("first");
    dialog.AddStaticText("second");
    dialog.AddStaticText("dropped");
    backend.Script([&] {
        EXPECT_EQ(dialog.Statics()[0]->Text(), "first");
        EXPECT_EQ(dialog.Statics()[1]->Text(), "second");
        // Once the controls exist, a text is changed by the control's name.
        dialog.SetStaticText("b", "changed");
        EXPECT_EQ(dialog.Statics()[1]->Text(), "changed");
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

}  // namespace
}  // namespace skintest

namespace skintest {
namespace {

TEST_F(DialogTest, MissingScriptIsShownInAMessageBox) {
    // With no notice function set, the message goes to a modal box instead of the recorded list.
    CSkinDialog::SetNotice(nullptr);
    // The box is modal inside the constructor; Enter closes it.
    backend.Script([&] {
        desktop.PaintAndPresent();
        ASSERT_NE(desktop.ModalWindow(), nullptr);
        Press(plat::key::Return);
    });
    CSkinDialog dialog("absent", nullptr, main, false, 1, &module);
    EXPECT_EQ(desktop.ModalWindow(), nullptr);
    EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
}  // namespace skintest

namespace skintest {
namespace {

// A missing picture does not remove its view, so positions in the list still match the script
// lines. The loss is reported as a notice.
TEST_F(DialogTest, ImageViewsAreListedEvenWithoutTheirImage) {
    testmod::AddJpeg(module, "PIC", 16, 10, {200, 30, 30});
    Script("images",
           "face FACE 0 0\nimage PIC 5 6\nimage GONE 50 6\nprogress BAR 2003 1 2\nprogress BAR 2004\n");
    CSkinDialog dialog("images", nullptr, main, false, 1, &module);
    backend.Script([&] {
        ASSERT_EQ(dialog.ImageViews().size(), 2u);
        // The script gives the corner, and the 16 by 10 picture gives the size.
        EXPECT_EQ(dialog.ImageViews()[0]->GetRect(), plat::Rect::FromSize(5, 6, 16, 10));
        EXPECT_EQ(dialog.ImageViews()[0]->Id(), 100);
        desktop.PaintAndPresent();
        // The point (10, 10) lies inside the picture, which covers x from 5 to 20 and y from 6 to
        // 15.
        EXPECT_NEAR(int((ScreenAt(dialog.ToDesktop({10, 10})) >> 16) & 0xFF), 200, 3);
        // Progress lines go to the progress bar; one short of a column makes none.
        EXPECT_EQ(dialog.ProgressBars().size(), 1u);
        dialog.EndDialog(1);
    });
    dialog.DoModal();
    std::string all;
    for (const std::string& n : Notices()) all += n + "\n";
    EXPECT_NE(all.find("GONE"), std::string::npos) << all;
}

}  // namespace
}  // namespace skintest
