// The option commands through the real main window: the buttons open the shipped dialogs, and
// what the user chooses there reaches the options, the settings and the game clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/frame/clock.h"
#include "app/frame/display_board_view.h"
#include "app/frame/game_document.h"
#include "app/frame/main_frame.h"
#include "app/game/clock_model.h"
#include "app/game/game_globals.h"
#include "app/game/options.h"
#include "platform/res/program_module.h"
#include "skinui/registry_key.h"
#include "tests/app/options_dialogs/dialog_driver.h"

namespace optdlg {
namespace {

namespace fs = std::filesystem;

// Drives the option commands of a real main frame and then reads what reached g_pOptions,
// g_pClock, the document and the settings key. A test queues its user steps on the backend first
// and calls Press afterwards, because Press runs the dialog and expects the queue to be empty when
// it returns. SetUp builds the frame last, from the document, the boards and the key, and TearDown
// lets them go in the opposite order. The settings live in a folder of the test's own, so nothing
// stored carries over between tests.
class FrameOptions : public DialogDriver {
protected:
    // The process id keeps test processes that run side by side out of one another's settings.
    fs::path folder = fs::path(testing::TempDir()) / ("frame_options_" + std::to_string(::getpid()));
    CRegistryKey key;
    std::unique_ptr<GameGlobals> globals;
    std::unique_ptr<GameDocument> document;
    std::unique_ptr<DisplayFactory> boards;
    std::unique_ptr<CMainFrame> frame;

