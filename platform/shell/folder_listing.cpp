/*
 * Lists sub-folders for the pickers and does the path arithmetic by which they climb and descend.
 * StartFolder walks a stored path part by part, and both it and ParentFolder return paths in the
 * form Normal gives, so callers can compare them as plain strings. ListSubfolders reports a folder
 * it cannot read through the error text of its result.
 */
#include "platform/shell/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/res/fold_case.h"
#include "platform/res/path_resolve.h"

namespace plat {
namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Absolute and without ".", ".." or a trailing "/" (except the root itself).
std::string Normal(const fs::path& path) {
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    if (ec) abs = path;
    // Normalising works on the text alone: ".." removes the part before it without following
    // links.
    std::string out = abs.lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out.empty() ? std::string("/") : out;
}

}  // namespace

FolderListing ListSubfolders(const std::string& folder) {
    FolderListing out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // A separate code, so that one entry whose type cannot be read is skipped without ending
        // the loop.
        std::error_code typeError;
        if (it->is_directory(typeError)) out.names.push_back(name);
    }
    if (ec) {
        // Drops names gathered before a failure midway, so a result has either names or an error.
        out.names.clear();
        out.error = ec.message();
        return out;
    }
    std::sort(out.names.begin(), out.names.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = FoldCase(a), fb = FoldCase(b);
        // Names equal but for case fall back to byte order, which keeps the sort stable between
        // runs: "A" comes before "a".
        return fa != fb ? fa < fb : a < b;
    });
    return out;
}

std::string StartFolder(std::string_view folder, const std::string& base) {
    const std::string native = NativePath(folder);
    std::string current = Normal(!native.empty() && native.front() == '/' ? fs::path("/") : fs::path(base));
    std::size_t start = 0;
    while (start < native.size()) {
        // For the last part find gives npos, which min turns into the length; start then passes
        // the end and the loop stops.
        const std::size_t end = std::min(native.find('/', start), native.size());
        const std::string part = native.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = ParentFolder(current);
            continue;
        }
        const std::optional<std::string> found = ResolvePath(part, current);
        if (!found || !IsFolder(*found)) break;
        current = Normal(*found);
    }
    return current;
}

std::string ParentFolder(const std::string& folder) {
    // The parent of "/" is "/" again, and the pickers rely on that to stop climbing and to leave
    // out the entry that goes up.
    return Normal(fs::path(folder).parent_path());
}

std::string ChildFolder(const std::string& folder, const std::string& name) {
    // The root already ends in "/", so "/" and "usr" give "/usr"; an empty folder gives the bare
    // name.
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace plat
