/*
 * Runs the clip dialog modally on a headless desktop, once over a small clip written for the test
 * and once over a file that is no clip. A resource module built in memory supplies the dialog's
 * script and pictures. A callback queued on the backend looks at the dialog while DoModal is still
 * running, and the values it captures are checked once DoModal has returned, so the callback has
 * to be queued first.
 */
#include "app/dialogs/avi_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "tests/platform/audio/media_writer.h"

namespace {

namespace fs = std::filesystem;

// The clip dialog's script, face and button, borrowed from the exit dialog's pictures.
plat::ResourceModule ClipDialogModule() {
    plat::ResourceModule module;
    // The 2000 here is the command id that the second test sends to end the dialog.
    const std::string script = "face AVIDLG 0 0\r\njbut AVI_OK 2000 40 76\r\n";
    module.Add("txt", "avidlg", {script.begin(), script.end()});
    const plat::ResourceModule& program = plat::ProgramModule();
    for (auto [name, from] :
         {std::pair{"AVIDLG", "EXITDLG"}, {"AVI_OK", "OK_EXIT"}, {"AVI_OK_", "OK_EXIT_"}}) {
        const auto bytes = program.Find("jpeg", from);
        if (bytes) module.Add("jpeg", name, {bytes->begin(), bytes->end()});
    }
    return module;
}

class AviDialogTest : public testing::Test {
protected:
    plat::ManualTimeSource time{1'000'000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    plat::ResourceModule module = ClipDialogModule();
    plat::Window main;
    // The process id in the name keeps test processes running side by side from sharing one clip
    // file.
    fs::path clip = fs::path(testing::TempDir()) / ("clip_" + std::to_string(::getpid()) + ".avi");
    const plat::Point origin{0, 0};

    void SetUp() override { ASSERT_TRUE(main.Create(desktop, {0, 0, 800, 600})); }
    void TearDown() override { fs::remove(clip); }
};

TEST_F(AviDialogTest, PlaysTheClipCentredAndEndsWithOneAtItsEnd) {
    std::string error;
    ASSERT_TRUE(test_audio::WriteAvi(clip.string(), {64, 48, 5, 10, false}, &error)) << error;
    CAviDlg dialog(clip.c_str(), &origin, &main, &module);
    plat::Rect shown;
    plat::Pixel centre = 0;
    backend.Script([&] {
        if (plat::Window* w = dialog.ClipWindow()) {
            shown = w->GetRect();
            // The clip has to be painted before its middle pixel is read from the screen below.
            desktop.RunPending();
            const plat::Point c = w->ToDesktop({32, 24});
            centre = desktop.Screen().At(c.x, c.y);
        }
    });
    EXPECT_EQ(dialog.DoModal(desktop), 1);
    // Centred on the 300 x 116 face, three pixels right of the middle.
    EXPECT_EQ(shown, plat::Rect::FromSize((300 - 64) / 2 + 3, (116 - 48) / 2, 64, 48));
    // A grey frame of the clip, not the face.
    const int r = (centre >> 16) & 0xFF, g = (centre >> 8) & 0xFF, b = centre & 0xFF;
    EXPECT_NEAR(r, g, 12);
    EXPECT_NEAR(g, b, 12);
    EXPECT_FALSE(dialog.IsPlaying());
}

TEST_F(AviDialogTest, AClipThatCannotBeShownLeavesTheDialogWithItsButton) {
    std::ofstream(clip) << "not a clip";
    CAviDlg dialog(clip.c_str(), &origin, &main, &module);
    // Starts as true, so the check at the end also fails if the callback never ran.
    bool clipWindow = true;
    backend.Script([&] {
        clipWindow = dialog.ClipWindow() != nullptr;
        // There is no clip whose end could close the dialog, so the button's command has to end
        // the modal loop.
        dialog.SendCommand(2000, 0, dialog.FindButton("AVI_OK", 0));
    });
    EXPECT_EQ(dialog.DoModal(desktop), 1);
    EXPECT_FALSE(clipWindow);
}

}  // namespace
