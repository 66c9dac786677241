// Nested modal loops and the dialog manager.
#include "wnd_fixture.h"

namespace plat::test {
namespace {

using LogDialog = Logging<Dialog>;

// DoModal blocks until its loop ends, so the tests queue scripts with backend.Script first and the
// running loop carries them out in order. A script queued from inside another one can thus act in
// a nested loop. The main window made here stays behind the dialogs.
class Modal : public WndTest {
protected:
    LogWindow* main = nullptr;
    void SetUp() override {
        main = &Top("main");
        desktop.SetMainWindow(main);
        Settle();
    }
};

TEST_F(Modal, DialogManagerKeys) {
    struct Case {
        int key;
        unsigned mods;
        int result;
    } cases[] = {
        {key::Return, 0, kIdOk},
        {key::Escape, 0, kIdCancel},
        {key::Cancel, kModCtrl, kIdCancel},  // Ctrl+Break
    };
    for (const Case& c : cases) {
        LogDialog dialog(log, "dlg");
        backend.Script([&] { Press(c.key, c.mods); });
        EXPECT_EQ(dialog.DoModal(desktop, {10, 10, 110, 110}), c.result) << c.key;
        // DoModal destroys the window on its way out, although the dialog object itself lives
        // until the end of the round.
        EXPECT_FALSE(dialog.IsLive());
    }
}

// A dialog with two edits and a hidden third: Tab cycles the visible ones.
struct Form : LogDialog {
    using LogDialog::LogDialog;
    // Filled in by OnInitDialog, so they may be read only once the dialog has started; the scripts
    // below run after that.
    LogWindow* edits[3] = {};
    bool OnInitDialog() override {
        for (int i = 0; i < 3; ++i) {
            edits[i] = MakeChild<LogWindow>(m_log, "edit" + std::to_string(i));
            // The last argument is the visibility: edit 1 is created hidden, between the two
            // visible ones.
            edits[i]->Create(*this, Rect::FromSize(0, i * 20, 50, 20), 10 + i, {}, i != 1);
            edits[i]->SetTabStop(true);
        }
        Child(*this, {0, 80, 50, 90});  // not a tab stop
        return true;
    }
    void Child(Window& parent, Rect r) { parent.MakeChild<Window>()->Create(parent, r); }
};

TEST_F(Modal, TabMovesBetweenVisibleTabStopsAndTheFirstIsFocusedAtStart) {
    Form form(log, "form");
    backend.Script([&] {
        EXPECT_EQ(desktop.Focus(), form.edits[0]);
        // Tab goes from edit 0 to 2, past the hidden one, then wraps to 0 past the child that is
        // no tab stop. Shift+Tab wraps backwards to 2.
        Press(key::Tab);
        Press(key::Tab);
        Press(key::Tab, kModShift);
    });
    // A second script, so that the keys queued by the first are handled before the focus is
    // checked.
    backend.Script([&] {
        EXPECT_EQ(desktop.Focus(), form.edits[2]);
        form.EndDialog(7);
    });
    EXPECT_EQ(form.DoModal(desktop, {0, 0, 100, 100}), 7);
    Log focus;
    for (const std::string& s : log) {
        if (s.find("tabfocus") != std::string::npos) focus.push_back(s);
    }
    // The first entry is the focus given at the start; the other three answer the three key
    // presses.
    EXPECT_EQ(focus, (Log{"edit0:tabfocus", "edit2:tabfocus", "edit0:tabfocus", "edit2:tabfocus"}));
}

// An edit that takes Enter first, as the skinned edit does.
struct EnterEdit : LogWindow {
    using LogWindow::LogWindow;
    // Returning true eats the key: plain Enter goes no further. Alt+Enter is noted but passed on,
    // and later arrives as an ordinary key.
    bool PreTranslate(const InputEvent& e) override {
        if (e.type != EventType::KeyDown || e.key != key::Return) return false;
        const bool alt = (e.mods & kModAlt) != 0;
        Note(alt ? "alt enter" : "enter");
        return !alt;
    }
};

TEST_F(Modal, AFocusedWindowSeesKeysBeforeTheDialogManager) {
    LogDialog dialog(log, "dlg");
    // Created hidden ahead of DoModal, so that the child can be added before the loop starts.
    dialog.Create(desktop, {0, 0, 100, 100}, 0, {}, false);
    auto* edit = dialog.MakeChild<EnterEdit>(log, "edit");
    edit->Create(dialog, {0, 0, 50, 20});
    edit->SetTabStop(true);
    backend.Script([&] {
        Press(key::Return);
        Press(key::Return, kModAlt);  // the dialog manager leaves Alt+Enter to the focused window
        Press(key::Escape);
    });
    EXPECT_EQ(dialog.DoModal(desktop, {}), kIdCancel);
    EXPECT_EQ(Only("enter"), (Log{"edit:enter", "edit:alt enter"}));
    // Only Alt+Enter gets through as key 13; the plain Enter ended in PreTranslate.
    EXPECT_EQ(Only("edit:key"), (Log{"edit:key 13"}));
    // Command 2 comes from Escape. An Enter that reached the dialog manager would have added
    // command 1.
    EXPECT_EQ(Only("dlg:command"), (Log{"dlg:command 2"}));
}

TEST_F(Modal, NestedLoopsReturnTheirOwnResultsAndOnlyTheTopmostTakesInput) {
    LogDialog outer(log, "outer");
    LogDialog inner(log, "inner");
    int innerResult = 0;
    main->SetTimer(1, 1000);
    outer.Create(desktop, {0, 0, 200, 200}, 0, {}, false);
    // The outer dialog does not handle command 100, so it goes on to the fallback set below. That
    // opens the inner dialog from within the outer loop's command handling.
    backend.Script([&] { outer.PostCommand(100); });
    struct Opener : CommandTarget {
        std::function<void()> open;
        bool OnCommand(const Command& c) override {
            if (c.id != 100) return false;
            open();
            return true;
        }
    } opener;
    opener.open = [&] {
        // These two scripts are for the inner loop. They are separate so that the click and the
        // timer are dealt with before Escape closes the dialog.
        backend.Script([&] {
            Click({150, 150});  // on the outer dialog: ignored
            clock.Advance(1000);
        });
        backend.Script([&] { Press(key::Escape); });
        innerResult = inner.DoModal(desktop, {50, 50, 100, 100});
        log.push_back("inner returned");
        // Queued only after the inner dialog has returned, so this Enter can reach only the outer
        // one.
        backend.Script([&] { Press(key::Return); });
    };
    outer.SetCommandFallback(&opener);
    EXPECT_EQ(outer.DoModal(desktop, {}), kIdOk);
    EXPECT_EQ(innerResult, kIdCancel);
    // The main window's timer kept ticking inside the inner loop; the click reached no one.
    const auto tick = std::find(log.begin(), log.end(), "main:timer 1");
    const auto back = std::find(log.begin(), log.end(), "inner returned");
    // The tick must come before the return, which shows that it was delivered while the inner loop
    // was running.
    EXPECT_LT(tick, back);
    for (const std::string& s : log) EXPECT_EQ(s.find("down"), std::string::npos) << s;
    EXPECT_LT(back, std::find(log.begin(), log.end(), "outer:command 1"));
}

TEST_F(Modal, EndingAnOuterLoopWaitsForTheInnerOne) {
    LogDialog outer(log, "outer");
    LogDialog inner(log, "inner");
    int innerResult = 0;
    outer.Create(desktop, {0, 0, 200, 200}, 0, {}, false);
    backend.Script([&] {
        // The outer loop runs the outer script, which queues this one for the inner loop and then
        // blocks in inner.DoModal.
        backend.Script([&] {
            // The result 5 is kept for later: the outer DoModal cannot return while the inner call
            // still sits above it on the stack.
            outer.EndDialog(5);  // from inside the inner loop
            inner.EndDialog(6);
        });
        innerResult = inner.DoModal(desktop, {50, 50, 100, 100});
        log.push_back("inner done");
    });
    EXPECT_EQ(outer.DoModal(desktop, {}), 5);
    EXPECT_EQ(innerResult, 6);
    EXPECT_NE(std::find(log.begin(), log.end(), "inner done"), log.end());
}

TEST_F(Modal, LoopsEndWithoutResultWhenTheWindowGoesOrTheProgramQuits) {
    LogDialog dialog(log, "dlg");
    // Destroying the window ends the loop without a button or EndDialog, so DoModal gives -1.
    backend.Script([&] { dialog.Destroy(); });
    EXPECT_EQ(dialog.DoModal(desktop, {0, 0, 50, 50}), -1);

    LogDialog outer(log, "outer");
    LogDialog inner(log, "inner");
    int innerResult = 0;
    backend.Script([&] {
        // One quit request, made in the inner loop, ends both loops with -1; its 3 is kept as the
        // exit code.
        backend.Script([&] { desktop.RequestQuit(3); });
        innerResult = inner.DoModal(desktop, {0, 0, 10, 10});
    });
    EXPECT_EQ(outer.DoModal(desktop, {0, 0, 50, 50}), -1);
    EXPECT_EQ(innerResult, -1);
    EXPECT_EQ(desktop.ExitCode(), 3);
}

TEST_F(Modal, ModalStartTakesCaptureAndFocusReturnsAfterwards) {
    LogWindow& view = Child(*main, "view", {0, 0, 50, 50});
    view.SetFocus();
    view.SetCapture();
    // Drops the entries from setting up the view, leaving only what the modal dialog causes.
    log.clear();
    LogDialog dialog(log, "dlg");
    backend.Script([&] { Press(key::Escape); });
    dialog.DoModal(desktop, {0, 0, 50, 50});
    EXPECT_NE(std::find(log.begin(), log.end(), "view:capturelost"), log.end());
    EXPECT_EQ(desktop.Focus(), &view);
}

TEST_F(Modal, ModelessEndDialogHides) {
    LogDialog dialog(log, "chat");
    ASSERT_TRUE(dialog.CreateModeless(desktop, {0, 0, 50, 50}));
    EXPECT_TRUE(dialog.IsVisible());
    // No modal loop runs here, so the key waits until RunPending delivers it.
    Press(key::Escape);
    desktop.RunPending();
    EXPECT_FALSE(dialog.IsVisible());
    // Unlike after DoModal, the window is only hidden: it stays live and its result can still be
    // read.
    EXPECT_TRUE(dialog.IsLive());
    EXPECT_EQ(dialog.Result(), kIdCancel);
}

}  // namespace
}  // namespace plat::test
