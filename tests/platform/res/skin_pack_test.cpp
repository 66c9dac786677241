/*
 * Checks skin packs, which are zip archives loaded into a ResourceModule. Bad archives must fail
 * with a reason in the error text and leave the module empty, and stored skin names must lead only
 * to packs inside the given folder. Apart from the first test, which loads a pack found in
 * SkinFolder, the tests write their own archives with MakeZip into a folder from TempDir.
 */
#include "platform/res/skin_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <zip.h>

#include "platform/res/program_module.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Wipes what an earlier run left, so name must differ between tests that should not share a
// folder.
fs::path TempDir(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("skinpack_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Writes a zip of uncompressed entries, so a test can find and damage their bytes.
void MakeZip(const fs::path& path, const Entries& entries) {
    int code = 0;
    // ZIP_TRUNCATE drops the old content of an existing file, which lets a loop reuse one path
    // without carrying over entries from the case before.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the bytes owned by the caller. libzip reads them only in
        // zip_close, so entries must stay alive until then.
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        const zip_int64_t idx = zip_file_add(z, name.c_str(), src, 0);
        ASSERT_GE(idx, 0) << name;
        zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::string Text(const ResourceModule& m, const char* type, const char* name) {
    const auto bytes = m.Find(type, name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
}

TEST(SkinPack, BuiltPackLoadsBesideTheProgram) {
    // The .DLL ending is replaced and case is ignored, as the cases of the last test spell out.
    const std::optional<std::string> path = FindSkinPack(SkinFolder(), "SKINTEST.DLL");
    ASSERT_TRUE(path.has_value());
    ResourceModule pack;
    std::string error;
    ASSERT_TRUE(LoadSkinPack(*path, pack, &error)) << error;
    EXPECT_EQ(Text(pack, "TXT", "board"), "board 1\r\n");
    EXPECT_EQ(Text(pack, "jpeg", "B1"), "jpeg bytes");
    EXPECT_EQ(Text(pack, "wave", "#997"), "wave");
    EXPECT_EQ(pack.Count(), 3u);
}

TEST(SkinPack, MalformedPacksFailWithAReason) {
    const fs::path dir = TempDir("bad");
    struct Case {
        const char* label;
        Entries entries;
        const char* reason;
    };
    // Where a second entry is the bad one, a good description comes first, so the failure can only
    // come from that second entry.
    const Case cases[] = {
        {"no description", {{"jpeg/b1.jpg", "x"}}, "none of the descriptions"},
        {"escaping name", {{"txt/BOARD.txt", "b"}, {"../evil.txt", "x"}}, "\"../evil.txt\" is not named"},
        {"nested name", {{"txt/BOARD.txt", "b"}, {"txt/a/b.txt", "x"}}, "\"txt/a/b.txt\" is not named"},
        {"loose file", {{"txt/BOARD.txt", "b"}, {"readme", "x"}}, "\"readme\" is not named"},
        {"case duplicate", {{"txt/BOARD.txt", "b"}, {"TXT/board.txt", "c"}}, "duplicates"},
        {"too large", {{"txt/BOARD.txt", std::string(2000, 'b')}}, "too large"},
    };
    SkinPackLimits limits;
    // Lowered so that the 2000-byte description exceeds it while the one-byte entries of the other
    // cases stay well below.
    limits.maxEntryBytes = 1000;
    for (const Case& c : cases) {
        const fs::path zip = dir / "pack.zip";
        MakeZip(zip, c.entries);
        ResourceModule pack;
        std::string error;
        EXPECT_FALSE(LoadSkinPack(zip.string(), pack, &error, limits)) << c.label;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
        // Holds even when a good entry came before the bad one, as in the loose file case.
        EXPECT_TRUE(pack.IsEmpty());
    }
}

TEST(SkinPack, DamagedOrForeignFilesFail) {
    const fs::path dir = TempDir("damaged");
    const fs::path zip = dir / "pack.zip";
    MakeZip(zip, {{"txt/BOARD.txt", "BOARD CONTENT THAT WILL BE DAMAGED"}});
    std::string bytes;
    {
        std::ifstream in(zip, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The text can be found in the raw file because MakeZip stores entries uncompressed.
    const std::size_t at = bytes.find("CONTENT");
    ASSERT_NE(at, std::string::npos);
    // One byte changes but the length does not, so the archive still opens and only the checksum
    // kept for the entry disagrees with its data.
    bytes[at] = 'X';
    // The temporary stream closes at the end of the statement, so the changed bytes are written
    // out before the pack is loaded.
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
    ResourceModule pack;
    std::string error;
    EXPECT_FALSE(LoadSkinPack(zip.string(), pack, &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;

    std::ofstream(dir / "fake.zip") << "this is not an archive";
    EXPECT_FALSE(LoadSkinPack((dir / "fake.zip").string(), pack, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_FALSE(LoadSkinPack((dir / "missing.zip").string(), pack, &error));
}

TEST(SkinPack, FindResolvesStoredNamesInsideTheFolder) {
    const fs::path dir = TempDir("find");
    fs::create_directories(dir / "old");
    MakeZip(dir / "skin01.zip", {{"txt/BOARD.txt", "1"}});
    MakeZip(dir / "old" / "Skin02.zip", {{"txt/PLAIN.txt", "2"}});
    // A real pack outside the folder, reachable by ".." and by a symbolic link. Because it exists,
    // a refusal shows that leaving the folder is what counts, not a missing file.
    fs::create_directories(dir.parent_path() / "outside");
    MakeZip(dir.parent_path() / "outside" / "evil.zip", {{"txt/PLAIN.txt", "3"}});
    fs::create_symlink(dir.parent_path() / "outside", dir / "link");

    struct Case {
        const char* name;
        const char* want;  // relative to dir, or null for refused
    };
    // For "OLD//SKIN02.DLL" the doubled slash collapses, OLD matches old, and the .DLL ending
    // gives way to .zip, which leads to old/Skin02.zip.
    const Case cases[] = {
        {"skin01", "skin01.zip"},
        {"SKIN01.DLL", "skin01.zip"},
        {"skin01.zip", "skin01.zip"},
        {"OLD//SKIN02.DLL", "old/Skin02.zip"},
        {"old\\skin02", "old/Skin02.zip"},
        {"../outside/evil", nullptr},
        {"/etc/passwd", nullptr},
        {"link/evil", nullptr},
        {"skin03", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> found = FindSkinPack(dir.string(), c.name);
        if (!c.want) {
            EXPECT_FALSE(found.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.name;
        // The result must carry the spelling on disk, not the one that was asked for.
        EXPECT_EQ(fs::path(*found), dir / c.want) << c.name;
    }
}

}  // namespace
}  // namespace plat
