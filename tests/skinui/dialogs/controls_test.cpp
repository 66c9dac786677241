/*
 * Drives edits, list boxes, buttons, static and bitmap text and a modeless dialog on a headless
 * desktop, and reads results from control state, recorded hook calls or screen pixels. DoModal
 * does not return until its dialog ends, so the modal tests queue lambdas with backend.Script
 * first, and these run inside the loop in the order queued. Input injected in one step is checked
 * in the next, after the loop has processed it. Some step has to end the dialog, through EndDialog
 * or a key. The button tests use a plain window instead, pumping with RunPending and advancing the
 * manual clock.
 */
#include <gtest/gtest.h>

#include "tests/skinui/dialogs/dialog_fixture.h"

namespace skintest {
namespace {

// Records hooks and messages.
class Recorder : public CSkinDialog {
public:
    using CSkinDialog::CSkinDialog;
    // Kept as text in order of arrival, so one comparison checks content and order together.
    std::vector<std::string> seen;

protected:
    // Returning true reports the button as handled, which keeps the dialog open.
    bool OnButton(const std::string& name, unsigned id) override {
        seen.push_back("button " + name + " " + std::to_string(id));
        return true;
    }
    bool OnMessage(const plat::Message& m) override {
        seen.push_back("message " + std::to_string(m.id) + " " + std::to_string(m.wParam) + " " +
                       std::to_string(m.lParam));
        return true;
    }
};

// After the name come the read-only flag, the id, the rectangle as left, top, right and bottom,
// the text colour and the background colour.
const char* kEditsScript =
    "face FACE 0 0\n"
    "edit NAME 0 2001 10 10 190 33 222 246 14 1 10 69\n"
    "edit RO 1 2002 10 40 190 63 222 246 14 1 10 69\n";

// Keys go to the focused edit before the dialog. Without that, Enter would end the dialog with 1
// and Ctrl+Break with 2. Three key presses are sent here, but only two messages are expected.
TEST_F(DialogTest, FocusedEditTakesEnterFirst) {
    Script("edits", kEditsScript);
    Recorder dialog("edits", nullptr, main, false, 1, &module);
    backend.Script([&] {
        // The first edit has the focus from the start.
        EXPECT_EQ(desktop.Focus(), dialog.Edits()[0].get());
        Type(U"Жук 1");
        Press(plat::key::Return);
        Press(plat::key::Cancel, plat::kModCtrl);
        Press(plat::key::Return, plat::kModAlt);
    });
    backend.Script([&] {
        // Still visible means that none of the keys reached the dialog's own handling.
        EXPECT_TRUE(dialog.IsVisible());
        std::string text;
        dialog.GetEditText("NAME", text);
        EXPECT_EQ(text, "Жук 1");
        // Tab moves the focus to the second edit, so the letter that follows is offered to the
        // read-only one.
        Press(plat::key::Tab);
        Type(U"x");  // read-only: refused
    });
    backend.Script([&] {
        EXPECT_EQ(desktop.Focus(), dialog.Edits()[1].get());
        EXPECT_EQ(dialog.Edits()[1]->Text(), "");
        // Double-click in an edit: its id goes to the hook as "empty".
        plat::Point p = Centre(*dialog.Edits()[0]);
        // Built from raw events because Click() advances the clock after each click. Here no time
        // passes between the two presses, so the second one counts as a double-click.
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
    });
    backend.Script([&] { Press(plat::key::Escape); });  // no edit takes Escape
    EXPECT_EQ(dialog.DoModal(), 2);
    // The two messages share the edit's id and differ in the last number, 0 and then 1. They come
    // before the button entries because the keys were sent in an earlier step. The double-click is
    // expected to reach the hook twice.
    EXPECT_EQ(dialog.seen, (std::vector<std::string>{"message 4000 2001 0", "message 4000 2001 1",
                                                     "button empty 2001", "button empty 2001"}));
}

TEST_F(DialogTest, EditTextAndColoursFromItsLine) {
    Script("edits", kEditsScript);
    CSkinDialog dialog("edits", nullptr, main, false, 1, &module);
    backend.Script([&] {
        CSkinEdit& edit = *dialog.Edits()[0];
        EXPECT_FALSE(edit.IsReadOnly());
        EXPECT_TRUE(dialog.Edits()[1]->IsReadOnly());
        EXPECT_EQ(edit.TextColour(), plat::Rgb(222, 246, 14));
        // A failed ASSERT returns from this lambda, not from the test, so the lines below it would
        // be skipped while DoModal goes on.
        ASSERT_TRUE(edit.GetFont());
        // A 23-pixel entry: 13.8 points, an 18-pixel em.
        EXPECT_EQ(edit.GetFont()->Metrics().height - edit.GetFont()->Metrics().internalLeading, 18);
        dialog.SetEditText("NAME", "abc");
        // An unknown name must be ignored by the setter and must leave the getter's output alone,
        // which the preset "unchanged" makes visible.
        dialog.SetEditText("nobody", "x");
        std::string out = "unchanged";
        dialog.GetEditText("nobody", out);
        EXPECT_EQ(out, "unchanged");
        desktop.PaintAndPresent();
        // The entry's background is its script colour.
        EXPECT_EQ(ScreenAt(edit.ToDesktop({150, 20})), plat::Rgb(1, 10, 69));
        // SetEditText leaves the caret at the end: Backspace turns "abc" into "ab", and the Z is
        // then appended.
        Press(plat::key::Backspace);
        Type(U"Z");
    });
    backend.Script([&] {
        EXPECT_EQ(dialog.Edits()[0]->Text(), "abZ");
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

// The first colour triple is the one expected at an unselected spot of the list, the last one on
// the selected item. The four numbers after THUMB are the scroller's rectangle, whose height of
// 144 - 10 gives the 134-pixel track.
const char* kListScript =
    "face FACE 0 0\n"
    "listbox 10 10 150 100 5 13 75 180 181 52 153 136 127 186 31 57 THUMB 160 10 178 144\n";

class ListTest : public DialogTest {
protected:
    // The module must hold the picture and the script before a test constructs its dialog, because
    // the constructor looks the script up.
    void SetUp() override {
        DialogTest::SetUp();
        testmod::AddJpeg(module, "THUMB", 12, 20, {220, 220, 220});
        Script("list", kListScript);
    }
    // Both heights are relative to the scroller, and x = 9 is the middle of its 18 pixels. The
    // release point may lie beyond the track, as the drag to 300 does.
    void Drag(CScroller& scroller, int fromY, int toY) {
        plat::Point a = scroller.ToDesktop({9, fromY});
        plat::Point b = scroller.ToDesktop({9, toY});
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, a));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, b));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, b));
    }
};

