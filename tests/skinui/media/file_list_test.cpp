/*
 * Builds small folder trees under the test temp folder and checks which files CFileList finds in
 * them, in what order and under what spelling. Listed paths are upper-cased and mix separators, so
 * the tests also pass them to plat::ResolvePath to show that they still lead to the real files.
 * SetType adds to the list while SearchIn starts it afresh. The last test covers a single
 * CFileEntry, without a disk.
 */
#include "skinui/file_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/res/path_resolve.h"

namespace {

namespace fs = std::filesystem;

// Empties the folder first, since files left by an earlier run would show up in the listing. A
// name ending in a slash makes a folder; other names make a file along with its parent folders.
// Names must not be empty, because back() is called on them.
fs::path Tree(const std::string& name, const std::vector<std::string>& files) {
    const fs::path root = fs::path(::testing::TempDir()) / ("filelist_" + name);
    fs::remove_all(root);
    fs::create_directories(root);
    for (const std::string& f : files) {
        if (f.back() == '/') {
            fs::create_directories(root / f);
            continue;
        }
        fs::create_directories((root / f).parent_path());
        std::ofstream(root / f) << f;
    }
    return root;
}

// Reduces the list to pairs of directory and name, so contents and order are compared in one step.
std::vector<std::pair<std::string, std::string>> Entries(const CFileList& list) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetAt(i)->GetDirectory(), list.GetAt(i)->GetName());
    return out;
}

TEST(FileList, SkinPacksOfAFolderAndItsSubfolders) {
    const fs::path root = Tree("skins", {"skin01.zip", "old/skin02.zip", "readme.txt"});
    const fs::path cwd = fs::current_path();
    CFileList list;
    list.SetType("DLL", root.string());
    // The DLL type picks up the zip files and leaves the text file out. The directory is relative
    // to the searched root, empty for the root itself, and a subfolder's part ends in two slashes.
    ASSERT_EQ(Entries(list), (std::vector<std::pair<std::string, std::string>>{{"", "SKIN01.ZIP"},
                                                                               {"OLD//", "SKIN02.ZIP"}}));
    EXPECT_EQ(list.GetAt(1)->GetPath(), "OLD//SKIN02.ZIP");
    // An index equal to the count gives null.
    EXPECT_EQ(list.GetAt(2), nullptr);
    // The search must leave the process's current directory as it found it.
    EXPECT_EQ(fs::current_path(), cwd);
    // The upper-cased path still opens.
    const auto opened = plat::ResolvePath(list.GetAt(1)->GetPath(), root.string());
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(fs::path(*opened).lexically_normal(), root / "old" / "skin02.zip");
    // SetType adds to what is listed.
    list.SetType("TXT", root.string());
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(2)->GetName(), "README.TXT");
}

TEST(FileList, MasksFoldersAndOrder) {
    const fs::path root = Tree("music", {"MP3/GUITAR/song.mp3", "MP3/GUITAR/B.Mp3", "MP3/GUITAR/notes.txt",
                                         "MP3/GUITAR/x.mp3/inside.mp3", "MP3/GUITAR/a/b/c.mp3",
                                         "MP3/GUITAR/a/d.mp3", "MP3/GUITAR/song.mp3x"});
    CFileList list;
    list.SetType("TXT", root.string());
    list.SearchIn("MP3\\GUITAR\\", "MP3", root.string());  // clears what SetType found
    // A folder's own files come before those of its subfolders, so A's D.MP3 stands ahead of the
    // deeper C.MP3. The extension matches in any case (B.Mp3) but must match whole: song.mp3x is
    // left out.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"MP3\\GUITAR\\", "B.MP3"},
        {"MP3\\GUITAR\\", "SONG.MP3"},
        {"MP3\\GUITAR\\A//", "D.MP3"},
        {"MP3\\GUITAR\\A//B//", "C.MP3"},
        {"MP3\\GUITAR\\X.MP3//", "INSIDE.MP3"},  // a folder named x.mp3 is searched, not listed
    };
    EXPECT_EQ(Entries(list), want);
    for (int i = 0; i < list.GetCount(); ++i) {
        // The folder as passed stays the prefix of the path, so GetPath can hold a backslash and a
        // double slash together, and the resolver has to accept both.
        EXPECT_EQ(list.GetAt(i)->GetPath().rfind("MP3\\GUITAR\\", 0), 0u);
        EXPECT_TRUE(plat::ResolvePath(list.GetAt(i)->GetPath(), root.string()).has_value())
            << list.GetAt(i)->GetPath();
    }
    // Without its trailing separator the folder gets one; a missing folder lists nothing.
    list.SearchIn("mp3/guitar", "MP3", root.string());
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetAt(0)->GetPath(), "MP3/GUITAR/B.MP3");
    list.SearchIn("MP3\\BASS\\", "MP3", root.string());
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(FileList, LinkLoopsEndAndAbsoluteFoldersWork) {
    const fs::path root = Tree("loop", {"a/one.mp3", "a/b/two.mp3"});
    // The link leads from a/b back up to a, so a search that simply followed it would go round
    // without end.
    fs::create_directory_symlink(root / "a", root / "a" / "b" / "back");
    CFileList list;
    list.SearchIn((root / "a").string(), "MP3");
    // Two entries, so the files are not listed again through the link.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(1)->GetName(), "TWO.MP3");
    // The folder was absolute, so the path resolves without a base.
    EXPECT_TRUE(plat::ResolvePath(list.GetAt(1)->GetPath()).has_value()) << list.GetAt(1)->GetPath();
}

TEST(FileEntry, DeriveType) {
    struct Case {
        const char* name;
        const char* base;
        const char* type;
    };
    // The split is at the first dot: a.b.txt gives base a and type B.TXT. The base is lower-cased
    // and the type upper-cased, with jpg and bmp mapped to longer names. Without a dot the base is
    // empty and the whole name becomes the type.
    const Case cases[] = {
        {"Face.jpg", "face", "JPEG"}, {"ICON.BMP", "icon", "BITMAP"}, {"song.mp3", "song", "MP3"},
        {"a.b.txt", "a", "B.TXT"},    {"README", "", "README"},
    };
    for (const Case& c : cases) {
        CFileEntry e("dir//", c.name);
        e.DeriveType();
        EXPECT_EQ(e.GetBaseName(), c.base) << c.name;
        EXPECT_EQ(e.GetResourceType(), c.type) << c.name;
    }
    // Directory and name both count, each compared without regard to case.
    EXPECT_TRUE(CFileEntry("a//", "x.mp3").Equals(CFileEntry("A//", "X.MP3")));
    EXPECT_FALSE(CFileEntry("a//", "x.mp3").Equals(CFileEntry("", "X.MP3")));
}

}  // namespace
