// The single-line edit: keys, selection, clipboard, modes, mouse, caret.
#include "wnd_fixture.h"

#include "platform/wnd/edit_widget.h"

namespace plat::test {
namespace {

// Drives a single-line edit with injected keys, characters and mouse events, then reads back its
// text, selection, caret and pixels. SetUp places a focused edit in a top-level window, and some
// tests add a second one below it. Input from Type, Press and Click only queues up; Run delivers
// it, so expectations about typed or clicked input come after Run. Calls made on the widget
// itself, such as SetText and SetSelection, need no Run before the next step.
class Edit : public WndTest {
public:
    LogWindow* top = nullptr;
    EditWidget* edit = nullptr;
    void SetUp() override {
        top = &Top("top");
        edit = MakeEdit({10, 10, 210, 33});
        edit->SetFocus();
        Settle();
    }
    // The rectangle is in the parent's coordinates. The pointer comes from MakeChild and is not
    // deleted here.
    EditWidget* MakeEdit(Rect r) {
        auto* e = top->MakeChild<EditWidget>();
        e->Create(*top, r);
        return e;
    }
    void Type(const std::string& utf8) {
        // NextCodePoint moves pos past one whole code point, which is why the loop has no step of
        // its own. "Жж" is four bytes but queues two characters, so its case expects caret 2.
        for (std::size_t pos = 0; pos < utf8.size();)
            desktop.InjectInput(InputEvent::Character(NextCodePoint(utf8, pos)));
    }
    void Run() { desktop.RunPending(); }
    // The desktop x of the boundary before character i.
    int XAt(int i) const { return 10 + edit->XOfIndex(i); }
};

// Anchor is the fixed end of the selection and caret the moving one; equal values mean no
// selection. Both count characters, not bytes.
TEST_F(Edit, EditingKeys) {
    struct Case {
        const char* name;
        std::string text;
        int anchor, caret;
        std::function<void(Edit&)> input;
        std::string expect;
        int expectAnchor, expectCaret;
    } cases[] = {
        {"type at end", "abc", 3, 3, [](Edit& t) { t.Type("d"); }, "abcd", 4, 4},
        {"type over selection", "abc", 0, 3, [](Edit& t) { t.Type("x"); }, "x", 1, 1},
        {"Cyrillic", "", 0, 0, [](Edit& t) { t.Type("Жж"); }, "Жж", 2, 2},
        {"backspace", "abc", 3, 3, [](Edit& t) { t.Press(key::Backspace); }, "ab", 2, 2},
        {"backspace at start", "abc", 0, 0, [](Edit& t) { t.Press(key::Backspace); }, "abc", 0, 0},
        {"delete", "abc", 1, 1, [](Edit& t) { t.Press(key::Delete); }, "ac", 1, 1},
        {"delete at end", "abc", 3, 3, [](Edit& t) { t.Press(key::Delete); }, "abc", 3, 3},
        {"shift+left twice, type", "abc", 3, 3,
         [](Edit& t) {
             // The anchor stays at 3 while the caret goes to 1, so the typed Z replaces "bc" and
             // leaves "aZ" with the caret at 2.
             t.Press(key::Left, kModShift);
             t.Press(key::Left, kModShift);
             t.Type("Z");
         },
         "aZ", 2, 2},
        {"left collapses to the start", "abcd", 1, 3, [](Edit& t) { t.Press(key::Left); }, "abcd", 1, 1},
        {"right collapses to the end", "abcd", 1, 3, [](Edit& t) { t.Press(key::Right); }, "abcd", 3, 3},
        {"home, shift+end", "abc", 2, 2,
         [](Edit& t) {
             // Home without Shift moves both ends to 0; Shift+End then moves only the caret,
             // giving 0 to 3.
             t.Press(key::Home);
             t.Press(key::End, kModShift);
         },
         "abc", 0, 3},
        {"ctrl+a", "abc", 1, 1, [](Edit& t) { t.Press('A', kModCtrl); }, "abc", 0, 3},
        {"undo", "ab", 2, 2,
         [](Edit& t) {
             t.Type("c");
             t.Press('Z', kModCtrl);
         },
         "ab", 2, 2},
        {"enter types nothing", "ab", 2, 2, [](Edit& t) { t.Press(key::Return); }, "ab", 2, 2},
    };
    for (const Case& c : cases) {
        // The same edit serves every case, so text and selection are both set afresh. The undo
        // case must come back to this text, not to the text of the case before.
        edit->SetText(c.text);
        edit->SetSelection(c.anchor, c.caret);
        c.input(*this);
        Run();
        EXPECT_EQ(edit->Text(), c.expect) << c.name;
        // SelectionStart is the smaller end whichever way the selection was made, hence the min.
        EXPECT_EQ(edit->SelectionStart(), std::min(c.expectAnchor, c.expectCaret)) << c.name;
        EXPECT_EQ(edit->Caret(), c.expectCaret) << c.name;
    }
}

TEST_F(Edit, ClipboardCutCopyPaste) {
    edit->SetText("abc");
    edit->SetSelection(1, 3);
    Press('C', kModCtrl);
    Run();
    EXPECT_EQ(desktop.ClipboardText(), "bc");
    // The copy left the selection in place, so the cut removes the same "bc".
    Press('X', kModCtrl);
    Run();
    EXPECT_EQ(edit->Text(), "a");
    // A paste into a single line stops at the line break: only "XY" goes in after "a", which puts
    // the caret at 1 + 2 = 3.
    desktop.SetClipboardText("XY\nnext line");
    Press('V', kModCtrl);
    Run();
    EXPECT_EQ(edit->Text(), "aXY");
    EXPECT_EQ(edit->Caret(), 3);

    // A masked edit never gives its text away.
    edit->SetPasswordChar('*');
    edit->SelectAll();
    // A known text goes on the clipboard first, so that a copy or cut from the masked edit would
    // show as a change.
    desktop.SetClipboardText("keep");
    Press('C', kModCtrl);
    Press('X', kModCtrl);
    Run();
    EXPECT_EQ(desktop.ClipboardText(), "keep");
}

TEST_F(Edit, ReadOnlyRefusesChangesButSelectsAndCopies) {
    edit->SetText("fixed");
    edit->SetReadOnly(true);
    edit->SetSelection(5, 5);
    Type("x");
    Press(key::Backspace);
    Press(key::Delete);
    Press('X', kModCtrl);
    Press('V', kModCtrl);
    // Moving the caret is still allowed: from 5 to 4 it selects the final "d", which the copy
    // below then puts on the clipboard.
    Press(key::Left, kModShift);
    Press('C', kModCtrl);
    Run();
    EXPECT_EQ(edit->Text(), "fixed");
    EXPECT_EQ(desktop.ClipboardText(), "d");
    // Five changes were refused above; the test asks for at least three beeps and does not fix
    // which ones make them.
    EXPECT_GE(backend.Beeps(), 3);
}

TEST_F(Edit, RefusesWhatWouldNotFitAndBeeps) {
    // This edit is 50 pixels wide, too narrow for twelve W's in any font the test accepts.
    EditWidget* narrow = MakeEdit({10, 50, 60, 70});
    narrow->SetFocus();
    Type("WWWWWWWWWWWW");
    Run();
    const int shown = narrow->Length();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 12);
    EXPECT_LE(narrow->XOfIndex(shown), 50);
    // One beep for each refused character: if 4 of the 12 fitted, 8 beeps are due.
    EXPECT_EQ(backend.Beeps(), 12 - shown);
    // Deleting makes room again.
    Press(key::Backspace);
    Type("W");
    Run();
    EXPECT_EQ(narrow->Length(), shown);
}

TEST_F(Edit, MousePlacesTheCaretDragsASelectionAndDoubleClickSelectsAWord) {
    edit->SetText("ab cd");
    Click({XAt(2), 15});
    Run();
    EXPECT_EQ(edit->Caret(), 2);
    EXPECT_FALSE(edit->HasSelection());

    // Time passes so that this press does not pair with the click before it into a double click.
    clock.Advance(1000);
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseDown, {XAt(1), 15}));
    desktop.InjectInput(
        InputEvent::Mouse(EventType::MouseMove, {XAt(4), 40}));  // below the edit: still captured
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseUp, {XAt(4), 40}));
    Run();
    EXPECT_EQ(edit->SelectionStart(), 1);
    EXPECT_EQ(edit->SelectionEnd(), 4);

    clock.Advance(1000);
    // One pixel right of boundary 3 lies on the "c". The clock stands still between the two
    // clicks, so they count as a double click.
    Click({XAt(3) + 1, 15});
    Click({XAt(3) + 1, 15});
    Run();
    EXPECT_EQ(edit->SelectedText(), "cd");
}

