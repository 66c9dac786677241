/*
 * Exercises resources from naming to storage: packed paths become type and name keys, names are
 * folded so that case does not matter, and entries are added, found, written to a blob and read
 * back. The last test looks up the resources built into the program through the same Find.
 */
#include "platform/res/resource_module.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/res/fold_case.h"
#include "platform/res/program_module.h"

namespace plat {
namespace {

std::string Text(std::optional<std::span<const std::uint8_t>> bytes) {
    // A missing resource gets its own marker, because an empty one is a valid find and gives "".
    if (!bytes) return "<missing>";
    return std::string(bytes->begin(), bytes->end());
}

TEST(ResourceKey, FromPackedPath) {
    struct Case {
        const char* path;
        std::optional<ResourceKey> want;
    };
    // A name made of digits becomes "#" and the number without leading zeros, so "wave/0997.wav"
    // gives "#997".
    const Case cases[] = {
        {"jpeg/EXIT_.jpg", ResourceKey{"jpeg", "EXIT_"}},
        {"txt/BUTTONS.txt", ResourceKey{"txt", "BUTTONS"}},
        {"wave/800.wav", ResourceKey{"wave", "#800"}},
        {"wave/0997.wav", ResourceKey{"wave", "#997"}},
        {"jpeg/b-1.jpeg", ResourceKey{"jpeg", "b-1"}},
        {"BOARD.txt", std::nullopt},          // no type folder
        {"txt/sub/BOARD.txt", std::nullopt},  // nested
        {"txt/BOARD", std::nullopt},          // no extension
        {"txt/.txt", std::nullopt},
        {"../txt/BOARD.txt", std::nullopt},
        {"txt/BO ARD.txt", std::nullopt},
        {"txt/a.b.txt", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ResourceKeyFromPath(c.path), c.want) << c.path;
}

TEST(FoldCase, AsciiAndRussian) {
    EXPECT_EQ(FoldCase("Preferences/folder"), "PREFERENCES/FOLDER");
    // Cyrillic letters take two bytes each in UTF-8, so folding single bytes would miss them, and
    // ё lies outside the run from а to я.
    EXPECT_EQ(FoldCase("passиван ёж"), "PASSИВАН ЁЖ");
    EXPECT_TRUE(EqualsNoCase("passИван", "PASSиВАН"));
    EXPECT_TRUE(EqualsNoCase("яЯ", "ЯЯ"));
    EXPECT_FALSE(EqualsNoCase("skin\\board", "skin/board"));
}

TEST(ResourceModule, LooksUpWithoutRegardToCaseAndRoundTrips) {
    ResourceModule m;
    ASSERT_TRUE(m.Add("jpeg", "Exit_", {'a', 'b'}));
    ASSERT_TRUE(m.Add("WAVE", "#800", {'w'}));
    ASSERT_TRUE(m.Add("txt", "empty", {}));
    // Equal to the first key once folded, so the second Add is refused and the "ab" stored first
    // stays.
    EXPECT_FALSE(m.Add("JPEG", "EXIT_", {'z'}));
    EXPECT_EQ(Text(m.Find("JPEG", "exit_")), "ab");
    EXPECT_EQ(Text(m.Find("wave", ResourceIdName(800))), "w");
    EXPECT_EQ(Text(m.Find("txt", "EMPTY")), "");
    EXPECT_FALSE(m.Find("jpeg", "EXIT").has_value());
    // The type is part of the key: this name exists only under jpeg.
    EXPECT_FALSE(m.Find("txt", "Exit_").has_value());

    const std::vector<std::uint8_t> blob = m.ToBlob();
    ResourceModule back;
    ASSERT_TRUE(ResourceModule::FromBlob(blob, back));
    EXPECT_EQ(back.Count(), 3u);
    EXPECT_EQ(Text(back.Find("jpeg", "EXIT_")), "ab");
    EXPECT_EQ(Text(back.Find("Wave", "#800")), "w");

    // Every cut of the blob is refused, never read past.
    for (std::size_t cut = 0; cut + 1 < blob.size(); ++cut) {
        ResourceModule part;
        std::string error;
        const std::span<const std::uint8_t> head(blob.data(), cut);
        EXPECT_FALSE(ResourceModule::FromBlob(head, part, &error)) << cut;
        // A refused blob must leave the target module empty, not half filled.
        EXPECT_TRUE(part.IsEmpty());
    }
}

TEST(ProgramModule, EmbeddedResourcesByNameInAnyCase) {
    const ResourceModule& m = ProgramModule();
    EXPECT_EQ(Text(m.Find("txt", "hello")), "HELLO 1\r\n");
    EXPECT_EQ(Text(m.Find("TXT", "HELLO")), "HELLO 1\r\n");
    EXPECT_EQ(Text(m.Find("jpeg", "EXIT_")), "not really a jpeg");
    EXPECT_EQ(Text(m.Find("wave", "#800")), "RIFFwave800");
    EXPECT_EQ(Text(m.Find("book", "bookw")), "generated book");
    // Skin sources, book sources and documents stay out of the module.
    EXPECT_FALSE(m.Contains("txt", "BOARD"));
    EXPECT_FALSE(m.Contains("txt", "opening"));
    // The four entries are the ones found above, so any further file that slips into the module
    // breaks this count.
    EXPECT_EQ(m.Count(), 4u);
}

}  // namespace
}  // namespace plat
