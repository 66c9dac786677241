#pragma once
// Stored paths may use "\" or "/" (doubled or not) and any letter case, as
// the settings and file lists keep them. These helpers find the file such a
// path means on a case-sensitive file system, without changing the current
// directory.

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// "\" becomes "/" and runs of "/" become one.
std::string NativePath(std::string_view path);

// The existing path that `path` (relative to base when not absolute) names,
// each component matched exactly when it exists, else without regard to case
// (the first match in byte order when several differ only in case).
std::optional<std::string> ResolvePath(std::string_view path, const std::string& base = ".");

// As ResolvePath, for a relative path that must stay inside folder: absolute
// paths, ".." components and symbolic links leading outside are refused.
std::optional<std::string> ResolveInside(const std::string& folder, std::string_view relative);

}  // namespace plat
