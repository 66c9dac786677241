// Listing the packs of the skin folder by kind, and which pack each kind starts on.
#include "app/board/skin_scan.h"

#include <gtest/gtest.h>

#include "tests/app/skins_dialog/skins_fixture.h"

namespace {

using ScanTest = skinstest::SkinsTest<64, 64>;

using Lists = std::array<std::vector<std::string>, kSkinKinds>;

Lists PacksOf(const SkinCatalogue& c) {
    return {c[0].packs, c[1].packs, c[2].packs};
}

TEST_F(ScanTest, ListsEachPackUnderTheKindsItDescribesAndNothingElse) {
    Pack("skin01");
    Pack("boardvol", {{"txt/PLAIN.txt", std::nullopt}});
    Pack("Old/Flat", {{"txt/BOARD.txt", std::nullopt}, {"txt/VOLUME.txt", std::nullopt}});
    Pack(
        "empty",
        {{"txt/BOARD.txt", std::nullopt}, {"txt/PLAIN.txt", std::nullopt}, {"txt/VOLUME.txt", std::nullopt}});
    File("broken.zip", "this is no archive");
    File("readme.txt", "not a pack");
    File("skin02.dll", "a library of old is no pack here");

    const SkinCatalogue c = ScanSkinPacks(folder, {"skin01.dll", "skin01.dll", "skin01.dll"});
    const Lists expected = {
        {{"BOARDVOL.ZIP", "SKIN01.ZIP"}, {"SKIN01.ZIP", "OLD//FLAT.ZIP"}, {"BOARDVOL.ZIP", "SKIN01.ZIP"}}};
    EXPECT_EQ(PacksOf(c), expected);
    // Every listed path opens again, the one in a subfolder too.
    for (const SkinKindList& kind : c)
        for (const std::string& path : kind.packs) {
            plat::ResourceModule pack;
            EXPECT_TRUE(OpenListedPack(folder, path, pack)) << path;
        }

    const SkinCatalogue none = ScanSkinPacks((root / "nowhere").string(), {"", "", ""});
    EXPECT_EQ(PacksOf(none), Lists{});
}

TEST_F(ScanTest, EachKindStartsOnTheStoredPackHoweverItIsSpelt) {
    Pack("a");
    Pack("skin01");
    Pack("sub/z");
    struct Case {
        std::string stored;
        int selected;  // in A.ZIP, SKIN01.ZIP, SUB//Z.ZIP
    } cases[] = {
        {"SKIN01.ZIP", 1},          // as the dialog stores it
        {"skin01.dll", 1},          // the default
        {"Skin01", 1},              //
        {"SUB//Z.ZIP", 2},          //
        {"sub\\z.dll", 2},          //
        {"nosuch.dll", 0},          // gone: the first pack
        {"", 0},                    //
        {"../skin/skin01.zip", 0},  // outside the folder means nothing
    };
    for (const Case& c : cases) {
        const SkinCatalogue got = ScanSkinPacks(folder, {c.stored, "A.ZIP", c.stored});
        ASSERT_EQ(got[0].packs.size(), 3u);
        EXPECT_EQ(got[0].selected, c.selected) << c.stored;
        EXPECT_EQ(got[2].selected, c.selected) << c.stored;
        EXPECT_EQ(got[1].selected, 0) << c.stored;
    }
}

}  // namespace
