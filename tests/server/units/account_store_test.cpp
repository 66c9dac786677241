// Accounts on disk: password hashes, results applied in one transaction,
// the ranking, and everything still there after the server restarts.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "server/account_store.h"
#include "server/password_hash.h"
#include "tests/server/support/server_harness.h"

namespace server {
namespace {

// Gives each test an empty store in a folder of its own. The path is kept so that a test can close
// the store and open the same file again.
class AccountStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = server_test::MakeTempFolder("accounts");
        m_path = (m_folder / "accounts.db").string();
        ASSERT_TRUE(m_store.Open(m_path));
    }
    void TearDown() override {
        // The database is closed before its folder is deleted.
        m_store.Close();
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
    std::string m_path;
    AccountStore m_store;
};

TEST_F(AccountStoreTest, NamesAreExactAndUnique) {
    ASSERT_TRUE(m_store.Create("Alice", "h1"));
    EXPECT_FALSE(m_store.Create("Alice", "h2"));
    EXPECT_TRUE(m_store.Create("alice", "h3"));  // clients compare names exactly, so do we
    const auto alice = m_store.Find("Alice");
    ASSERT_TRUE(alice);
    // Still the first hash: the refused second Create did not overwrite it.
    EXPECT_EQ(alice->passwordHash, "h1");
    EXPECT_EQ(alice->rating, 0);
    EXPECT_FALSE(m_store.Find("ALICE"));
    // Names are bound, never pasted into SQL.
    EXPECT_TRUE(m_store.Create("x' OR '1'='1", "h4"));
    EXPECT_EQ(m_store.Find("x' OR '1'='1")->passwordHash, "h4");
    // "Alice", "alice" and the quoted name make three; the refused duplicate adds none.
    EXPECT_EQ(m_store.AccountCount(), 3);
}

TEST_F(AccountStoreTest, GamesMoveRatingsAndTalliesAndSurviveReopening) {
    for (const char* n : {"w", "b", "c"}) ASSERT_TRUE(m_store.Create(n, "h"));
    // The numbers are the rating changes of the two players in the order named. Over the three
    // games w gets 2 + 1 + 2 = 5, b gets -2 + 1 = -1 and c gets -2.
    ASSERT_TRUE(m_store.RecordGame({"w", "b", 2, -2, "mate"}));
    ASSERT_TRUE(m_store.RecordGame({"b", "w", 1, 1, "stalemate"}));
    // Here the second player named wins, so w's two wins come from both places in the result.
    ASSERT_TRUE(m_store.RecordGame({"c", "w", -2, 2, "resign"}));
    // A result naming an account that does not exist changes nobody.
    EXPECT_FALSE(m_store.RecordGame({"w", "ghost", 2, -2, "mate"}));

    // Reopening makes the checks below read what was saved in the file, not what the first session
    // held in memory.
    m_store.Close();
    ASSERT_TRUE(m_store.Open(m_path));
    const Account w = *m_store.Find("w");
    EXPECT_EQ(w.rating, 5);
    EXPECT_EQ(w.wins, 2);
    EXPECT_EQ(w.draws, 1);
    EXPECT_EQ(w.losses, 0);
    const Account b = *m_store.Find("b");
    EXPECT_EQ(b.rating, -1);
    EXPECT_EQ(b.losses, 1);
    EXPECT_EQ(b.draws, 1);
    // The refused game against "ghost" is not counted either.
    EXPECT_EQ(m_store.GameCount(), 3);

    const auto top = m_store.Top(2);
    // Must stop the test on failure, because the lines below index both entries.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "w");
    EXPECT_EQ(top[1].name, "b");  // -1 beats c's -2
}

TEST_F(AccountStoreTest, TheFileIsItsOwnersOnly) {
    struct stat info {};
    ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
    // 0077 masks the permission bits of group and others, so a mode of 0600 passes and 0644 fails.
    EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(PasswordHash, SaltedAndVerified) {
    const auto first = HashPassword("secret", HashCost::Minimum());
    const auto second = HashPassword("secret", HashCost::Minimum());
    // Both hashes are dereferenced below, so a failed hashing has to end the test here.
    ASSERT_TRUE(first && second);
    // Equal passwords give different strings, so a check has to go through VerifyPassword and not
    // compare two hashes.
    EXPECT_NE(*first, *second);  // salted
    EXPECT_EQ(first->find("secret"), std::string::npos);
    EXPECT_TRUE(VerifyPassword(*first, "secret"));
    EXPECT_TRUE(VerifyPassword(*second, "secret"));
    EXPECT_FALSE(VerifyPassword(*first, "Secret"));
    EXPECT_FALSE(VerifyPassword(*first, ""));
    // An empty or malformed stored hash has to count as a mismatch for every password.
    EXPECT_FALSE(VerifyPassword("", "secret"));
    EXPECT_FALSE(VerifyPassword("not a hash", "secret"));
}

}  // namespace
}  // namespace server
