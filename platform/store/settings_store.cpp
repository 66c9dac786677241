#include "platform/store/settings_store.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/res/fold_case.h"

namespace plat {
namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// A prepared statement that finalises itself.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// Runs one set-up statement. Two programs opening the database at the same
// moment can meet a lock that SQLite reports at once instead of waiting (it
// would deadlock otherwise), so such a statement is retried for a while.
bool Exec(sqlite3* db, const char* sql, std::string* error) {
    for (int attempt = 0;; ++attempt) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        if (rc == SQLITE_OK) return true;
        const bool busy = (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
        if (!busy || attempt >= 500) {
            SetError(error, message ? message : sqlite3_errmsg(db));
            sqlite3_free(message);
            return false;
        }
        sqlite3_free(message);
        ::usleep(10000);
    }
}

}  // namespace

SettingsStore::~SettingsStore() {
    Close();
}

bool SettingsStore::Open(const std::string& path, std::string* error) {
    Close();
    // Create the file ourselves so it (and the WAL files SQLite derives from
    // it) is readable by its owner only.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, "cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    ::close(fd);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        SetError(error, "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 10000);
    // WAL keeps readers and one writer from blocking each other; NORMAL
    // synchronisation in WAL mode loses nothing when a process dies, only
    // possibly the last writes on a power failure.
    if (!Exec(db, "PRAGMA journal_mode=WAL", error) || !Exec(db, "PRAGMA synchronous=NORMAL", error) ||
        !Exec(db,
              "CREATE TABLE IF NOT EXISTS settings_values ("
              " folded TEXT PRIMARY KEY, name TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL"
              ") WITHOUT ROWID",
              error)) {
        if (error) *error = "cannot prepare " + path + ": " + *error;
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    return true;
}

void SettingsStore::Close() {
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
}

bool SettingsStore::Write(std::string_view name, int type, std::span<const std::uint8_t> data,
                          std::string* error) {
    if (!m_db) {
        SetError(error, "the settings store is not open");
        return false;
    }
    Statement s(m_db,
                "INSERT INTO settings_values (folded, name, type, data) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (folded) DO UPDATE SET type = excluded.type, data = excluded.data");
    if (!s.stmt) {
        SetError(error, sqlite3_errmsg(m_db));
        return false;
    }
    const std::string folded = FoldCase(name);
    static const std::uint8_t kNothing = 0;
    sqlite3_bind_text(s.stmt, 1, folded.data(), int(folded.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s.stmt, 2, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s.stmt, 3, type);
    // An empty value is still a stored value, not NULL.
    sqlite3_bind_blob(s.stmt, 4, data.empty() ? &kNothing : data.data(), int(data.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_DONE) {
        SetError(error, std::string("cannot store \"") + std::string(name) + "\": " + sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

std::optional<StoredValue> SettingsStore::Read(std::string_view name) const {
    if (!m_db) return std::nullopt;
    Statement s(m_db, "SELECT type, data FROM settings_values WHERE folded = ?1");
    if (!s.stmt) return std::nullopt;
    const std::string folded = FoldCase(name);
    sqlite3_bind_text(s.stmt, 1, folded.data(), int(folded.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_ROW) return std::nullopt;
    StoredValue v;
    v.type = sqlite3_column_int(s.stmt, 0);
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.stmt, 1));
    const int size = sqlite3_column_bytes(s.stmt, 1);
    if (bytes && size > 0) v.data.assign(bytes, bytes + size);
    return v;
}

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.config";
}

bool MakeFolders(const std::string& folder, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path built;
    for (const fs::path& part : fs::path(folder)) {
        built /= part;
        if (fs::is_directory(built, ec)) continue;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            SetError(error, "cannot create " + built.string() + ": " + std::strerror(errno));
            return false;
        }
        if (!fs::is_directory(built, ec)) {
            SetError(error, built.string() + " is not a folder");
            return false;
        }
    }
    return true;
}

}  // namespace plat
