// The preferences, sound and visual-effects dialogs on their shipped scripts, driven by clicks
// and keys: what each shows when it opens and what each leaves behind on OK and on cancel.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/board/highlighter.h"
#include "app/dialogs/preferences_dlg.h"
#include "app/dialogs/sound_fx_dlg.h"
#include "app/dialogs/visual_fx_dlg.h"
#include "app/game/options.h"
#include "platform/shell/folder_picker.h"
#include "skinui/registry_key.h"
#include "tests/app/options_dialogs/dialog_driver.h"

namespace optdlg {
namespace {

namespace fs = std::filesystem;

// Runs the option dialogs one at a time and compares what their boxes show on opening with what is
// left after each way of closing them. The loops go through the closers, and Close turns one into
// a button click or a key press as the last queued step. Steps are queued before the dialog runs;
// they copy what they see into locals, and the checks follow once the call has returned. DoModal
// gives 1 for OK and 2 for cancel, with Enter and Escape standing for the two where the dialog
// accepts them.
enum class Closer { OkButton, CancelButton, Enter, Escape };
const char* Name(Closer c) {
    // Indexed by the enum's value, so the order must follow Closer.
    static const char* const kNames[] = {"OK button", "cancel button", "Enter", "Escape"};
    return kNames[int(c)];
}

class OptionDialogs : public DialogDriver {
protected:
    // The two names are used only for the button closers; the keys go to whatever has the focus.
    void Close(Closer closer, const char* ok, const char* cancel) {
        switch (closer) {
            case Closer::OkButton:
                ClickButton(ok);
                break;
            case Closer::CancelButton:
                ClickButton(cancel);
                break;
            case Closer::Enter:
                Key(plat::key::Return);
                break;
            case Closer::Escape:
                Key(plat::key::Escape);
                break;
        }
    }
};

// The dialog takes the resign permission away from the caller's flags while it runs, yet shows the
// value it found. OK writes the box back, and cancel leaves the flag at 0. The other flags change
// only on OK.
TEST_F(OptionDialogs, PreferencesWriteTheBoxesOnOkAndAlwaysClearTheResignPermission) {
    struct Case {
        Closer closer;
        int result;
        bool written;
    } cases[] = {
        {Closer::OkButton, 1, true},
        {Closer::Enter, 1, true},
        {Closer::CancelButton, 2, false},
        {Closer::Escape, 2, false},
    };
    for (const Case& c : cases) {
        OptionFlags flags;
        flags.canResign = 1;
        flags.useBook = 1;
        flags.randomizeMoves = 0;
        flags.beepOnError = 0;  // not in the dialog: never touched
        int shown[5] = {};
        // Starts at a value the flag never has, so a step that did not run cannot pass for a
        // cleared flag.
        int blockDuringRun = -1;
        CPreferencesDlg dialog(&origin, &flags, top);
        backend.Script([&] {
            // The box ids do not follow the order of the boxes (the first is 2007, the second
            // 2003), so they come from the dialog's own table.
            for (int i = 0; i < 5; ++i) shown[i] = Top().GetCheck(CPreferencesDlg::kBoxes[i]);
            blockDuringRun = flags.canResign;
            Shot("preferences");
            ClickButton("CHECK_BOX_3");  // use book off
        });
        backend.Script([&] { ClickButton("CHECK_BOX_5"); });  // randomize on
        backend.Script([&] { Close(c.closer, "PREF_OK", "PREF_CANCEL"); });
        EXPECT_EQ(dialog.DoModal(), c.result) << Name(c.closer);

        // Show move, resign (still the stored value), book, think when idle, randomize.
        EXPECT_EQ(std::vector<int>(shown, shown + 5), (std::vector<int>{1, 1, 1, 1, 0})) << Name(c.closer);
        // The box showed 1 in the same step, so the flag is cleared before the user does anything.
        EXPECT_EQ(blockDuringRun, 0);
        // Starts from the defaults and names just the differences, so the comparison also catches
        // a change to a flag the dialog does not show.
        OptionFlags expected;
        expected.beepOnError = 0;
        expected.canResign = c.written ? 1 : 0;  // the box was left ticked
        expected.useBook = c.written ? 0 : 1;
        expected.randomizeMoves = c.written ? 1 : 0;
        EXPECT_EQ(flags, expected) << Name(c.closer);
    }
}

TEST_F(OptionDialogs, VisualEffectsAreStoredOnlyOnOk) {
    const fs::path folder = fs::path(testing::TempDir()) / ("visualfx_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const Closer closers[] = {Closer::CancelButton, Closer::Escape, Closer::OkButton, Closer::Enter};
    for (Closer closer : closers) {
        // A new key on an emptied folder for each closer, so that what one round stores cannot
        // feed the next.
        CRegistryKey key;
        ASSERT_EQ(key.OpenFolder(folder.string()), 0) << key.LastError();
        key.WriteInt("visualfx/reflect", 0);
        key.WriteInt("visualfx/butfade", 7);  // any stored number but 0 shows ticked
        for (const char* name : {"visualfx/shadow", "visualfx/stretch", "visualfx/compmove"})
            key.WriteInt(name, 1);
        std::vector<int> shown;
        CVisualFxDlg dialog(&origin, top, &key);
        backend.Script([&] {
            for (int id = 2001; id <= 2005; ++id) shown.push_back(Top().GetCheck(id));
            Shot("visualfx");
            ClickButton("CHECK_BOX_1");  // shadows off
        });
        backend.Script([&] { ClickButton("CHECK_BOX_2"); });  // reflections on
        backend.Script([&] { Close(closer, "PREF_OK", "PREF_CANCEL"); });
        const bool ok = closer == Closer::OkButton || closer == Closer::Enter;
        EXPECT_EQ(dialog.DoModal(), ok ? 1 : 2) << Name(closer);
        EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 1, 1})) << Name(closer);
        std::vector<int> stored;
        for (const char* name : CVisualFxDlg::kValues) stored.push_back(key.GetInt(name, -1));
        // In the order of kValues, with shadows and reflections first and butfade last. Cancel
        // leaves the 7 alone, while OK writes the ticked box as 1, so an untouched box can still
        // change its stored number.
        EXPECT_EQ(stored, ok ? (std::vector<int>{0, 1, 1, 1, 1}) : (std::vector<int>{1, 0, 1, 1, 7}))
            << Name(closer);
        // True after cancel too, so it says nothing about which way the dialog ended.
        EXPECT_TRUE(dialog.Saved());
        // Closed before its folder is deleted.
        key.Close();
        fs::remove_all(folder);
    }

