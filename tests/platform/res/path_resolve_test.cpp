/*
 * Checks the path helpers that let names with backslashes, doubled slashes and the wrong case
 * reach files on a case-sensitive file system. One test pins the text rewriting alone. The other
 * builds a real folder tree and compares what ResolvePath returns with the entry on disk.
 */
#include "platform/res/path_resolve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace plat {
namespace {

namespace fs = std::filesystem;

TEST(PathResolve, NativePath) {
    EXPECT_EQ(NativePath("MP3\\GUITAR\\"), "MP3/GUITAR/");
    EXPECT_EQ(NativePath("OLD//SKIN02.DLL"), "OLD/SKIN02.DLL");
    EXPECT_EQ(NativePath("/a\\\\b"), "/a/b");
}

TEST(PathResolve, FindsUpperCasedNamesWithoutChangingDirectory) {
    const fs::path root = fs::path(::testing::TempDir()) / "resolve";
    fs::remove_all(root);
    fs::create_directories(root / "Mp3" / "guitar");
    std::ofstream(root / "Mp3" / "guitar" / "Song.mp3") << "x";
    std::ofstream(root / "Mp3" / "guitar" / "song.MP3") << "y";  // differs only in case
    // Recorded so that the last check can prove the lookups under root did not move the working
    // directory.
    const fs::path cwd = fs::current_path();

    struct Case {
        const char* path;
        const char* want;
    };
    const Case cases[] = {
        {"MP3\\GUITAR\\SONG.MP3", "Mp3/guitar/Song.mp3"},  // first in byte order of several
        {"mp3//guitar//song.MP3", "Mp3/guitar/song.MP3"},  // the exact name wins
        {"MP3\\GUITAR\\", "Mp3/guitar"},
        {"MP3\\BASS\\SONG.MP3", nullptr},
    };
    for (const Case& c : cases) {
        const auto found = ResolvePath(c.path, root.string());
        if (!c.want) {
            EXPECT_FALSE(found.has_value()) << c.path;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.path;
        // Normalizing both sides keeps redundant separators and dot parts out of the comparison.
        EXPECT_EQ(fs::path(*found).lexically_normal(), (root / c.want).lexically_normal()) << c.path;
    }
    // Without a root argument an absolute path is resolved as it stands; only its last two parts
    // differ in case from the disk.
    const auto absolute = ResolvePath((root / "MP3" / "GUITAR").string());
    ASSERT_TRUE(absolute.has_value());
    EXPECT_TRUE(fs::is_directory(*absolute));
    EXPECT_EQ(fs::current_path(), cwd);
}

}  // namespace
}  // namespace plat
