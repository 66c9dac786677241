#pragma once
// A small folder tree in the test's temporary folder: names ending in "/"
// are folders, the rest files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace plat::test {

inline std::filesystem::path MakeTree(const std::vector<std::string>& entries) {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::path(::testing::TempDir()) /
                          (std::string("picker_") + info->test_suite_name() + "_" + info->name());
    fs::remove_all(root);
    fs::create_directories(root);
    for (const std::string& e : entries) {
        if (e.back() == '/') {
            fs::create_directories(root / e);
        } else {
            fs::create_directories((root / e).parent_path());
            std::ofstream(root / e) << e;
        }
    }
    return fs::canonical(root);
}

}  // namespace plat::test