    // Nothing stored yet: every box ticked; without a key nothing is written either.
    CVisualFxDlg bare(&origin, top, nullptr);
    std::vector<int> shown;
    backend.Script([&] {
        for (int id = 2001; id <= 2005; ++id) shown.push_back(Top().GetCheck(id));
        ClickButton("PREF_OK");
    });
    EXPECT_EQ(bare.DoModal(), 1);
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 1}));
}

// The dialog object keeps the edited folder on OK and on cancel alike, and it never writes to the
// options it was given. Telling the two endings apart by the result of DoModal is left to the
// caller.
TEST_F(OptionDialogs, SoundKeepsTheEditedFolderOnBothButtonsAndChangesNoOption) {
    // Enter belongs to the focused folder edit here, so only the buttons and Escape end it.
    const Closer closers[] = {Closer::OkButton, Closer::CancelButton, Closer::Escape};
    for (Closer closer : closers) {
        COptions options(nullptr);
        std::vector<int> shown;
        std::string folderShown;
        CSoundFxDlg dialog("MP3\\GUITAR\\", &options, &origin, top);
        backend.Script([&] {
            // Read in the order piece, speech, music, which gives 1, 0, 1 with fresh options.
            for (int id : {CSoundFxDlg::kPieceBox, CSoundFxDlg::kSpeechBox, CSoundFxDlg::kMusicBox})
                shown.push_back(Top().GetCheck(id));
            folderShown = EditText("FOLDER");
            Shot("soundfx");
            ClickButton("CHECK_SPEECH");
        });
        backend.Script([&] { TypeInto("FOLDER", "music/piano"); });
        backend.Script([&] { Close(closer, "PREF_OK", "PREF_CANCEL"); });
        EXPECT_EQ(dialog.DoModal(), closer == Closer::OkButton ? 1 : 2) << Name(closer);
        EXPECT_EQ(shown, (std::vector<int>{1, 0, 1})) << Name(closer);
        EXPECT_EQ(folderShown, "MP3\\GUITAR\\");
        EXPECT_EQ(dialog.Folder(), "music/piano") << Name(closer);
        // The boxes stay readable after the end; the options are the caller's to change.
        EXPECT_EQ(dialog.GetCheck(CSoundFxDlg::kSpeechBox), 1) << Name(closer);
        // Speech was ticked in the dialog, yet the options still hold their own value.
        EXPECT_FALSE(options.GetSpeech());
        EXPECT_EQ(options.GetMusicFolder(), COptions::kDefaultMusicFolder);
    }
}

