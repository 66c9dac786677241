// Where the picker opens, what it lists and the form of what it returns.
#include "platform/shell/folder_listing.h"

#include <filesystem>

#include "picker_tree.h"

namespace plat::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(FolderListing, OffersVisibleFoldersSortedWithoutRegardToCase) {
    // "Beta/" is a folder and "beta" a file, so the tree needs a file system that tells case
    // apart. Only the folder may be listed.
    const fs::path root = MakeTree({"Beta/", "alpha/", ".hidden/", "gamma/inner/", "notes.txt", "beta"});
    fs::create_directory_symlink(root / "alpha", root / "link");
    // A link to a folder counts as a folder; one that leads nowhere is skipped without making the
    // listing fail.
    fs::create_symlink(root / "missing", root / "dangling");
    const FolderListing listing = ListSubfolders(root.string());
    EXPECT_TRUE(listing.Ok()) << listing.error;
    EXPECT_EQ(listing.names, (Names{"alpha", "Beta", "gamma", "link"}));

    const FolderListing missing = ListSubfolders((root / "nowhere").string());
    EXPECT_FALSE(missing.Ok());
    EXPECT_TRUE(missing.names.empty());
    const FolderListing file = ListSubfolders((root / "notes.txt").string());
    EXPECT_FALSE(file.Ok());
}

// Lookup ignores case, accepts either slash, collapses doubled ones and resolves "..". Relative
// forms start at base, and the result carries the names as they are on disk, without a trailing
// separator.
TEST(FolderListing, StartFolderResolvesStoredForms) {
    const fs::path root = MakeTree({"Mp3/Guitar/", "Mp3/song.mp3", "Other/"});
    const std::string base = root.string();
    const std::string guitar = (root / "Mp3" / "Guitar").string();
    const std::string mp3 = (root / "Mp3").string();
    struct Case {
        std::string folder;
        std::string opens;
    } cases[] = {
        {"MP3/GUITAR", guitar},     // relative, forward slashes, another case
        {"MP3\\GUITAR\\", guitar},  // as the settings store the default
        {"mp3//guitar", guitar},
        {guitar + "/", guitar},  // absolute
        {"Mp3/../Other/../Mp3/Guitar", guitar},
        {"MP3/NONE/deeper", mp3},  // missing: the deepest folder found
        {"MP3/song.mp3", mp3},     // a file is no folder
        {"nowhere", base},
        {"", base},
        {"/", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(StartFolder(c.folder, base), c.opens) << c.folder;
}

// The root is the special case: it is its own parent, and neither a trailing separator nor a child
// name may double its slash.
TEST(FolderListing, PathSteps) {
    struct Case {
        std::string folder, parent, trailing;
    } cases[] = {
        {"/a/b", "/a", "/a/b/"},
        {"/a", "/", "/a/"},
        {"/", "/", "/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParentFolder(c.folder), c.parent) << c.folder;
        EXPECT_EQ(WithTrailingSeparator(c.folder), c.trailing) << c.folder;
    }
    EXPECT_EQ(ChildFolder("/", "x"), "/x");
    EXPECT_EQ(ChildFolder("/a", "x"), "/a/x");
}

}  // namespace
}  // namespace plat::test
