// The slot dialog on its real scripts: what it shows of the slots, and what choosing one does.
#include "app/dialogs/slot_dlg.h"

#include <cstdlib>
#include <cstring>

#include "slots_fixture.h"
#include "tests/support/headless_desktop.h"

namespace slots_test {
namespace {

// Runs the slot dialog modally on a headless desktop, over a Chess document whose settings live in
// a temporary folder. A test stores slot texts, queues closures with backend.Script and then calls
// DoModal, whose loop works through them. They must therefore be queued beforehand, and the last
// one has to close the dialog. The closures read edits, type and click through injected input.
// Afterwards the tests check the returned id, the stored slot text and the messages collected by
// the frame, which serves here as announcer alone.
class SlotDlgTest : public HeadlessDesktopTest<800, 600> {
protected:
    void SetUp() override {
        HeadlessDesktopTest::SetUp();
        // The process id keeps parallel runs apart, and clearing the folder first gives each test
        // empty slots.
        folder = std::filesystem::path(::testing::TempDir()) / ("korv-slotdlg-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        settings.OpenFolder(folder.string());
        ChessEnvironment environment;
        environment.settings = &settings;
        globals = std::make_unique<GameGlobals>(&settings);
        chess = std::make_unique<Chess>(environment);
        chess->SetAnnouncer(&frame);
        chess->SetDateSource([] { return CalendarDate{2026, 12, 26}; });
    }
    void TearDown() override {
        // Both objects were built on the address of settings, so they go before the key closes;
        // the folder goes last.
        chess.reset();
        globals.reset();
        settings.Close();
        std::filesystem::remove_all(folder);
    }
    void Store(const char* name, const std::string& text) {
        settings.WriteBinary(name, text.data(), int(text.size()));
    }
    std::string Stored(const char* name) {
        // The name is taken apart by its first letter and last digit: board1 reads slot 1 of
        // board. This works for one-digit slots only.
        return chess->ReadSlot(name[0] == 'b' ? "board" : "game", name[std::strlen(name) - 1] - '0');
    }
    CSkinEdit* Edit(CSlotDlg& d, int id) {
        for (const auto& e : d.Edits())
            if (e->Id() == id) return e.get();
        return nullptr;
    }
    void Click(plat::Window& w) {
        const plat::Point p = w.ToDesktop({w.ClientRect().Width() / 2, w.ClientRect().Height() / 2});
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p, plat::MouseButton::Left));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p, plat::MouseButton::Left));
    }
    // Types Enter in the slot's edit.
    void EnterIn(CSlotDlg& d, int id) {
        // Enter goes to the focused window, so the edit needs the focus before the key is pressed.
        Edit(d, id)->SetFocus();
        Press(plat::key::Return);
    }

    std::filesystem::path folder;
    CRegistryKey settings;
    ScriptedFrame frame;
    std::unique_ptr<GameGlobals> globals;
    std::unique_ptr<Chess> chess;
    plat::Point origin{0, 0};
};

TEST_F(SlotDlgTest, ShowsFirstWordsAndLoadsTheSlotChosenByEnter) {
    Store("board0", std::string("Two words\n") + kStartFen + "\n");
    Store("board2", std::string("Opening\n") + kStartFen + "\n");
    // A slot of the other kind, which must not turn up among the board slots.
    Store("game1", "Not a position slot\n");
    CSlotDlg dialog("loadboard", chess.get(), &origin, top);
    std::vector<std::string> shown;
    backend.Script([&] {
        // Ids 2001 to 2006 stand for slots 0 to 5, so Enter in 2003 picks board2.
        for (int id = 2001; id <= 2006; ++id) shown.push_back(Edit(dialog, id)->Text());
        EnterIn(dialog, 2003);
    });
    EXPECT_EQ(dialog.DoModal(), 2003);
    EXPECT_EQ(shown, (std::vector<std::string>{"Two", "", "Opening", "", "", ""}));
    EXPECT_EQ(dialog.GetCaption(), "Opening");
    EXPECT_EQ(dialog.GetPrefix(), "board");
}

TEST_F(SlotDlgTest, ButtonsEndTheDialog) {
    for (const auto& [name, result] : {std::pair{"GAME_POSITION", 2008}, std::pair{"SAVE_CANCEL1", 2}}) {
        CSlotDlg dialog("load", chess.get(), &origin, top);
        // A structured binding cannot be captured by [&] in C++17, hence the copy of name.
        backend.Script([&, name = name] { Click(*dialog.FindButton(name, 0)); });
        EXPECT_EQ(dialog.DoModal(), result) << name;
        EXPECT_EQ(dialog.GetPrefix(), "game");
    }
}

TEST_F(SlotDlgTest, SaveModeStoresTheSlotShowsSavedAndStaysOpen) {
    CSlotDlg dialog("saveboard", chess.get(), &origin, top);
    std::vector<int> waits;
    bool shownWhileWaiting = false, hiddenAtStart = false, hiddenAfter = false, openAfter = false;
    // The callback stands in for the real pause, so the message can be sampled in the middle of a
    // save.
    dialog.SetWait([&](int seconds) {
        waits.push_back(seconds);
        shownWhileWaiting = dialog.SaveMessage() && dialog.SaveMessage()->IsVisible();
    });
    backend.Script([&] {
        hiddenAtStart = dialog.SaveMessage() && !dialog.SaveMessage()->IsVisible();
        Edit(dialog, 2002)->SetText("Endgame study");
        EnterIn(dialog, 2002);
    });
    // Runs after the save, which left the dialog open; cancelling then gives the result 2.
    backend.Script([&] {
        hiddenAfter = !dialog.SaveMessage()->IsVisible();
        openAfter = dialog.IsLive();
        if (const char* shot = std::getenv("SLOT_SHOT")) desktop.SaveScreenshot(shot);
        Click(*dialog.FindButton("SAVE_CANCEL1", 0));
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_TRUE(hiddenAtStart);
    EXPECT_EQ(waits, std::vector<int>{1});
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_TRUE(hiddenAfter);
    EXPECT_TRUE(openAfter);
    // Edit 2002 is slot 1. The whole caption is stored, although the edits show just its first
    // word on loading.
    EXPECT_EQ(Stored("board1"), std::string("Endgame study\n") + kStartFen + "\n");
}

TEST_F(SlotDlgTest, SlotThatCannotBeStoredIsNotShownAsSaved) {
    CSlotDlg dialog("save", chess.get(), &origin, top);
    int waits = 0;
    dialog.SetWait([&](int) { ++waits; });
    backend.Script([&] {
        // A caption as long as the slot buffer leaves no room for the game text after it.
        Edit(dialog, 2006)->SetText(std::string(kSlotBufferSize, 'x'));
        EnterIn(dialog, 2006);
    });
    backend.Script([&] { Press(plat::key::Escape); });
    dialog.DoModal();
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(frame.messages, std::vector<std::string>{"Error saving file!"});
    EXPECT_EQ(Stored("game5"), "");
}

}  // namespace
}  // namespace slots_test
