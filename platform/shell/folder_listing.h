#pragma once
// What the folder picker reads from the file system: where it opens, which
// sub-folders it offers and the form of the folder it hands back.

#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct FolderListing {
    std::vector<std::string> names;  // sub-folders, sorted without regard to case
    std::string error;               // why the folder could not be read; empty when it could
    bool Ok() const { return error.empty(); }
};

// The sub-folders of folder a user picks from: hidden ones (a leading '.')
// are left out, links to folders are kept. A folder that cannot be read
// gives no names and the reason.
FolderListing ListSubfolders(const std::string& folder);

// The absolute folder a picker opens for a folder given as stored settings
// keep it: relative to base unless absolute, "\" read as "/", each part
// matched without regard to case. When a part does not name a folder, the
// picker opens at the deepest folder found before it.
std::string StartFolder(std::string_view folder, const std::string& base = ".");

// The folder one level up ("/" stays "/").
std::string ParentFolder(const std::string& folder);
// folder followed by name, with one "/" between them.
std::string ChildFolder(const std::string& folder, const std::string& name);
// Callers form file paths by plain concatenation, so a chosen folder ends in "/".
std::string WithTrailingSeparator(std::string folder);

}  // namespace plat
