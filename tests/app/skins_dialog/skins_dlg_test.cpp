// The skins dialog over packs written for each test: the page it opens on, stepping through a
// kind's packs, switching pages, and what OK, Enter, Cancel and Escape store.
#include "app/skins_dlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/app/skins_dialog/skins_fixture.h"

namespace {

using skinstest::Near;
using skinstest::SolidJpeg;

// Tests the skins dialog on small packs written on the spot, whose board previews are plain
// colours, so that the pack on show can be told from one screen pixel. Run queues one closure per
// wait of the dialog's loop and calls DoModal; a closure checks the state the previous one left,
// then makes one click or key press. The last closure must close the dialog. Afterwards the tests
// compare the result, the selections in Packs, the answer of Chosen and the values in the settings
// key.
struct Colour {
    int r, g, b;
};
// The three colours lie much further apart than the tolerance of 8 that Shows allows for JPEG
// losses, so they cannot be mistaken for each other.
constexpr Colour kRed{250, 0, 0}, kGreen{0, 250, 0}, kBlue{0, 0, 250};

// Gives each test a main window to own the dialog, and helpers for packs, steps and screen
// colours. The packs are left to the test, because their names decide the list order and the
// indexes expected.
class SkinsDlgTest : public skinstest::SkinsTest<800, 600> {
protected:
    plat::Window* main = nullptr;
    // An origin away from zero, so that a dialog placed without regard to it would fail the
    // position check.
    plat::Point origin{20, 10};

    void SetUp() override {
        SkinsTest::SetUp();
        main = desktop.Own(std::make_unique<plat::Window>());
        main->Create(desktop, {0, 0, 800, 600});
        desktop.SetMainWindow(main);
        desktop.RunPending();
    }
    // A full pack whose board preview is one colour.
    void BoardPack(const std::string& name, Colour c,
                   std::map<std::string, std::optional<std::string>> changes = {}) {
        // Set after the caller's changes, so the colour wins over a board preview given there. The
        // picture is exactly as large as the preview area.
        changes["jpeg/BOARDPREVIEW.jpg"] =
            SolidJpeg(357, 129, std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b));
        Pack(name, changes);
    }
    // Runs the dialog with steps, one per wait of its loop (each may click or press once).
    int Run(CSkinsDlg& dialog, std::vector<std::function<void()>> steps) {
        // All steps are queued before DoModal, which does not return until one of them closes the
        // dialog.
        for (auto& step : steps) backend.Script(step);
        const int result = dialog.DoModal();
        // A step left over means the dialog closed too early and some expectations were not run at
        // all.
        EXPECT_EQ(backend.ScriptLeft(), 0u);
        return result;
    }
    // The colour the preview shows on screen, inside the board preview.
    plat::Pixel Shown(const CSkinsDlg& dialog) {
        // The screen surface holds the last frame presented, so a selection just changed has to be
        // painted before its colour is read.
        desktop.PaintAndPresent();
        const CImgView* view = dialog.PreviewView();
        // The point (100, 60) lies well inside the 357 by 129 preview, away from edges where JPEG
        // colours blur.
        const plat::Point p = view->ToDesktop({100, 60});
        return backend.ScreenSurface().At(p.x, p.y);
    }
    bool Shows(const CSkinsDlg& dialog, Colour c) { return Near(Shown(dialog), c.r, c.g, c.b, 8); }
    void ClickButton(CSkinsDlg& dialog, const char* name) {
        CSkinButton* button = dialog.FindButton(name, 0);
        // A missing button ends this helper but not the step that called it, so later expectations
        // in the step still run.
        ASSERT_NE(button, nullptr) << name;
        Click(*button);
    }
};

// Sizes are compared first, which keeps the pixel loop within both pictures.
bool SameImage(const CSkinImage& a, const CSkinImage& b) {
    if (a.GetSize() != b.GetSize()) return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetSurface().At(x, y) != b.GetSurface().At(x, y)) return false;
    return true;
}

