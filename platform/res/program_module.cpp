/*
 * Gives access to the resources linked into the executable and works out the data folders from the
 * executable's own location. SkinFolder builds on DataDirectory, which applies DataDirectoryFor to
 * ProgramDirectory, so the current directory matters only when /proc/self/exe cannot be read.
 */
#include "platform/res/program_module.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

// Defined by the object that the build embeds into an executable; absent (and
// so null) in programs built without resources.
extern "C" {
extern const unsigned char korv_resources_begin[] __attribute__((weak));
extern const unsigned char korv_resources_end[] __attribute__((weak));
}

namespace plat {

const ResourceModule& ProgramModule() {
    // Built once, on first use. The entries view the embedded bytes directly, which live as long
    // as the program; if FromBlob fails, m is left empty and the program carries on.
    static const ResourceModule module = [] {
        ResourceModule m;
        if (korv_resources_begin == nullptr || korv_resources_end == nullptr) return m;
        const std::span<const std::uint8_t> blob(korv_resources_begin,
                                                 std::size_t(korv_resources_end - korv_resources_begin));
        std::string error;
        if (!ResourceModule::FromBlob(blob, m, &error))
            std::fprintf(stderr, "korvendal: embedded resources unreadable: %s\n", error.c_str());
        return m;
    }();
    return module;
}

std::string ProgramDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string DataDirectoryFor(const std::string& programDirectory) {
    namespace fs = std::filesystem;
    const fs::path here(programDirectory);
    std::error_code ec;
    if (fs::is_directory(here / "skin", ec)) return here.string();
    const fs::path installed = (here.parent_path() / "share" / "korvendal").lexically_normal();
    // Only a folder named bin counts as installed, so /opt/x/bin looks under /opt/x/share.
    if (here.filename() == "bin" && fs::is_directory(installed, ec)) return installed.string();
    return here.string();
}

std::string DataDirectory() {
    return DataDirectoryFor(ProgramDirectory());
}

std::string SkinFolder() {
    return DataDirectory() + "/skin";
}

}  // namespace plat
