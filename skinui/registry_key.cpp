/*
 * Keeps typed settings in a database inside one folder per key. Open turns a key path into a
 * folder and OpenFolder attaches the store. Writers turn their value into bytes and go through
 * Store, which records a failure, while readers fetch by name and fall back to a default or a zero
 * length. Protected strings also pass through m_protector, whose key file lies beside the
 * database.
 */
#include "skinui/registry_key.h"

#include <cstdio>
#include <cstring>

#include "platform/res/fold_case.h"
#include "platform/res/path_resolve.h"

namespace {

constexpr const char* kDatabase = "settings.db";
constexpr const char* kKeyFile = "protect.key";

std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

CRegistryKey::~CRegistryKey() {
    Close();
}

long CRegistryKey::Open(std::string_view subkey) {
    // The key's path below the user's root becomes folders of the
    // configuration folder; "Software" is implied by that folder.
    std::string rel = plat::NativePath(subkey);
    // The test runs on a folded copy and the erase on the original, so the rest keeps its case:
    // "software/A/b" becomes "A/b". 9 is the length of "SOFTWARE/".
    if (plat::FoldCase(rel).rfind("SOFTWARE/", 0) == 0) rel.erase(0, 9);
    while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
    // Two dots in a row are refused anywhere, even in "a..b", so the path cannot climb out of the
    // configuration folder. This returns before OpenFolder, so a key that is already open stays
    // open.
    if (rel.empty() || rel == "." || rel.find("..") != std::string::npos) {
        Fail("bad settings key \"" + std::string(subkey) + "\"");
        return 1;
    }
    return OpenFolder(plat::ConfigFolder() + "/" + rel);
}

// The previous key is closed first, so after a failure Folder() is empty. The folder must exist
// before the database in it can be opened.
long CRegistryKey::OpenFolder(const std::string& folder) {
    Close();
    std::string error;
    if (!plat::MakeFolders(folder, &error) || !m_store.Open(folder + "/" + kDatabase, &error)) {
        Fail(error);
        return 1;
    }
    m_folder = folder;
    m_lastError.clear();
    return 0;
}

void CRegistryKey::Close() {
    m_store.Close();
    // Loading is skipped while a key is loaded, so without this the next folder's values would be
    // handled with the previous folder's key.
    m_protector.Unload();
    m_folder.clear();
}

// Returns false so that writers can end with "return Fail(...)".
bool CRegistryKey::Fail(const std::string& why) const {
    m_lastError = why;
    std::fprintf(stderr, "korvendal: settings: %s\n", why.c_str());
    return false;
}

bool CRegistryKey::Store(std::string_view name, int type, std::span<const std::uint8_t> data) {
    std::string error;
    if (!m_store.Write(name, type, data, &error)) return Fail(error);
    return true;
}

// Stored low byte first on every machine: 258 becomes 02 01 00 00. The unsigned cast lets negative
// values be split the same way, -1 giving four FF bytes.
bool CRegistryKey::WriteInt(std::string_view name, int value) {
    const auto u = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                                   std::uint8_t(u >> 24)};
    return Store(name, plat::kSettingsDword, bytes);
}

void CRegistryKey::ReadInt(std::string_view name, int& value, int defaultValue) const {
    const auto v = m_store.Read(name);
    // The type is not checked, only the size: the string "1", stored as 31 00, reads as 49.
    if (!v || v->data.empty() || v->data.size() > 4) {
        value = defaultValue;
        return;
    }
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < v->data.size(); ++i) u |= std::uint32_t(v->data[i]) << (8 * i);
    value = static_cast<int>(u);
}

int CRegistryKey::GetInt(std::string_view name, int defaultValue) const {
    int value = defaultValue;
    ReadInt(name, value, defaultValue);
    return value;
}

// A zero byte inside value is stored, but ReadString stops at it.
bool CRegistryKey::WriteString(std::string_view name, std::string_view value) {
    std::vector<std::uint8_t> bytes(value.begin(), value.end());
    bytes.push_back(0);
    return Store(name, plat::kSettingsString, bytes);
}

void CRegistryKey::ReadString(std::string_view name, std::string& value, const char* defaultValue) const {
    const auto v = m_store.Read(name);
    if (!v || v->type == plat::kSettingsProtected) {
        value = defaultValue ? defaultValue : "";
        return;
    }
    // A value may hold no bytes at all, not even a terminator.
    const std::string_view stored(reinterpret_cast<const char*>(v->data.data()), v->data.size());
    // With no zero byte, find gives npos and substr takes everything.
    value.assign(stored.substr(0, stored.find('\0')));
}

std::string CRegistryKey::GetString(std::string_view name, const char* defaultValue) const {
    std::string value;
    ReadString(name, value, defaultValue);
    return value;
}

bool CRegistryKey::WriteBinary(std::string_view name, const void* data, int length) {
    // Null is accepted with length 0. A negative length would become a huge size in the cast
    // below.
    if (length < 0 || (length > 0 && !data)) return Fail("bad byte block for \"" + std::string(name) + "\"");
    return Store(name, plat::kSettingsBinary, {static_cast<const std::uint8_t*>(data), std::size_t(length)});
}

void CRegistryKey::ReadBinary(std::string_view name, std::vector<std::uint8_t>& data, int& length) const {
    const auto v = m_store.Read(name);
    if (!v || v->type == plat::kSettingsProtected) {
        length = 0;
        return;
    }
    // An empty stored block also gives length 0 but empties data, unlike a missing value.
    data = std::move(v->data);
    length = int(data.size());
}

bool CRegistryKey::WriteProtectedString(std::string_view name, std::string_view value) {
    // m_folder is empty while closed, which would put the key file's path at the file system's
    // root.
    if (!IsOpen()) return Fail("the settings store is not open");
    std::string error;
    if (!m_protector.IsLoaded() && !m_protector.Load(m_folder + "/" + kKeyFile, true, &error))
        return Fail(error);
    const auto sealed = m_protector.Seal(Bytes(value));
    if (!sealed) return Fail("cannot protect \"" + std::string(name) + "\"");
    return Store(name, plat::kSettingsProtected, *sealed);
}

void CRegistryKey::ReadProtectedString(std::string_view name, std::string& value,
                                       const char* defaultValue) const {
    const auto v = m_store.Read(name);
    if (!v || v->type != plat::kSettingsProtected) {
        ReadString(name, value, defaultValue);
        return;
    }
    // Set before the key is loaded, so a failed load and a failed Unseal both leave the default.
    value = defaultValue ? defaultValue : "";
    if (!m_protector.IsLoaded() && !m_protector.Load(m_folder + "/" + kKeyFile, false)) return;
    const auto plain = m_protector.Unseal(v->data);
    if (plain) value.assign(plain->begin(), plain->end());
}