// Opens the dialog once per stored page number and checks which radio button is ticked, that no
// push button is, and where the preview lies. Values outside 2000 to 2002 must fall back to the
// board page.
TEST_F(SkinsDlgTest, OpensOnTheStoredPageWithThePreviewInItsPlace) {
    BoardPack("skin01", kRed);
    struct Case {
        std::optional<int> stored;
        int page;
    } cases[] = {{std::nullopt, 2000},
                 {2001, 2001},
                 {2002, 2002},
                 {2000, 2000},
                 // Anything else opens the board page, and never ticks a push button.
                 {2005, 2000},
                 {1999, 2000},
                 {-1, 2000}};
    for (const Case& c : cases) {
        // The case without a stored value has to come first, since the cases share one settings
        // key and a number written by one stays for the next.
        if (c.stored) {
            ASSERT_TRUE(settings.WriteInt("skindlg", *c.stored));
        }
        CSkinsDlg dialog(&origin, main, &settings, folder);
        int ticked[3] = {}, pushed = 0;
        plat::Rect place;
        const int result = Run(dialog, {[&] {
                                   for (int i = 0; i < 3; ++i) ticked[i] = dialog.GetCheck(2000 + i);
                                   // Ids 2003 to 2006 are the push buttons. A stored 2005 is one
                                   // of them, so a dialog that ticked whatever id it found would
                                   // be caught here.
                                   for (int id = 2003; id <= 2006; ++id) pushed += dialog.GetCheck(id) == 1;
                                   ASSERT_NE(dialog.PreviewView(), nullptr);
                                   place = dialog.PreviewView()->GetRect();
                                   EXPECT_EQ(dialog.PreviewView()->Id(), CSkinsDlg::kPreviewId);
                                   if (c.page == 2000) {
                                       EXPECT_TRUE(Shows(dialog, kRed));
                                   }
                                   // SKINS_SHOT=prefix keeps a picture of each page to look at.
                                   if (const char* shot = std::getenv("SKINS_SHOT"))
                                       desktop.SaveScreenshot(shot + std::to_string(c.page) + ".png");
                                   Press(plat::key::Escape);
                               }});
        EXPECT_EQ(result, 2);
        // Exactly the radio button of the expected page is ticked: for page 2001 that is index 1
        // alone.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ticked[i], 2000 + i == c.page) << c.page << " " << i;
        EXPECT_EQ(pushed, 0);
        // The face lies at origin + (171, 212); the preview area at (43, 48) to (400, 177) on it.
        const plat::Rect dialogRect = dialog.TemplateRect();
        EXPECT_EQ(dialogRect.left, origin.x + 171);
        EXPECT_EQ(dialogRect.top, origin.y + 212);
        // 400 - 43 = 357 and 177 - 48 = 129, the size of the pack's preview picture.
        EXPECT_EQ(place, (plat::Rect{43, 48, 400, 177}));
    }
}

// Three packs are listed as A, B and C. Starting from the stored B, the steps cross both ends of
// the list once.
TEST_F(SkinsDlgTest, UpAndDownStepThroughTheKindAndWrapAround) {
    BoardPack("a", kRed);
    BoardPack("b", kGreen);
    BoardPack("c", kBlue);
    ASSERT_TRUE(settings.WriteString("skin\\board", "B.ZIP"));
    // A stored volume pack at the far end, index 2, shows that stepping through the boards leaves
    // the other kinds alone.
    ASSERT_TRUE(settings.WriteString("skin\\volume", "C.ZIP"));
    CSkinsDlg dialog(&origin, main, &settings, folder);
    std::vector<int> selected;
    std::vector<plat::Pixel> shown;
    // Called before each click, so an entry shows what the previous click did: five entries for
    // four clicks, the first being the opening state.
    auto record = [&] {
        selected.push_back(dialog.Packs()[0].selected);
        shown.push_back(Shown(dialog));
        EXPECT_EQ(dialog.Packs()[2].selected, 2);  // other kinds stay
    };
    const int result = Run(dialog, {
                                       [&] {
                                           record();
                                           ClickButton(dialog, "DOWN");
                                       },
                                       [&] {
                                           record();
                                           ClickButton(dialog, "DOWN");
                                       },  // first -> last
                                       [&] {
                                           record();
                                           ClickButton(dialog, "UP");
                                       },  // last -> first
                                       [&] {
                                           record();
                                           ClickButton(dialog, "UP");
                                       },
                                       [&] {
                                           record();
                                           Press(plat::key::Escape);
                                       },
                                   });
    EXPECT_EQ(result, 2);
    // From 1, DOWN gives 0 and DOWN again wraps to 2; UP wraps back to 0 and UP again gives 1.
    EXPECT_EQ(selected, (std::vector<int>{1, 0, 2, 0, 1}));
    const Colour expected[] = {kGreen, kRed, kBlue, kRed, kGreen};
    // Stops here if a step did not record, because the loop below reads five entries.
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Near(shown[i], expected[i].r, expected[i].g, expected[i].b, 8))
            << i << " " << std::hex << shown[i];
}

