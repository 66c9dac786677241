// The SKINS button of the real main window: choose another board pack, OK, and the board view
// shows it at once and the settings keep it.
#include <gtest/gtest.h>

#include <iostream>

#include "app/dialogs/skins_dlg.h"
#include "app/frame/display_board_view.h"
#include "app/frame/game_document.h"
#include "app/frame/main_frame.h"
#include "app/game/game_globals.h"
#include "tests/app/skins_dialog/skins_fixture.h"

namespace {

using skinstest::Near;
using skinstest::SolidJpeg;

using FrameSkinsTest = skinstest::SkinsTest<800, 600>;

// Follows a pack change from the main window to the screen. Real frame, document and display
// objects share one settings key; a click on the skins button opens the modal dialog, and two
// queued steps choose the other board pack and press OK. Both steps have to be queued before that
// click, because it does not return until the dialog closes. Then the stored names, the display's
// pack names and one screen pixel must agree.
TEST_F(FrameSkinsTest, SkinsChooseAndOkReloadsTheBoardView) {
    Pack("skin01");
    // A board pack that is all one colour: its four board pictures and its preview.
    const std::string oak = SolidJpeg(504, 528, 200, 120, 40);
    // With all four board pictures in one colour, a single pixel is enough to tell which pack is
    // drawn.
    Pack("oak", {{"jpeg/BOARD3D.jpg", oak},
                 {"jpeg/BOARD3D_.jpg", oak},
                 {"jpeg/BOARD2D.jpg", oak},
                 {"jpeg/BOARD2D_.jpg", oak},
                 {"jpeg/BOARDPREVIEW.jpg", SolidJpeg(357, 129, 200, 120, 40)}});

    GameGlobals globals(&settings);

    GameDocument document(desktop, &settings, nullptr, {}, 1);
    DisplayFactory boards(&settings, folder);
    FrameServices services;
    services.baseFolder = root.string();
    services.settings = &settings;
    CMainFrame frame(document, boards, std::move(services));
    std::string error;
    ASSERT_TRUE(frame.Create(desktop, &error)) << error;
    desktop.RunPending();
    Display& display = static_cast<DisplayBoardView*>(frame.BoardView())->GetDisplay();
    ASSERT_EQ(display.PackName(0), "skin01.dll");
    // The point is kept in desktop coordinates, so the same pixel can be compared before and after
    // the change.
    const plat::Point corner = display.ToDesktop({3, 3});
    // Shows that the first pack does not have the oak colour there, or the final check would prove
    // nothing.
    EXPECT_FALSE(Near(desktop.Screen().At(corner.x, corner.y), 200, 120, 40, 10));

    CSkinButton* skins = frame.FindButton(ID_SKINS);
    ASSERT_NE(skins, nullptr);
    const std::string shot = (root.parent_path() / "skins_dialog.png").string();
    backend.Script([&] {
        // The dialog opens on the board page with the stored pack (the default) selected.
        desktop.PaintAndPresent();
        ASSERT_TRUE(desktop.SaveScreenshot(shot, &error)) << error;
        std::cout << "screenshot: " << shot << "\n";
        plat::Window* dialog = desktop.ModalWindow();
        ASSERT_NE(dialog, nullptr);
        CSkinsDlg* skinsDialog = dynamic_cast<CSkinsDlg*>(dialog);
        ASSERT_NE(skinsDialog, nullptr);
        EXPECT_EQ(skinsDialog->Packs()[0].packs, (std::vector<std::string>{"OAK.ZIP", "SKIN01.ZIP"}));
        // The default skin01.dll is matched to SKIN01.ZIP, second in the list. UP from the last
        // entry wraps to the first, OAK.ZIP.
        EXPECT_EQ(skinsDialog->Packs()[0].selected, 1);
        Click(*skinsDialog->FindButton("UP", 0));
    });
    backend.Script([&] {
        CSkinsDlg* skinsDialog = dynamic_cast<CSkinsDlg*>(desktop.ModalWindow());
        ASSERT_NE(skinsDialog, nullptr);
        Click(*skinsDialog->FindButton("SKINOK", 0));
    });
    Click(*skins);
    desktop.RunPending();
    // Zero steps left means that both closures ran, and with them the expectations inside.
    EXPECT_EQ(backend.ScriptLeft(), 0u);

    EXPECT_EQ(settings.GetString("skin\\board", "none"), "OAK.ZIP");
    EXPECT_EQ(settings.GetInt("skindlg", -1), 2000);
    EXPECT_EQ(display.PackName(0), "OAK.ZIP");
    // The piece pack was not changed, yet its name goes from the default spelling to the listed
    // one, because OK stores all three kinds.
    EXPECT_EQ(display.PackName(1), "SKIN01.ZIP");
    desktop.RunPending();
    EXPECT_TRUE(Near(desktop.Screen().At(corner.x, corner.y), 200, 120, 40, 10))
        << std::hex << desktop.Screen().At(corner.x, corner.y);
    frame.Destroy();
}

}  // namespace
