// The preview pictures: where the board preview and the two rows of pieces land, in the
// colours the pack has them.
#include "app/skin_preview.h"

#include <gtest/gtest.h>

#include "tests/app/boardview/test_packs.h"
#include "tests/app/skins_dialog/skins_fixture.h"
#include "tests/platform/image/test_jpeg.h"

namespace {

using skinstest::Near;

constexpr int kW = 357, kH = 129;
const char* const kWords[6] = {"PESHKA", "HORSE", "SLON", "LADYA", "FERS", "KOROL"};

plat::Pixel At(const CSkinImage& image, int x, int y) {
    return image.GetSurface().At(x, y);
}
bool IsBackground(const CSkinImage& image, int x, int y) {
    return Near(At(image, x, y), 96, 66, 40, 2);
}

// Pieces of one size per kind: White pure red, Black pure green, fully opaque masks.
plat::ResourceModule PiecePack(const char* b, const char* w, const char* m, int pw, int ph,
                               bool withPawn = true) {
    plat::ResourceModule pack;
    for (const char* word : kWords) {
        if (!withPawn && word == kWords[0]) continue;
        pack.Add("jpeg", std::string(w) + word, testjpeg::Solid(pw, ph, 0, 0, 255));
        pack.Add("jpeg", std::string(b) + word, testjpeg::Solid(pw, ph, 0, 255, 0));
        pack.Add("jpeg", std::string(m) + word, testjpeg::Grey(pw, ph, 255));
    }
    return pack;
}

TEST(SkinPreview, TheBoardPreviewSitsTopLeftInItsOwnSize) {
    plat::ResourceModule pack;
    pack.Add("jpeg", "BOARDPREVIEW", testjpeg::Solid(100, 50, 0, 200, 250));  // orange
    CSkinImage preview;
    ASSERT_TRUE(ComposeSkinPreview(0, &pack, kW, kH, preview));
    EXPECT_EQ(preview.GetSize(), (plat::Size{kW, kH}));
    EXPECT_TRUE(Near(At(preview, 0, 0), 250, 200, 0));
    EXPECT_TRUE(Near(At(preview, 99, 49), 250, 200, 0));
    EXPECT_TRUE(IsBackground(preview, 100, 10));
    EXPECT_TRUE(IsBackground(preview, 10, 50));
    EXPECT_TRUE(IsBackground(preview, kW - 1, kH - 1));
}

TEST(SkinPreview, PieceRowsStandInTheirCellsWithWhiteInFront) {
    struct Probe {
        int x, y;
        char what;  // 'W' White (red), 'B' Black (green), '.' background
    };
    struct Case {
        const char* name;
        int kind;
        int pw, ph;
        std::vector<Probe> probes;
    } cases[] = {
        // Flat: cells 54 wide and 54 * 20 / 40 = 27 high from (14, 28), 54 apart; Black at (34, 23).
        {"flat",
         1,
         40,
         20,
         {{15, 29, 'W'},
          {67, 54, 'W'},
          {16, 57, '.'},
          {13, 40, '.'},
          {86, 24, 'B'},
          {35, 23, 'B'},
          {40, 40, 'W'},  // where the rows overlap White is in front
          {14 + 5 * 54 + 1, 29, 'W'},
          {34 + 5 * 54 + 2, 24, 'B'},  // the kings, the last clipped at the edge
          {kW - 1, kH - 1, '.'},
          {5, 5, '.'}}},
        // Perspective: 50 / 20 = 2 gives cells 2 * 22 + 44 = 88 high and 20 * 88 / 50 = 35 wide
        // from (10, 30), 50 apart; Black at (30, 10).
        {"perspective",
         2,
         20,
         50,
         {{11, 31, 'W'},
          {44, 117, 'W'},
          {12, 120, '.'},
          {46, 100, '.'},
          {50, 15, 'B'},
          {58, 97, 'B'},
          {31, 40, 'W'},
          {10 + 5 * 50 + 1, 31, 'W'},
          {30 + 5 * 50 + 34, 11, 'B'},
          {5, 5, '.'}}},
    };
    for (const Case& c : cases) {
        const plat::ResourceModule pack =
            c.kind == 1 ? PiecePack("BP", "WP", "MP", c.pw, c.ph) : PiecePack("BV", "WV", "MV", c.pw, c.ph);
        CSkinImage preview;
        ASSERT_TRUE(ComposeSkinPreview(c.kind, &pack, kW, kH, preview)) << c.name;
        for (const Probe& p : c.probes) {
            const plat::Pixel got = At(preview, p.x, p.y);
            const bool ok = p.what == 'W'   ? Near(got, 255, 0, 0, 12)
                            : p.what == 'B' ? Near(got, 0, 255, 0, 12)
                                            : IsBackground(preview, p.x, p.y);
            EXPECT_TRUE(ok) << c.name << " " << p.x << "," << p.y << " '" << p.what << "' " << std::hex
                            << got;
        }
    }
}

TEST(SkinPreview, MissingPicturesLeaveTheBackground) {
    // No pack, a pack without previews, and pieces whose pawn (which sizes the row) is missing.
    plat::ResourceModule bare;
    const plat::ResourceModule flat = PiecePack("BP", "WP", "MP", 40, 40, false);
    const plat::ResourceModule perspective = PiecePack("BV", "WV", "MV", 40, 40, false);
    const plat::ResourceModule* packs[] = {nullptr, &bare, &flat, &perspective};
    for (const plat::ResourceModule* pack : packs)
        for (int kind = 0; kind < 3; ++kind) {
            CSkinImage preview;
            ASSERT_TRUE(ComposeSkinPreview(kind, pack, kW, kH, preview));
            int drawn = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) drawn += !IsBackground(preview, x, y);
            EXPECT_EQ(drawn, 0) << kind;
        }
}

TEST(SkinPreview, TheDefaultPackFillsThePreview) {
    plat::ResourceModule pack;
    for (const auto& [entry, bytes] : testpacks::DefaultPack()) {
        const auto slash = entry.find('/'), dot = entry.rfind('.');
        pack.Add(entry.substr(0, slash), entry.substr(slash + 1, dot - slash - 1), bytes);
    }
    for (int kind = 0; kind < 3; ++kind) {
        CSkinImage preview;
        ASSERT_TRUE(ComposeSkinPreview(kind, &pack, kW, kH, preview));
        int drawn = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) drawn += !IsBackground(preview, x, y);
        EXPECT_GT(drawn, kW * kH / (kind == 0 ? 2 : 10)) << kind;
        if (kind == 0) continue;
        // Below both rows nothing is drawn.
        for (int x = 0; x < kW; x += 7) EXPECT_TRUE(IsBackground(preview, x, kH - 2)) << kind << " " << x;
    }
}

}  // namespace
