/*
 * Stores player accounts and finished games in an SQLite file. Open has to succeed first: while
 * m_db is null no statement prepares, and calls return false, nothing or zero. Queries with values
 * go through Statement, which owns a prepared statement for one scope, and account rows become
 * Account values in ReadAccount. RecordGame joins two ApplyDelta calls and a history row in one
 * transaction, so a game counts for both players or for neither.
 */
#include "server/account_store.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace server {
namespace {

// A prepared statement that finalises itself; every value from outside is
// bound, never written into the SQL text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // A null database or SQL that fails to compile leaves m_stmt null, which Ok reports.
        if (db) sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    void Bind(int index, std::string_view blob) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end before Step runs.
        sqlite3_bind_blob(m_stmt, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    }
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, int value) { sqlite3_bind_int(m_stmt, index, value); }
    int Step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    int Int(int column) const { return sqlite3_column_int(m_stmt, column); }
    std::string Bytes(int column) const {
        // SQLite gives a null pointer for a zero-length blob as well as for NULL; both become an
        // empty string.
        const void* data = sqlite3_column_blob(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                    : std::string();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errmsg(db);
    // SQLite allocated the message, so SQLite must free it; null is accepted.
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// IF NOT EXISTS lets this run at each Open without touching stored rows. Names are blobs and
// compare byte for byte, so case matters. SQLite never treats a blob as equal to text, so names
// must be bound with Bind, not BindText.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " name BLOB PRIMARY KEY, password_hash TEXT NOT NULL, rating INTEGER NOT NULL DEFAULT 0,"
    " wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0, draws INTEGER NOT NULL DEFAULT 0,"
    " created INTEGER NOT NULL DEFAULT (strftime('%s','now')));"
    "CREATE TABLE IF NOT EXISTS games ("
    " id INTEGER PRIMARY KEY, white BLOB NOT NULL, black BLOB NOT NULL, white_delta INTEGER NOT NULL,"
    " black_delta INTEGER NOT NULL, reason TEXT NOT NULL,"
    " ended INTEGER NOT NULL DEFAULT (strftime('%s','now')));";

// The column numbers follow the SELECT lists in Find and Top; all three must change together.
Account ReadAccount(const Statement& s) {
    Account a;
    a.name = s.Bytes(0);
    a.passwordHash = s.Bytes(1);
    a.rating = s.Int(2);
    a.wins = s.Int(3);
    a.losses = s.Int(4);
    a.draws = s.Int(5);
    return a;
}

// A failed query also gives 0, so the result cannot tell an error from an empty table.
int CountRows(sqlite3* db, const char* sql) {
    Statement s(db, sql);
    return s.Step() == SQLITE_ROW ? s.Int(0) : 0;
}

}  // namespace

AccountStore::~AccountStore() {
    Close();
}

bool AccountStore::Open(const std::string& path, std::string* error) {
    // Whatever was open is closed first, so a failed Open leaves the store closed, not on the
    // former file.
    Close();
    // Password hashes are in here: the file is its owner's only.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    sqlite3* db = nullptr;
    // No create flag is needed, as the open call above has already made the file.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        if (error) *error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite usually hands out a handle even when opening fails, and it must still be closed;
        // null does no harm.
        sqlite3_close(db);
        return false;
    }
    // A lock held by another connection is waited for, up to 5 seconds, before a call fails as
    // busy.
    sqlite3_busy_timeout(db, 5000);
    std::string reason;
    if (!Exec(db, "PRAGMA journal_mode=WAL", &reason) || !Exec(db, "PRAGMA synchronous=NORMAL", &reason) ||
        !Exec(db, kSchema, &reason)) {
        if (error) *error = "cannot prepare " + path + ": " + reason;
        sqlite3_close(db);
        return false;
    }
    // Set only once the schema is in place, so other methods never see a half-prepared database.
    m_db = db;
    return true;
}

void AccountStore::Close() {
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
}

std::optional<Account> AccountStore::Find(std::string_view name) const {
    Statement s(m_db,
                "SELECT name, password_hash, rating, wins, losses, draws FROM accounts WHERE name = ?1");
    if (!s.Ok()) return std::nullopt;
    s.Bind(1, name);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return ReadAccount(s);
}

bool AccountStore::Create(std::string_view name, const std::string& passwordHash) {
    Statement s(m_db, "INSERT INTO accounts (name, password_hash) VALUES (?1, ?2)");
    if (!s.Ok()) return false;
    s.Bind(1, name);
    s.BindText(2, passwordHash);
    // The primary key makes the insert fail for a name already taken, so a duplicate returns false
    // and leaves the existing account as it was.
    return s.Step() == SQLITE_DONE;
}

bool AccountStore::ApplyDelta(std::string_view name, int delta) {
    // The delta alone decides which counter moves: 2 adds a win, 1 a draw, -1 a loss, and 0
    // changes none of them.
    Statement s(
        m_db,
        "UPDATE accounts SET rating = rating + ?2, wins = wins + (?2 > 1), losses = losses + (?2 < 0),"
        " draws = draws + (?2 = 1) WHERE name = ?1");
    if (!s.Ok()) return false;
    s.Bind(1, name);
    s.Bind(2, delta);
    // A result for a name without an account must not count for the other player either.
    return s.Step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

bool AccountStore::RecordGame(const GameResult& result) {
    // IMMEDIATE takes the write lock at the start, so any wait for another writer happens here and
    // not between the updates.
    if (!m_db || !Exec(m_db, "BEGIN IMMEDIATE")) return false;
    // If the second player's update fails, the first one's is already made and relies on the
    // ROLLBACK below.
    bool ok = ApplyDelta(result.white, result.whiteDelta) && ApplyDelta(result.black, result.blackDelta);
    if (ok) {
        // The inner block finalises this statement before COMMIT runs.
        Statement s(
            m_db,
            "INSERT INTO games (white, black, white_delta, black_delta, reason) VALUES (?1, ?2, ?3, ?4, ?5)");
        s.Bind(1, result.white);
        s.Bind(2, result.black);
        s.Bind(3, result.whiteDelta);
        s.Bind(4, result.blackDelta);
        s.BindText(5, result.reason);
        ok = s.Ok() && s.Step() == SQLITE_DONE;
    }
    if (ok && Exec(m_db, "COMMIT")) return true;
    // Reached after a failed COMMIT too, so no transaction stays open to block the next BEGIN.
    Exec(m_db, "ROLLBACK");
    return false;
}

// Equal ratings are ordered by name, which keeps the list stable between calls. SQLite reads a
// negative limit as no limit.
std::vector<Account> AccountStore::Top(int limit) const {
    std::vector<Account> top;
    Statement s(m_db,
                "SELECT name, password_hash, rating, wins, losses, draws FROM accounts"
                " ORDER BY rating DESC, name ASC LIMIT ?1");
    if (!s.Ok()) return top;
    s.Bind(1, limit);
    while (s.Step() == SQLITE_ROW) top.push_back(ReadAccount(s));
    return top;
}

int AccountStore::AccountCount() const {
    return m_db ? CountRows(m_db, "SELECT COUNT(*) FROM accounts") : 0;
}

int AccountStore::GameCount() const {
    return m_db ? CountRows(m_db, "SELECT COUNT(*) FROM games") : 0;
}

}  // namespace server