// Switches from the board page to the volume page and back. A page must show the selection its
// kind already has, and a second click on the ticked button must neither untick it nor step on.
TEST_F(SkinsDlgTest, ARadioButtonShowsItsKindsSelectionUnchanged) {
    BoardPack("a", kRed);
    BoardPack("b", kGreen);
    BoardPack("c", kBlue);
    // Stored so that the volume page starts on index 1, while the board starts on the first pack,
    // its default not being among these three.
    ASSERT_TRUE(settings.WriteString("skin\\volume", "B.ZIP"));
    CSkinsDlg dialog(&origin, main, &settings, folder);
    const int result =
        Run(dialog, {
                        [&] { ClickButton(dialog, "UP"); },  // board: A -> B
                        [&] { ClickButton(dialog, "3DPIECES"); },
                        [&] {
                            EXPECT_EQ(dialog.GetCheck(2002), 1);
                            EXPECT_EQ(dialog.GetCheck(2000), 0);
                            EXPECT_EQ(dialog.Packs()[0].selected, 1);
                            EXPECT_EQ(dialog.Packs()[2].selected, 1);
                            // The view must hold the same picture that the dialog has for that
                            // page, compared pixel by pixel.
                            EXPECT_TRUE(SameImage(dialog.PreviewView()->Image(), *dialog.Preview(2002)));
                            // Green is the board preview of pack B. Seeing it here would mean the
                            // view had not followed the change of page.
                            EXPECT_FALSE(Shows(dialog, kGreen));
                            ClickButton(dialog, "3DPIECES");  // again: still the same
                        },
                        [&] {
                            EXPECT_EQ(dialog.GetCheck(2002), 1);
                            EXPECT_EQ(dialog.Packs()[2].selected, 1);
                            ClickButton(dialog, "BOARD");
                        },
                        [&] {
                            EXPECT_EQ(dialog.GetCheck(2000), 1);
                            EXPECT_EQ(dialog.GetCheck(2002), 0);
                            EXPECT_EQ(dialog.Packs()[0].selected, 1);
                            // The board page comes back with pack B, the choice made in the first
                            // step.
                            EXPECT_TRUE(Shows(dialog, kGreen));
                            Press(plat::key::Escape);
                        },
                    });
    EXPECT_EQ(result, 2);
}

