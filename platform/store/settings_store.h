#pragma once
// The settings key: one flat table of typed values in an SQLite database.
// Names compare without regard to case ("/" and "\" are plain characters of
// a name) and keep the spelling they were first written with. Every write is
// its own transaction; the database runs in WAL mode with a busy timeout, so
// a second running program or a crash loses no committed value.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace plat {

// Value types, numbered as the stored values of the settings key always were,
// plus one of our own for values protected for the current user.
enum SettingsType : int {
    kSettingsString = 1,
    kSettingsBinary = 3,
    kSettingsDword = 4,
    kSettingsProtected = 0x100,
};

struct StoredValue {
    int type = 0;
    std::vector<std::uint8_t> data;
};

class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens the database file, creating it (mode 0600) and its table when
    // missing. Fails with a reason in error.
    bool Open(const std::string& path, std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    // Stores one value in its own transaction; false (with a reason) when the
    // store is closed or the database refuses the write.
    bool Write(std::string_view name, int type, std::span<const std::uint8_t> data,
               std::string* error = nullptr);

    // The stored value, or nothing when it is missing or the store is closed.
    std::optional<StoredValue> Read(std::string_view name) const;

private:
    sqlite3* m_db = nullptr;
};

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, else $HOME/.config.
std::string ConfigFolder();

// Creates folder and its missing parents (new ones with mode 0700).
bool MakeFolders(const std::string& folder, std::string* error = nullptr);

}  // namespace plat
