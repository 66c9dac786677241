// The game-moves dialog: its lines, the newest in view, and the keys that close it.
#include "app/dialogs/game_moves_dlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/wnd/list_widget.h"
#include "tests/support/headless_desktop.h"

namespace {

using GameMovesDlgTest = HeadlessDesktopTest<800, 600>;

TEST_F(GameMovesDlgTest, ListsEveryLineWithTheNewestInViewAndCloses) {
    std::vector<std::string> lines;
    // Forty full lines and a last one with White's move alone make 41, the count expected below.
    for (int i = 1; i <= 40; ++i) lines.push_back(std::to_string(i) + ". Nf3\tNf6");
    lines.push_back("41. e4");
    const std::pair<int, int> closers[] = {{plat::key::Return, plat::kIdOk},
                                           {plat::key::Escape, plat::kIdCancel}};
    for (const auto& [closer, result] : closers) {
        CGameMovesDlg dialog(lines);
        int count = 0, top = -1, visible = 0, inked = 0;
        // The script is queued before Run and carried out while the dialog is open, so what it
        // sees is copied into the outer locals and checked after Run has returned.
        backend.Script([&] {
            plat::ListWidget* list = dialog.List();
            ASSERT_NE(list, nullptr);
            count = list->Count();
            top = list->TopIndex();
            visible = list->VisibleCount();
            const plat::Rect shown = dialog.GetRect();
            // Counts the pure black pixels inside the dialog's rectangle, so the test notices a
            // list that holds its lines but draws nothing.
            for (int y = shown.top; y < shown.bottom; ++y)
                for (int x = shown.left; x < shown.right; ++x)
                    inked += desktop.Screen().At(x, y) == plat::Rgb(0, 0, 0);
            // MOVES_SHOT=file.png keeps a picture of the dialog to look at.
            if (const char* shot = std::getenv("MOVES_SHOT")) desktop.SaveScreenshot(shot);
            Press(closer);
        });
        EXPECT_EQ(dialog.Run(desktop), result) << closer;
        EXPECT_EQ(count, 41);
        EXPECT_GT(visible, 0);
        // Scrolled to the end: with 15 rows visible, say, the top index is 26 and the last row
        // shows index 40, "41. e4".
        EXPECT_EQ(top, 41 - visible);
        EXPECT_GT(inked, 100);
        EXPECT_EQ(backend.ScriptLeft(), 0u);
    }
}

TEST_F(GameMovesDlgTest, AnEmptyGameShowsAnEmptyList) {
    CGameMovesDlg dialog({});
    // Starts at -1 so that the 0 expected below can only come from the script.
    int count = -1;
    backend.Script([&] {
        count = dialog.List()->Count();
        Press(plat::key::Return);
    });
    EXPECT_EQ(dialog.Run(desktop), plat::kIdOk);
    EXPECT_EQ(count, 0);
}

}  // namespace