// Makes the same choices four times and closes the dialog in four ways. The button and the key for
// accepting must store alike, and the two ways of cancelling must leave the key untouched.
TEST_F(SkinsDlgTest, OkAndEnterStoreThePageAndTheChoicesCancelAndEscapeNothing) {
    BoardPack("a", kRed);
    BoardPack("b", kGreen);
    // Without the board and volume texts this pack is listed under plain alone, so plain has three
    // entries and the other kinds two.
    Pack("sub/flat", {{"txt/BOARD.txt", std::nullopt}, {"txt/VOLUME.txt", std::nullopt}});
    struct Case {
        const char* closer;  // a button, or null for a key
        int key;
        int result;
        bool stores;
    } cases[] = {
        {"SKINOK", 0, 1, true},
        {nullptr, plat::key::Return, 1, true},
        {"SKINCANCEL", 0, 2, false},
        {nullptr, plat::key::Escape, 2, false},
    };
    for (const Case& c : cases) {
        // Each case has its own key, so values stored by an accepting case cannot show up in a
        // cancelling one.
        CRegistryKey key;
        // Result and closer together make four different folders: 1b, 1k, 2b and 2k.
        const std::string where =
            (root / ("settings_" + std::to_string(c.result) + (c.closer ? "b" : "k"))).string();
        // OpenFolder reports success as 0.
        ASSERT_EQ(key.OpenFolder(where), 0);
        CSkinsDlg dialog(&origin, main, &key, folder);
        const int result =
            Run(dialog, {
                            [&] { ClickButton(dialog, "UP"); },        // board: A -> B
                            [&] { ClickButton(dialog, "2DPIECES"); },  // plain: A, B, SUB//FLAT
                            [&] { ClickButton(dialog, "DOWN"); },      // -> SUB//FLAT
                            [&] {
                                if (c.closer)
                                    ClickButton(dialog, c.closer);
                                else
                                    Press(c.key);
                            },
                        });
        EXPECT_EQ(result, c.result) << (c.closer ? c.closer : "key");
        // Chosen gives the selections made in the dialog whichever way it was closed; a caller has
        // to look at the result to know whether they count.
        const SkinChoice chosen = dialog.Chosen();
        EXPECT_EQ(chosen.board, "B.ZIP");
        // Plain began at index 0, so one DOWN wrapped to the last of its three entries.
        EXPECT_EQ(chosen.plain, "SUB//FLAT.ZIP");
        // This page was not visited. The default skin01.dll is not in the folder, so the kind
        // stands on its first pack.
        EXPECT_EQ(chosen.volume, "A.ZIP");
        if (c.stores) {
            // The page stored is the one open at the time of closing, here the plain page.
            EXPECT_EQ(key.GetInt("skindlg", -1), 2001);
            EXPECT_EQ(key.GetString("skin\\board", "none"), "B.ZIP");
            EXPECT_EQ(key.GetString("skin\\plain", "none"), "SUB//FLAT.ZIP");
            EXPECT_EQ(key.GetString("skin\\volume", "none"), "A.ZIP");
        } else {
            // Reading with a default that is no pack name tells an absent value from a stored one.
            for (const char* name : {"skin\\board", "skin\\plain", "skin\\volume"})
                EXPECT_EQ(key.GetString(name, "none"), "none") << name;
            EXPECT_EQ(key.GetInt("skindlg", -1), -1);
        }
    }
}

// With no plain or volume pack in the folder, UP and DOWN on those pages must do nothing and the
// preview must stay plain background. OK must then keep the names of the empty kinds rather than
// blank them.
TEST_F(SkinsDlgTest, AKindWithoutPacksStaysUsableAndKeepsItsStoredChoice) {
    // Only board packs: the piece pages have nothing to step through.
    BoardPack("a", kRed, {{"txt/PLAIN.txt", std::nullopt}, {"txt/VOLUME.txt", std::nullopt}});
    BoardPack("b", kGreen, {{"txt/PLAIN.txt", std::nullopt}, {"txt/VOLUME.txt", std::nullopt}});
    // A name with no matching pack, so that after OK it can be told whether the stored value
    // survived.
    ASSERT_TRUE(settings.WriteString("skin\\plain", "mine.dll"));
    CSkinsDlg dialog(&origin, main, &settings, folder);
    const int result = Run(dialog, {
                                       [&] { ClickButton(dialog, "2DPIECES"); },
                                       [&] { ClickButton(dialog, "UP"); },
                                       [&] {
                                           ClickButton(dialog, "DOWN");
                                           // The colour the preview has where no picture is drawn.
                                           EXPECT_TRUE(Shows(dialog, {96, 66, 40}));
                                       },
                                       [&] { ClickButton(dialog, "3DPIECES"); },
                                       [&] {
                                           EXPECT_TRUE(Shows(dialog, {96, 66, 40}));
                                           ClickButton(dialog, "BOARD");
                                       },
                                       [&] { ClickButton(dialog, "UP"); },
                                       [&] { ClickButton(dialog, "SKINOK"); },
                                   });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.Packs()[1].packs.size(), 0u);
    // The empty kinds do not get in the way of the board, which still stepped from A to B.
    EXPECT_EQ(settings.GetString("skin\\board", "none"), "B.ZIP");
    EXPECT_EQ(settings.GetString("skin\\plain", "none"), "mine.dll");
    // Volume had nothing stored and nothing to choose from, so OK writes the default name.
    EXPECT_EQ(settings.GetString("skin\\volume", "none"), "skin01.dll");
    // The run went back to the board page before OK, so that page is stored.
    EXPECT_EQ(settings.GetInt("skindlg", -1), 2000);
    const SkinChoice chosen = dialog.Chosen();
    // Chosen gives the kept names for the empty kinds too, the same ones that OK has stored.
    EXPECT_EQ(chosen.plain, "mine.dll");
    EXPECT_EQ(chosen.volume, "skin01.dll");
}

}  // namespace