    void SetUp() override {
        DialogDriver::SetUp();
        fs::remove_all(folder);
        ASSERT_EQ(key.OpenFolder((folder / "settings").string()), 0) << key.LastError();
        globals = std::make_unique<GameGlobals>(nullptr);
        document = std::make_unique<GameDocument>(desktop, nullptr, nullptr, GameDocument::Books{}, 1);
        boards = std::make_unique<DisplayFactory>(nullptr, plat::SkinFolder());
        FrameServices services;
        services.baseFolder = folder.string();
        // The frame gets a plain pointer to the fixture's key, so TearDown closes the key only
        // after the frame is gone.
        services.settings = &key;
        frame = std::make_unique<CMainFrame>(*document, *boards, std::move(services));
        ASSERT_TRUE(frame->Create(desktop));
        // No search on the user's time, so nothing runs under the dialogs.
        OptionFlags flags = g_pOptions->GetPreferences();
        flags.thinkWhenIdle = 0;
        g_pOptions->SetPreferences(flags);
        desktop.RunPending();
    }
    void TearDown() override {
        // An assertion that fails in SetUp still leads here, so the frame may be null or never
        // created.
        if (frame && frame->IsLive()) frame->Destroy();
        frame.reset();
        boards.reset();
        document.reset();
        globals.reset();
        key.Close();
        fs::remove_all(folder);
        DialogDriver::TearDown();
    }
    // Presses a main-window button; the scripted steps run inside the dialog it opens.
    void Press(int id) {
        CSkinButton* button = frame->FindButton(id);
        // A failed assertion leaves only Press, not the test that called it, so the checks after
        // the call still run.
        ASSERT_NE(button, nullptr) << id;
        Click(*button);
        desktop.RunPending();
        // A leftover step would run inside the next dialog and upset it, so it is reported here,
        // next to its cause.
        EXPECT_EQ(backend.ScriptLeft(), 0u) << "the dialog of " << id << " did not take every step";
    }
};

// The third radio is the page for a whole game, where PLY holds minutes. The limit carries them in
// Value2, while the clock counts seconds: 5 minutes become 5 * 60 = 300 for both colours.
TEST_F(FrameOptions, AGameInFiveMinutesReachesTheOptionsTheTimeControlsAndTheClocks) {
    backend.Script([&] {
        Shot("frame_search");
        ClickButton("RADIO_BUTT_3");
    });
    // Typing needs a step of its own, because the radio click before it switches the page and with
    // it the edit.
    backend.Script([&] { TypeInto("PLY", "5"); });
    backend.Script([&] { ClickButton("SOK"); });
    Press(2042);  // SEARCH
    const SearchLimit primary = g_pOptions->GetSearchLimit(0);
    EXPECT_EQ(primary.GetType(), LIMIT_GAME);
    EXPECT_EQ(primary.Value2(), 5);
    EXPECT_EQ(g_pOptions->GetSearchLimit(1).GetType(), LIMIT_NONE);
    for (int colour : {0, 1}) {
        EXPECT_EQ(document->GetChess().GetTimeControl(colour).Limit(), primary) << colour;
        EXPECT_EQ(g_pClock->GetLimit(colour), 300) << colour;
        EXPECT_EQ(g_pClock->GetRemaining(colour), 300) << colour;
    }
    // White's clock counts the five minutes down.
    g_pClock->SwitchTo(1);
    Advance(3000);
    // Three thousand milliseconds take three seconds off: 300 - 3 = 297.
    EXPECT_EQ(g_pClock->GetRemaining(1), 297);
    EXPECT_EQ(g_pClock->WhiteText(), FormatClockTime(297));

    // The grandmaster preset followed by cancel keeps the game in five minutes.
    backend.Script([&] { ClickButton("PRESETS"); });
    backend.Script([&] { ClickButton("GM"); });
    // The preset has already changed the dialog's text form here; cancel keeps that form from
    // reaching the options.
    backend.Script([&] { ClickButton("SCANCEL"); });
    Press(2042);
    EXPECT_EQ(g_pOptions->GetSearchLimit(0), primary);
    // And followed by OK it gives a game in 100 minutes.
    backend.Script([&] { ClickButton("PRESETS"); });
    backend.Script([&] { ClickButton("GM"); });
    backend.Script([&] { ClickButton("SOK"); });
    Press(2042);
    EXPECT_EQ(g_pOptions->GetSearchLimit(0).GetType(), LIMIT_GAME);
    EXPECT_EQ(g_pOptions->GetSearchLimit(0).Value2(), 100);
    // 100 minutes * 60 = 6000 seconds.
    EXPECT_EQ(g_pClock->GetLimit(1), 6000);
}

// The dialog clears canResign while it runs and only OK writes it back from its box, so a
// cancelled run leaves it at 0. The book box obeys the usual rule: its click is dropped on cancel
// and counts on OK.
TEST_F(FrameOptions, PreferencesCancelStillTakesAwayTheResignPermission) {
    OptionFlags flags = g_pOptions->GetPreferences();
    flags.canResign = 1;
    flags.useBook = 1;
    g_pOptions->SetPreferences(flags);
    backend.Script([&] { ClickButton("CHECK_BOX_3"); });
    backend.Script([&] { ClickButton("PREF_CANCEL"); });
    Press(2051);  // PREFERENCES
    EXPECT_EQ(g_pOptions->GetPreferences().canResign, 0);
    EXPECT_TRUE(g_pOptions->GetUseBook());

    backend.Script([&] { ClickButton("CHECK_BOX_3"); });
    backend.Script([&] { ClickButton("PREF_OK"); });
    Press(2051);
    // The book was still on after the cancelled run, so the box opened ticked and one click turned
    // it off.
    EXPECT_FALSE(g_pOptions->GetUseBook());
}

TEST_F(FrameOptions, SoundOkSetsTheOptionsAndCancelChangesNothing) {
    backend.Script([&] { ClickButton("CHECK_MUSIC"); });
    backend.Script([&] { ClickButton("CHECK_PIECE"); });
    backend.Script([&] { TypeInto("FOLDER", "elsewhere"); });
    backend.Script([&] { ClickButton("PREF_CANCEL"); });
    Press(CMainFrame::ID_SOUND_FX);
    EXPECT_TRUE(g_pOptions->GetMp3Music());
    EXPECT_TRUE(g_pOptions->GetBeepAfterMove());
    // The dialog object itself keeps an edited folder even on cancel; it is the frame that must
    // not pass it on to the options.
    EXPECT_EQ(g_pOptions->GetMusicFolder(), COptions::kDefaultMusicFolder);

    backend.Script([&] { ClickButton("CHECK_MUSIC"); });
    backend.Script([&] { ClickButton("CHECK_SPEECH"); });
    backend.Script([&] { TypeInto("FOLDER", "tunes/"); });
    backend.Script([&] { ClickButton("PREF_OK"); });
    Press(CMainFrame::ID_SOUND_FX);
    EXPECT_FALSE(g_pOptions->GetMp3Music());
    EXPECT_TRUE(g_pOptions->GetSpeech());
    // The piece box was not clicked in this run, so the untouched setting must come through OK
    // unchanged.
    EXPECT_TRUE(g_pOptions->GetBeepAfterMove());
    EXPECT_EQ(g_pOptions->GetMusicFolder(), "tunes/");
}

TEST_F(FrameOptions, VisualEffectsTakeTheComputersMoveBoxOnlyOnOk) {
    // A choice made in the preferences survives a cancelled visual-effects dialog.
    OptionFlags flags = g_pOptions->GetPreferences();
    flags.showCompMove = 0;
    g_pOptions->SetPreferences(flags);
    backend.Script([&] {
        Shot("frame_visualfx");
        ClickButton("PREF_CANCEL");
    });
    Press(CMainFrame::ID_VISUAL_FX);
    EXPECT_FALSE(g_pOptions->GetShowCompMove());
    // The default of -1 tells a value that was never stored from a stored 0.
    EXPECT_EQ(key.GetInt("visualfx/compmove", -1), -1);

    // OK stores the boxes and the option follows the stored value; the buttons stop fading.
    backend.Script([&] { ClickButton("CHECK_BOX_5"); });
    // Nothing is stored yet, so the boxes open ticked, the computer's move among them although its
    // option is off. The click on the fifth box clears butfade, and OK then stores compmove as 1
    // and butfade as 0.
    backend.Script([&] { ClickButton("PREF_OK"); });
    Press(CMainFrame::ID_VISUAL_FX);
    EXPECT_TRUE(g_pOptions->GetShowCompMove());
    EXPECT_EQ(key.GetInt("visualfx/compmove", -1), 1);
    EXPECT_EQ(key.GetInt("visualfx/butfade", -1), 0);
    EXPECT_FALSE(frame->FindButton(CMainFrame::ID_EXIT)->GlowMode());
}

}  // namespace
}  // namespace optdlg
