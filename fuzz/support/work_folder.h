#pragma once
// The folder of this process's files (settings stores, position files, packs), made once: under
// $KORV_FUZZ_WORK when it is set (fuzz/run.sh sets it and removes it afterwards), else in
// /dev/shm or the temporary folder. In memory the stores' synchronous writes cost nothing.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        const char* work = std::getenv("KORV_FUZZ_WORK");
        const std::filesystem::path shm = "/dev/shm";
        const auto base = work && *work                        ? std::filesystem::path(work)
                          : std::filesystem::is_directory(shm) ? shm
                                                               : std::filesystem::temp_directory_path();
        auto path = base / ("korv-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace fuzz