TEST_F(Edit, FocusByTabSelectsAllAndTheCaretBlinksOnlyWithFocus) {
    EditWidget* second = MakeEdit({10, 50, 210, 73});
    second->SetText("second");
    Run();
    second->FocusByDialog();
    EXPECT_EQ(second->SelectedText(), "second");
    EXPECT_TRUE(second->CaretShown());
    // The blink runs on the test clock: each interval advanced, followed by a Run, flips the caret
    // once.
    clock.Advance(EditWidget::kBlinkMs);
    Run();
    EXPECT_FALSE(second->CaretShown());
    clock.Advance(EditWidget::kBlinkMs);
    Run();
    EXPECT_TRUE(second->CaretShown());
    edit->SetFocus();
    // No Run comes before this check: losing the focus must hide the caret at once.
    EXPECT_FALSE(second->CaretShown());
}

TEST_F(Edit, PasswordModeShowsTheMaskInPlaceOfTheText) {
    EditWidget* stars = MakeEdit({10, 50, 210, 73});
    // The reference picture is an unmasked edit of the same size that really contains three stars.
    stars->SetText("***");
    edit->SetText("abc");
    edit->SetPasswordChar('*');
    top->SetFocus();  // no caret in either
    Run();
    const Surface& s = top->TopSurface();
    int differences = 0, inked = 0;
    // Both edits are 200 by 23 pixels and differ only in their top, 10 and 50, so the same offsets
    // compare matching pixels.
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 200; ++x) {
            differences += s.At(10 + x, 10 + y) != s.At(10 + x, 50 + y);
            // Counting pixels that are not white makes sure that two blank edits cannot pass as
            // equal.
            inked += s.At(10 + x, 10 + y) != Rgb(255, 255, 255);
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(inked, 0);
    EXPECT_EQ(edit->Text(), "abc");
}

}  // namespace
}  // namespace plat::test
