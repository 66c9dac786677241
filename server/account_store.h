#pragma once
// The server's accounts and finished games, in one SQLite database. Names are
// compared byte for byte, as clients compare them. A finished game changes
// both players' accounts and adds its row in one transaction, so a crash never
// leaves half a result.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

struct Account {
    std::string name;
    std::string passwordHash;
    int rating = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

// One finished game: each side's rating change (+2 win, -2 loss, +1 draw)
// and why it ended ("mate", "stalemate", "resign", "left").
struct GameResult {
    std::string white;
    std::string black;
    int whiteDelta = 0;
    int blackDelta = 0;
    std::string reason;
};

// The two writes are virtual so that a test can make them fail as a full disk would.
class AccountStore {
public:
    AccountStore() = default;
    virtual ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Opens (creating, mode 0600) the database and its tables.
    bool Open(const std::string& path, std::string* error = nullptr);
    void Close();

    std::optional<Account> Find(std::string_view name) const;
    // A new account with rating 0; false when the name exists or the write fails.
    virtual bool Create(std::string_view name, const std::string& passwordHash);
    // False when the write fails or either player has no account; nothing is changed then.
    virtual bool RecordGame(const GameResult& result);

    // The best accounts by rating, then by name; at most limit of them.
    std::vector<Account> Top(int limit) const;
    int AccountCount() const;
    int GameCount() const;

private:
    bool ApplyDelta(std::string_view name, int delta);

    sqlite3* m_db = nullptr;
};

}  // namespace server