// Opens the picker twice from the same dialog: Escape must leave the edit alone, and Return takes
// the folder the picker stands on.
TEST_F(OptionDialogs, SoundPathPicksAFolderAndACancelledPickerKeepsTheOldOne) {
    const fs::path root = fs::path(testing::TempDir()) / ("soundfx_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Music" / "Rock");
    COptions options(nullptr);
    // The last argument is the base for a relative folder: "Music/Rock" makes the picker open on
    // root/Music/Rock.
    CSoundFxDlg dialog("Music/Rock", &options, &origin, top, root.string());
    std::string opened, afterCancel, afterChoice;
    backend.Script([&] { ClickButton("PATH"); });
    backend.Script([&] {
        auto* picker = dynamic_cast<plat::FolderPicker*>(desktop.ModalWindow());
        // This leaves only the step, not the test, so the later checks still run and fail as well.
        ASSERT_NE(picker, nullptr);
        opened = picker->Folder();
        Key(plat::key::Escape);
    });
    backend.Script([&] {
        // Read in the step after the picker has closed, when the sound dialog is on top again.
        afterCancel = EditText("FOLDER");
        ClickButton("PATH");
    });
    backend.Script([&] { Key(plat::key::Return); });
    backend.Script([&] {
        afterChoice = EditText("FOLDER");
        ClickButton("PREF_CANCEL");
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(opened, (root / "Music" / "Rock").string());
    EXPECT_EQ(afterCancel, "Music/Rock");
    // The choice comes back as a full path with a slash at the end, not in the relative form the
    // dialog started with.
    EXPECT_EQ(afterChoice, (root / "Music" / "Rock").string() + "/");
    // The dialog was cancelled, and the chosen folder is still there to read.
    EXPECT_EQ(dialog.Folder(), afterChoice);
    fs::remove_all(root);
}

// Only the hint is stored beforehand, so the other boxes show their defaults: status and all moves
// off, fading on.
TEST_F(OptionDialogs, HighlightOptionsShowTheStoredValuesAndOkStoresTheBoxes) {
    const fs::path folder = fs::path(testing::TempDir()) / ("highlight_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    CRegistryKey key;
    ASSERT_EQ(key.OpenFolder(folder.string()), 0) << key.LastError();
    key.WriteInt("highl_hint", 1);
    CHighlighter highlighter(nullptr, &key);
    std::vector<int> shown;
    backend.Script([&] {
        for (int id : {2001, 2002, 2004, 2005}) shown.push_back(Top().GetCheck(id));
        Shot("highlight");
        ClickButton("CHECK_BOX_2");  // all moves on
    });
    backend.Script([&] { ClickButton("CHECK_BOX_4"); });  // fading off
    backend.Script([&] { ClickButton("PREF_OK"); });
    // Returns after the dialog has ended, so the steps had to be queued first.
    highlighter.DoOptionsDialog(top, origin);
    // Status, all moves, hint (id 2004) and fading; 2003 has no box.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1}));
    // OK stores the untouched boxes too: status was missing from the key and is now 0, not the -9
    // asked for as default.
    EXPECT_EQ(key.GetInt("highl_status", -9), 0);
    EXPECT_EQ(key.GetInt("highl_allmoves", -9), 1);
    EXPECT_EQ(key.GetInt("highl_hint", -9), 1);
    EXPECT_EQ(key.GetInt("highl_fade", -9), 0);
    key.Close();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace optdlg
