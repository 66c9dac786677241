// Where the program finds its data: beside itself in the build tree or an
// unpacked folder, under share/korvendal of its prefix once installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/res/program_module.h"

namespace fs = std::filesystem;

namespace {

TEST(DataDirectory, BesideTheProgramOrUnderItsInstallPrefix) {
    const fs::path root = fs::path(testing::TempDir()) / "korv_data_directory";
    fs::remove_all(root);
    // A build tree: packs beside the program, and a share folder that is not its own.
    fs::create_directories(root / "build/app/skin");
    fs::create_directories(root / "build/share/korvendal");
    // An install: the program in bin, its data in share/korvendal.
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/korvendal/skin");
    // A program in bin with no data anywhere, and one outside any bin folder.
    fs::create_directories(root / "bare/bin");
    fs::create_directories(root / "opt/game");
    fs::create_directories(root / "opt/share/korvendal");
    struct Case {
        const char* program;
        const char* data;
    };
    const Case cases[] = {
        {"build/app", "build/app"},
        {"usr/bin", "usr/share/korvendal"},
        {"bare/bin", "bare/bin"},
        {"opt/game", "opt/game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(fs::path(plat::DataDirectoryFor((root / c.program).string())), root / c.data);
    }
    fs::remove_all(root);
}

}  // namespace
