#include "skinui/file_list.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include <sys/stat.h>

#include "platform/res/fold_case.h"
#include "platform/res/path_resolve.h"

namespace fs = std::filesystem;

namespace {

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The extension a type word searches for. Skin packs are zip archives here,
// where they used to be libraries.
std::string MaskExtension(std::string_view word, bool knownWordsOnly) {
    if (word == "JPEG") return "JPG";
    if (word == "DLL") return "ZIP";
    if (!knownWordsOnly || word == "TXT" || word == "BMP" || word == "MP3") return std::string(word);
    return {};
}

// "*.EXT" matches names ending in ".EXT" in any case; "*." names without a '.'.
bool MatchesMask(const std::string& name, const std::string& mask) {
    const std::string ext = mask.substr(2);
    if (ext.empty()) return name.find('.') == std::string::npos;
    return name.size() > ext.size() + 1 && name[name.size() - ext.size() - 1] == '.' &&
           plat::EqualsNoCase(std::string_view(name).substr(name.size() - ext.size()), ext);
}

using FolderId = std::pair<dev_t, ino_t>;

}  // namespace

CFileEntry::CFileEntry(std::string_view directory, std::string_view name)
    : m_directory(plat::FoldCase(directory)), m_name(plat::FoldCase(name)) {}

void CFileEntry::DeriveType() {
    const std::size_t dot = m_name.find('.');
    if (dot == std::string::npos) {
        m_baseName.clear();
        m_resourceType = m_name;
        return;
    }
    m_baseName = LowerAscii(m_name.substr(0, dot));
    m_resourceType = plat::FoldCase(m_name.substr(dot + 1));
    if (m_resourceType == "JPG")
        m_resourceType = "JPEG";
    else if (m_resourceType == "BMP")
        m_resourceType = "BITMAP";
}

const CFileEntry* CFileList::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_entries[std::size_t(index)].get();
}

void CFileList::SetType(std::string_view word, const std::string& base) {
    m_type = std::string(word);
    m_mask = "*." + MaskExtension(word, true);
    Search(base, "");
}

void CFileList::SearchIn(std::string_view folder, std::string_view word, const std::string& base) {
    Clear();
    m_type = std::string(word);
    m_mask = "*." + MaskExtension(word, false);
    std::string prefix(folder);
    // Paths are formed by plain concatenation, so the folder must end in a separator.
    if (!prefix.empty() && prefix.back() != '\\' && prefix.back() != '/')
        prefix += prefix.find('\\') != std::string::npos ? '\\' : '/';
    const auto resolved = prefix.empty() ? std::optional<std::string>(base) : plat::ResolvePath(prefix, base);
    if (!resolved) return;
    Search(*resolved, prefix);
}

void CFileList::Search(const std::string& nativeFolder, const std::string& prefix) {
    // An explicit stack keeps deep trees off the call stack; the visited set
    // stops loops made by links. Each folder's own files come before its
    // subfolders, which are walked depth first.
    struct Pending {
        fs::path folder;
        std::string prefix;
    };
    std::set<FolderId> visited;
    std::vector<Pending> stack{{nativeFolder, prefix}};
    while (!stack.empty()) {
        Pending at = std::move(stack.back());
        stack.pop_back();
        struct stat st {};
        if (::stat(at.folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        if (!visited.insert({st.st_dev, st.st_ino}).second) continue;

        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(at.folder, ec), end; !ec && it != end; it.increment(ec))
            names.push_back(it->path().filename().string());
        // Listing order is whatever the file system gives; sort it so the list
        // is the same on every machine.
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            const std::string fa = plat::FoldCase(a), fb = plat::FoldCase(b);
            return fa != fb ? fa < fb : a < b;
        });
        std::vector<Pending> subfolders;
        for (const std::string& name : names) {
            std::error_code sec;
            const fs::file_status status = fs::status(at.folder / name, sec);
            if (sec) continue;
            if (fs::is_regular_file(status) && MatchesMask(name, m_mask))
                m_entries.push_back(std::make_unique<CFileEntry>(at.prefix, name));
            else if (fs::is_directory(status))
                subfolders.push_back({at.folder / name, at.prefix + name + "//"});
        }
        for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it) stack.push_back(std::move(*it));
    }
}
