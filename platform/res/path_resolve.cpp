/*
 * Maps a stored path to a file that exists by walking it one component at a time, preferring the
 * exact spelling and searching the directory with FoldCase only when that is missing. NativePath
 * normalises the separators first, as Components splits at "/" alone. ResolveInside adds
 * containment: a textual check before ResolvePath and a check of the real locations after it.
 */
#include "platform/res/path_resolve.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/res/fold_case.h"

namespace plat {
namespace fs = std::filesystem;
namespace {

std::vector<std::string> Components(const std::string& native) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= native.size()) {
        const std::size_t end = std::min(native.find('/', start), native.size());
        if (end > start) parts.push_back(native.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow the link itself, so a dangling link counts as existing.
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

std::string NativePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

std::optional<std::string> ResolvePath(std::string_view path, const std::string& base) {
    const std::string native = NativePath(path);
    if (native.empty()) return std::nullopt;
    fs::path current = native.front() == '/' ? fs::path("/") : fs::path(base.empty() ? "." : base);
    for (const std::string& part : Components(native)) {
        if (part == "." || part == "..") {
            current /= part;
            continue;
        }
        if (Exists(current / part)) {
            current /= part;
            continue;
        }
        const std::string want = FoldCase(part);
        std::vector<std::string> matches;
        std::error_code ec;
        // If current cannot be opened as a directory, ec is set, the loop does not run and the
        // lookup ends in nullopt.
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (FoldCase(name) == want) matches.push_back(name);
        }
        if (matches.empty()) return std::nullopt;
        // Directory order is unspecified; taking the smallest name makes the choice repeatable.
        current /= *std::min_element(matches.begin(), matches.end());
    }
    return current.string();
}

std::optional<std::string> ResolveInside(const std::string& folder, std::string_view relative) {
    const std::string native = NativePath(relative);
    if (native.empty() || native.front() == '/') return std::nullopt;
    for (const std::string& part : Components(native))
        if (part == "..") return std::nullopt;
    const std::optional<std::string> found = ResolvePath(native, folder);
    if (!found) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return std::nullopt;
    const fs::path real = fs::canonical(*found, ec);
    if (ec) return std::nullopt;
    // Compares whole components, so /data/skin2 is not taken for a child of /data/skin. The root
    // must be used up entirely for the file to lie within it.
    const auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end()) return std::nullopt;
    return found;
}

}  // namespace plat