// A new list holds ten placeholder items until it is filled. Moving the scroller is what selects
// an item here; no item is clicked.
TEST_F(ListTest, PlaceholdersMarksAndScrollerSelection) {
    CSkinDialog dialog("list", nullptr, main, false, 1, &module);
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        ASSERT_EQ(list.GetCount(), 10);
        EXPECT_EQ(list.GetText(3), "String3  ");
        std::vector<std::string> items;
        // Item 1 alone ends in " 0", the others in " 1". The ending is part of the stored text, as
        // the later "srv5 1" shows.
        for (int i = 0; i < 15; ++i) items.push_back("srv" + std::to_string(i) + (i == 1 ? " 0" : " 1"));
        dialog.FillListBox(0, items);
        dialog.FillListBox(3, items);  // no such list: nothing
        // A 134-pixel track and a 20-pixel thumb: y = 57 + 10 stands for 67 * 9 / 114 = 5.
        Drag(*list.Scroller(), 10, 67);
    });
    backend.Script([&] {
        std::string out;
        EXPECT_EQ(dialog.GetListBoxSel(0, out), 5);
        EXPECT_EQ(out, "srv5 1");
        // An index with no list behind it gives -1, the same answer as a list with no selection.
        EXPECT_EQ(dialog.GetListBoxSel(1, out), -1);
        CSkinListBox& list = *dialog.ListBoxes()[0];
        desktop.PaintAndPresent();
        // The selected item is filled with the selection colour; the marked item shows in its colour.
        plat::Rect sel = *list.GetItemRect(5);
        // Sampled two pixels from the right edge and one below the top, to stay clear of the
        // item's text.
        EXPECT_EQ(ScreenAt(list.ToDesktop({sel.right - 2, sel.top + 1})), plat::Rgb(186, 31, 57));
        EXPECT_EQ(ScreenAt(list.ToDesktop({130, 40})), plat::Rgb(5, 13, 75));
        // Dragging far down passes the last position: nothing is selected, and items
        // past the tenth are never reached.
        Drag(*list.Scroller(), 67, 300);
    });
    backend.Script([&] {
        std::string out;
        EXPECT_EQ(dialog.GetListBoxSel(0, out), -1);
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

// The edit remembers the item it was opened on. A selection that changes while it is open must not
// redirect the rename, and each outcome is checked in the step after the input.
TEST_F(ListTest, InPlaceRenameEditsTheItemItStartedOn) {
    CSkinDialog dialog("list", nullptr, main, false, 1, &module);
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        dialog.FillListBox(0, {"alpha 1", "beta 1", "gamma 1"});
        // No selection: the edit opens on item 0, and renaming replaces it.
        list.BeginEdit();
        ASSERT_NE(list.InPlaceEdit(), nullptr);
        EXPECT_EQ(desktop.Focus(), list.InPlaceEdit());
        Type(U"омега");
        Press(plat::key::Return);  // the edit takes it: the dialog stays open
    });
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        EXPECT_TRUE(dialog.IsVisible());
        EXPECT_EQ(list.InPlaceEdit(), nullptr);
        ASSERT_EQ(list.GetCount(), 3);
        // The typed text replaces the whole item, its " 1" included, and gets two trailing spaces
        // like the placeholders.
        EXPECT_EQ(list.GetText(0), "омега  ");
        // Renaming item 0 does not select it.
        EXPECT_EQ(list.GetCurSel(), -1);
        // Start on item 2, then click item 1 while the edit is open: item 2 is renamed.
        list.SetCurSel(2);
        list.BeginEdit();
        Type(U"new");
        // The click moves the selection to item 1 but neither closes the edit nor commits it, as
        // the next step checks.
        Click(list.ToDesktop({20, list.GetItemRect(1)->top + 3}));
    });
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        EXPECT_EQ(list.GetCurSel(), 1);
        ASSERT_NE(list.InPlaceEdit(), nullptr);
        // The focus is set explicitly so that Enter goes to the edit; it would otherwise be free
        // to end the dialog.
        list.InPlaceEdit()->SetFocus();
        Press(plat::key::Return);
    });
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        EXPECT_EQ(list.GetText(1), "beta 1");
        EXPECT_EQ(list.GetText(2), "new  ");
        // Ctrl+Break cancels: the item stays as it was.
        list.SetCurSel(1);
        list.BeginEdit();
        Type(U"zzz");
        // With the edit open this key is taken by the edit, so the dialog stays up for the last
        // step.
        Press(plat::key::Cancel, plat::kModCtrl);
    });
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        EXPECT_EQ(list.InPlaceEdit(), nullptr);
        EXPECT_EQ(list.GetText(1), "beta 1");
        EXPECT_EQ(list.GetCount(), 3);
        // An empty list opens no edit.
        dialog.FillListBox(0, {});
        list.BeginEdit();
        EXPECT_EQ(list.InPlaceEdit(), nullptr);
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

