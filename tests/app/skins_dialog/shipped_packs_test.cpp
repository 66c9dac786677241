// The skins dialog over the packs the game ships: every pack is offered under all three
// kinds, each kind steps to another pack on its own, and OK stores the mixed choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/skins_dlg.h"
#include "tests/app/skins_dialog/skins_fixture.h"

namespace {

namespace fs = std::filesystem;

// Opens the skins dialog on copies of two shipped packs and walks through its three pages in one
// modal run. Each page notes the first pack's preview, steps UP, notes the second's and moves on,
// so the closures run in a fixed order and share the two picture arrays. After OK the previews are
// compared in pairs, which this helper does by dimensions and then byte by byte, and the settings
// must hold a different choice per kind.
bool SameImage(const plat::PixelImage& a, const plat::PixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Channels() == b.Channels() &&
           a.ByteSize() == b.ByteSize() && std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data());
}

class ShippedPacksTest : public skinstest::SkinsTest<800, 600> {
protected:
    plat::Window* main = nullptr;
    plat::Point origin{0, 0};

    void SetUp() override {
        SkinsTest::SetUp();
        // Just these two packs are copied, so the lists and indexes expected below are exact.
        for (const char* pack : {"skin01.zip", "skin02.zip"})
            fs::copy_file(fs::path(KORV_SKIN_DIR) / pack, fs::path(folder) / pack);
        main = desktop.Own(std::make_unique<plat::Window>());
        main->Create(desktop, {0, 0, 800, 600});
        desktop.SetMainWindow(main);
        desktop.RunPending();
    }
    void ClickButton(CSkinsDlg& dialog, const char* name) {
        CSkinButton* button = dialog.FindButton(name, 0);
        ASSERT_NE(button, nullptr) << name;
        Click(*button);
    }
};

TEST_F(ShippedPacksTest, EachKindSwitchesToTheSecondPackOnItsOwn) {
    CSkinsDlg dialog(&origin, main, &settings, folder);
    const std::vector<std::string> both{"SKIN01.ZIP", "SKIN02.ZIP"};
    // Per page: the preview of the first pack, then of the second after UP.
    plat::PixelImage first[3], second[3];
    // Makes the closure that checks a page's starting state and presses UP. The page is captured
    // by value because the closure runs long after this call has returned.
    auto step = [&](int page) {
        return [&, page] {
            // Page ids 2000, 2001 and 2002 become kinds 0, 1 and 2, the indexes into Packs and the
            // picture arrays.
            const int kind = page - 2000;
            EXPECT_EQ(dialog.GetCheck(page), 1);
            EXPECT_EQ(dialog.Packs()[std::size_t(kind)].packs, both);
            EXPECT_EQ(dialog.Packs()[std::size_t(kind)].selected, 0);
            first[kind] = dialog.PreviewView()->Image().Pixels();
            ClickButton(dialog, "UP");
        };
    };
    auto after = [&](int page, const char* next) {
        return [&, page, next] {
            const int kind = page - 2000;
            EXPECT_EQ(dialog.Packs()[std::size_t(kind)].selected, 1);
            second[kind] = dialog.PreviewView()->Image().Pixels();
            ClickButton(dialog, next);
        };
    };
    // The run passes through the flat page on its way to 3DPIECES without stepping. When
    // step(2001) comes later it still expects index 0, which shows that switching pages changes no
    // selection.
    for (auto& s : std::vector<std::function<void()>>{
             step(2000), after(2000, "2DPIECES"), [&] { ClickButton(dialog, "3DPIECES"); }, step(2002),
             after(2002, "2DPIECES"), step(2001), after(2001, "DOWN"),
             // Back to the first flat set: the board and turned pieces keep the second pack.
             [&] {
                 EXPECT_EQ(dialog.Packs()[1].selected, 0);
                 EXPECT_EQ(dialog.Packs()[0].selected, 1);
                 EXPECT_EQ(dialog.Packs()[2].selected, 1);
                 ClickButton(dialog, "SKINOK");
             }})
        backend.Script(s);
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(backend.ScriptLeft(), 0u);
    for (int kind : {0, 1, 2}) {
        // An empty first picture would differ from a real second one and let the next check pass
        // for the wrong reason.
        EXPECT_FALSE(first[kind].IsEmpty()) << kind;
        EXPECT_FALSE(SameImage(first[kind], second[kind])) << "the packs look alike on page " << kind;
    }
    EXPECT_EQ(settings.GetString("skin\\board", ""), "SKIN02.ZIP");
    // UP took the flat pieces to the second pack and DOWN brought them back to the first.
    EXPECT_EQ(settings.GetString("skin\\plain", ""), "SKIN01.ZIP");
    EXPECT_EQ(settings.GetString("skin\\volume", ""), "SKIN02.ZIP");
}

}  // namespace
