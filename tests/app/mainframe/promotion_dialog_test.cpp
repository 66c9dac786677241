#include "app/dialogs/promotion_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "skinui/skin_dialog.h"

namespace {

// The shipped promotion dialogs, run for real over a face-sized main window: the radio clicked
// before PROMOTE_OK or PROMOTE_CANCEL is the choice; with none clicked the caller takes a queen.
class PromotionDialogTest : public testing::Test {
protected:
    plat::ManualTimeSource time{1000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    plat::Window main;

    void SetUp() override {
        ASSERT_TRUE(main.Create(desktop, {0, 0, 800, 600}));
        desktop.RunPending();
    }
    void Click(CSkinDialog& dialog, const std::string& name) {
        CSkinButton* b = dialog.FindButton(name.c_str(), 0);
        ASSERT_NE(b, nullptr) << name;
        const plat::Point p = b->ToDesktop({b->GetRect().Width() / 2, b->GetRect().Height() / 2});
        ASSERT_EQ(desktop.WindowAt(p), b) << name;
        auto down = plat::InputEvent::Mouse(plat::EventType::MouseDown, p);
        down.buttons = plat::kButtonLeft;
        desktop.InjectInput(down);
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
    }
    bool opened = false;

    // Clicks the named buttons in order once the dialog is up, then its OK unless the last click
    // closed it. The step waits in the back-end's script until a modal window shows.
    void ScriptClicks(bool white, std::vector<std::string> clicks, std::string shot) {
        backend.Script([this, white, clicks, shot] {
            auto* dialog = dynamic_cast<CSkinDialog*>(desktop.ModalWindow());
            if (!dialog) return ScriptClicks(white, clicks, shot);
            opened = true;
            EXPECT_EQ(dialog->ScriptName(), white ? "promotew" : "promoteb");
            EXPECT_TRUE(dialog->ScriptErrors().empty());
            EXPECT_EQ(dialog->Buttons().size(), 6u);
            for (const std::string& name : clicks) {
                Click(*dialog, name);
                desktop.RunPending();
            }
            if (!shot.empty()) desktop.SaveScreenshot(shot);
            if (clicks.empty() || clicks.back().rfind("PROMOTE_", 0) != 0) Click(*dialog, "PROMOTE_OK");
        });
    }
    int Run(bool white, std::vector<std::string> clicks, std::string shot = {}) {
        opened = false;
        ScriptClicks(white, std::move(clicks), std::move(shot));
        const int radio = RunPromotionDialog(main, {0, 0}, white);
        EXPECT_TRUE(opened);
        EXPECT_EQ(desktop.ModalWindow(), nullptr);
        return radio;
    }
};

TEST_F(PromotionDialogTest, TheClickedPieceIsTheChoice) {
    const char* shots = std::getenv("KORV_SHOT_DIR");
    for (bool white : {true, false}) {
        const std::string side = white ? "W" : "B";
        for (int piece = 1; piece <= 4; ++piece) {
            std::string shot;
            if (shots && piece == 3) shot = std::string(shots) + "/promote" + side + ".png";
            EXPECT_EQ(Run(white, {side + std::to_string(piece)}, shot), 2000 + piece) << side << piece;
        }
        // The last radio clicked counts; cancelling keeps it, as the dialog's result is not read.
        EXPECT_EQ(Run(white, {side + "1", side + "4", "PROMOTE_CANCEL"}), 2004) << side;
        EXPECT_LT(Run(white, {}), 2001) << side;
    }
}

}  // namespace