// Moving the scroller drops the edit without storing what was typed, so item 3 keeps its
// placeholder text.
TEST_F(ListTest, ScrollingCancelsAnOpenEdit) {
    CSkinDialog dialog("list", nullptr, main, false, 1, &module);
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        list.SetCurSel(3);
        list.BeginEdit();
        Type(U"lost");
        Drag(*list.Scroller(), 10, 30);
    });
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes()[0];
        EXPECT_EQ(list.InPlaceEdit(), nullptr);
        EXPECT_EQ(list.GetText(3), "String3  ");
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

// A glowing button on a plain window, driven by the fake clock.
TEST_F(DialogTest, GlowFadesOnItsTimerAndNeverWraps) {
    Button("GLOW");
    // The desktop owns the frame, while the button is a local that is destroyed at the end of the
    // test, before the fixture's desktop.
    plat::Window* frame = desktop.Own(std::make_unique<plat::Window>());
    frame->Create(desktop, {0, 0, 400, 300});
    CSkinButton button;
    ButtonSpec spec{ButtonKind::Jbut, "", -1, "GLOW", 2040, 30, 40};
    ASSERT_TRUE(button.CreateFromSpec(spec, frame, nullptr, &module));
    button.SetGlowMode(true);
    // A constant step makes the fade exact, so the level after ten ticks and the total number of
    // ticks can both be fixed.
    button.SetFadeStepSource([] { return kGlowMaxStep; });
    desktop.RunPending();
    // Pumps at once, so the glow can be read right after the call.
    auto move = [&](plat::Point p) {
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, p, plat::MouseButton::None));
        desktop.RunPending();
    };
    // Entering the button lights it fully without any clock time passing.
    move(Centre(button));
    EXPECT_EQ(button.Glow().Glow(), 255);
    move({300, 200});
    int ticks = 0;
    // The limit of 100 ends the loop if the fade never stops.
    while (button.Glow().FadeRunning() && ticks < 100) {
        clock.Advance(kGlowTimerMs);
        desktop.RunPending();
        ++ticks;
        if (ticks == 10) {
            // Part lit: the lit picture blended over the normal one by the glow.
            const int glow = 255 - 10 * kGlowMaxStep;
            EXPECT_EQ(button.Glow().Glow(), glow);
            // Only green is compared: it runs from 120 when normal to 200 when lit, so the
            // expected value is 120 + 80 * glow / 255. The tolerance of 4 covers JPEG loss and
            // rounding.
            EXPECT_NEAR(int((ScreenAt(Centre(button)) >> 8) & 0xFF), kNormal.g + (kLit.g - kNormal.g) * glow / 255, 4);
        }
    }
    EXPECT_EQ(ticks, 28);
    EXPECT_EQ(button.Glow().Glow(), 0);
    EXPECT_NEAR(int((ScreenAt(Centre(button)) >> 8) & 0xFF), kNormal.g, 3);
    // Click while resting on it: it dims to nothing and stays dark, also after another click.
    auto clickInPlace = [&] {
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, Centre(button)));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, Centre(button)));
        desktop.RunPending();
        clock.Advance(1000);
    };
    move(Centre(button));
    clickInPlace();
    // Sixty ticks are more than the 28 a full fade took above. The pointer is not moved, so
    // nothing but the click can start the dimming.
    for (int i = 0; i < 60; ++i) {
        clock.Advance(kGlowTimerMs);
        desktop.RunPending();
    }
    EXPECT_EQ(button.Glow().Glow(), 0);
    clickInPlace();
    clock.Advance(kGlowTimerMs);
    desktop.RunPending();
    // From 0 another step must not run below zero and light the button again, and no timer may be
    // left running.
    EXPECT_EQ(button.Glow().Glow(), 0);
    EXPECT_FALSE(button.Glow().FadeRunning());
}

// A press that is released elsewhere sends no command. Two quick clicks send two commands, a plain
// one with code 0 and then one with the double-click code.
TEST_F(DialogTest, ButtonClickNeedsPressAndReleaseInside) {
    Button("PUSH");
    plat::Window* frame = desktop.Own(std::make_unique<plat::Window>());
    frame->Create(desktop, {0, 0, 400, 300});
    struct Counter : plat::CommandTarget {
        std::vector<int> codes;
        bool OnCommand(const plat::Command& c) override {
            codes.push_back(c.code);
            return true;
        }
    } counter;
    // The button's commands end up at the frame's fallback, where their codes are collected.
    frame->SetCommandFallback(&counter);
    CSkinButton push;
    ASSERT_TRUE(push.CreateFromSpec({ButtonKind::Jbut, "", -1, "PUSH", 2041, 30, 40}, frame, nullptr, &module));
    desktop.RunPending();
    plat::Point in = Centre(push);
    plat::Point out{300, 250};
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, in));
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, out, plat::MouseButton::None));
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, out));
    desktop.RunPending();
    EXPECT_TRUE(counter.codes.empty());
    // Separates the abandoned press from the next one, which could otherwise count as the second
    // half of a double-click.
    clock.Advance(1000);
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, in));
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, in));
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, in));
    desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, in));
    desktop.RunPending();
    EXPECT_EQ(counter.codes, (std::vector<int>{0, kButtonDoubleClicked}));
}

// Each line parses; what may fail is the creation, when a picture is absent. A "jbutd" button
// needs a disabled picture as well, and a "but" button takes its bitmaps from its own id and the
// id after it, so 2001 finds 2001 and 2002.
TEST_F(DialogTest, ButtonLinesNeedTheirPictures) {
    Button("BOTH");
    Button("THREE", true);
    Button("TWO");  // no disabled look
    module.Add("bitmap", plat::ResourceIdName(2001), testmod::Bitmap24(8, 6, {1, 2, 3}, {1, 2, 3}));
    module.Add("bitmap", plat::ResourceIdName(2002), testmod::Bitmap24(8, 6, {4, 5, 6}, {4, 5, 6}));
    plat::Window* frame = desktop.Own(std::make_unique<plat::Window>());
    frame->Create(desktop, {0, 0, 400, 300});
    struct Case {
        const char* keyword;
        const char* line;
        bool ok;
        plat::Rect rect;
    } cases[] = {
        {"jbut", "check BOTH 2007 94 47", true, plat::Rect::FromSize(94, 47, 20, 12)},
        {"jbutd", "THREE 2008 1 2", true, plat::Rect::FromSize(1, 2, 20, 12)},
        {"jbutd", "TWO 2009 1 2", false, {}},
        {"jbut", "NONE 2010 1 2", false, {}},
        {"but", "radio R 2001 5 6", true, plat::Rect::FromSize(5, 6, 8, 6)},
        {"but", "R 2002 5 6", false, {}},  // 2003 is missing
    };
    for (const Case& c : cases) {
        // The keyword is not part of the line handed to the parser, so the kind is chosen here.
        ButtonKind kind = std::string(c.keyword) == "but" ? ButtonKind::But
                          : std::string(c.keyword) == "jbut" ? ButtonKind::Jbut : ButtonKind::Jbutd;
        ButtonSpec spec;
        std::string error;
        ASSERT_TRUE(ParseButtonColumns(kind, c.line, spec, error)) << c.line;
        CSkinButton button;
        EXPECT_EQ(button.CreateFromSpec(spec, frame, nullptr, &module), c.ok) << c.line;
        if (c.ok) {
            // The line gives the position alone; the size comes from the picture, 20 by 12 or 8 by
            // 6.
            EXPECT_EQ(button.GetRect(), c.rect) << c.line;
        }
    }
}

// The text must not be clipped to its control, whose rectangle runs only from y = 3 to 10.
TEST_F(DialogTest, StaticTextShowsWholeWithItsShadow) {
    Script("message", "face FACE 0 0\nstatic msg 35 3 170 10 45 255 0\n");
    CSkinDialog dialog("message", nullptr, main, false, 1, &module);
    dialog.AddStaticText("Шах и Мат!");
    backend.Script([&] {
        desktop.PaintAndPresent();
        const plat::Window& label = *dialog.Statics()[0];
        plat::Rect r = label.GetRect();
        int green = 0, black = 0, below = 0;
        // Scans 30 rows from the control's top, so rows 7 and up lie below its bottom edge and
        // count towards `below`.
        for (int y = 0; y < 30; ++y)
            for (int x = r.left; x < r.right; ++x) {
                plat::Pixel p = ScreenAt(dialog.ToDesktop({x, r.top + y}));
                if (p == plat::Rgb(45, 255, 0)) {
                    ++green;
                    if (r.top + y >= r.bottom) ++below;
                }
                // Exact black can only be the shadow, as the face picture is a flat blue-grey.
                if (p == plat::Rgb(0, 0, 0)) ++black;
            }
        // The text runs past the control's 7-pixel height into the face below it.
        EXPECT_GT(green, 20);
        EXPECT_GT(below, 10);
        EXPECT_GT(black, 10);
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

}  // namespace
}  // namespace skintest

namespace skintest {
namespace {

// Characters are drawn as cells cut from a picture, with the text set against the right edge.
// Setting an empty string leaves the previous text in place.
TEST_F(DialogTest, BitmapTextIsRightAlignedAndKeepsItsText) {
    // A strip of 4-pixel cells: blank, then "1" red, "2" blue.
    module.Add("jpeg", "STRIP", testjpeg::Encode(12, 5, 3, [](int x, int, std::uint8_t* p) {
                   const int cell = x / 4;
                   // The bytes run blue, green, red, so p[2] makes cell 1 red and p[0] makes cell
                   // 2 blue.
                   p[0] = cell == 2 ? 255 : 0;
                   p[1] = 0;
                   p[2] = cell == 1 ? 255 : 0;
               }));
    Script("digits", "face FACE 0 0\ntext T 10 10 30 99 STRIP 12 4 5\n");
    CSkinDialog dialog("digits", nullptr, main, false, 1, &module);
    backend.Script([&] {
        CSkinText& text = *dialog.Texts()[0];
        // The bottom is the top plus the cell height, 10 + 5, and not the 99 in the script.
        EXPECT_EQ(text.GetRect(), plat::Rect(10, 10, 30, 15));
        text.SetText("21");
        text.SetText("");  // keeps "21"
        EXPECT_EQ(text.Text(), "21");
        desktop.PaintAndPresent();
        // Red is bits 16 to 23 of a pixel and blue the lowest eight. Row 2 is the middle of the
        // five.
        auto red = [&](int x) { return int((ScreenAt(text.ToDesktop({x, 2})) >> 16) & 0xFF); };
        auto blue = [&](int x) { return int(ScreenAt(text.ToDesktop({x, 2})) & 0xFF); };
        // Last character in the rightmost cell (15..19, one pixel wider), the one before it to its left.
        EXPECT_GT(red(17), 200);
        EXPECT_GT(blue(12), 200);
        EXPECT_LT(red(3) + blue(3), 40);  // blank cells fill the rest
        dialog.EndDialog(1);
    });
    dialog.DoModal();
}

// Being both a window and a message target lets it serve as a dialog's parent and receive the
// dialog's messages.
struct MessageFrame : plat::Window, CMessageTarget {
    std::vector<std::string> shown;
    void ShowMessage(const char* text) override { shown.push_back(text); }
};

TEST_F(DialogTest, ModelessWithoutShadowAndMessagesThroughTheParent) {
    // Own returns a plain window pointer; the cast back is valid because the object was created as
    // a MessageFrame.
    auto* frame = static_cast<MessageFrame*>(desktop.Own(std::make_unique<MessageFrame>()));
    frame->Create(desktop, {0, 0, 800, 600});
    Script("chat", "face FACE 5 6\n");
    plat::Point origin{100, 100};
    CSkinDialog chat("chat", &origin, frame, true, 0, &module);
    // The origin plus the face offset gives 105, 106. Constructed with true and 0 instead of false
    // and 1, the dialog has the face's own 200 by 120 pixels, with no extra row or column.
    EXPECT_EQ(chat.TemplateRect(), plat::Rect::FromSize(105, 106, 200, 120));
    EXPECT_TRUE(chat.WindowRegion().Contains({199, 119}));
    EXPECT_FALSE(chat.WindowRegion().Contains({200, 119}));
    ASSERT_TRUE(chat.CreateModeless());
    desktop.RunPending();
    EXPECT_TRUE(chat.IsVisible());
    chat.ShowMessage("Ничья!");
    EXPECT_EQ(frame->shown, std::vector<std::string>{"Ничья!"});
    chat.EndDialog(2);  // a modeless dialog only hides
    EXPECT_TRUE(chat.IsLive());
    EXPECT_FALSE(chat.IsVisible());
}

}  // namespace
}  // namespace skintest
