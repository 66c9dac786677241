/*
 * Exercises CRegistryKey, a store of named values kept as a database in a folder. Values are
 * written through the key, often read back after Reopen() so that they must come from disk, and
 * compared by bytes, because a value may be read as another type than it was written. Protected
 * strings depend in addition on a key file in the same folder. The fixture gives its tests a
 * folder each; the last two tests open keys of their own, one by registry-style path and one that
 * cannot open.
 */
#include "skinui/registry_key.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Removes what an earlier run left, so values or a key file from it cannot influence the result.
fs::path Fresh(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("regkey_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so tests in this fixture do not see one
        // another's values.
        m_dir = Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_EQ(m_key.OpenFolder(m_dir.string()), 0) << m_key.LastError();
    }
    // Closing first makes the following reads depend on what was stored, not on what the open key
    // holds. An ASSERT in here only leaves this helper; the calling test goes on.
    void Reopen() {
        m_key.Close();
        ASSERT_EQ(m_key.OpenFolder(m_dir.string()), 0);
    }
    fs::path m_dir;
    CRegistryKey m_key;
};

TEST_F(RegistryKeyTest, RoundTripsAcrossAReopen) {
    // The length is given because the data contains a zero byte; without it the string would end
    // after the a.
    const std::string binary("a\0b\nc", 5);
    const std::string big(10000, '\0');
    for (int v : {0, -1, INT_MIN, INT_MAX}) ASSERT_TRUE(m_key.WriteInt("int" + std::to_string(v), v));
    ASSERT_TRUE(m_key.WriteString("Preferences/Folder", "MP3\\GUITAR\\"));
    ASSERT_TRUE(m_key.WriteString("text", "Шах и Мат! \"quoted\" \\ = \t\n"));
    ASSERT_TRUE(m_key.WriteString("empty", ""));
    ASSERT_TRUE(m_key.WriteBinary("board0", binary.data(), int(binary.size())));
    ASSERT_TRUE(m_key.WriteBinary("big", big.data(), int(big.size())));
    ASSERT_TRUE(m_key.WriteInt("skin\\board", 1));
    ASSERT_TRUE(m_key.WriteInt("skin/board", 2));
    Reopen();
    // Written as int and read as INT, which checks the case-blind names along with the extreme
    // values.
    for (int v : {0, -1, INT_MIN, INT_MAX}) EXPECT_EQ(m_key.GetInt("INT" + std::to_string(v), 7), v);
    EXPECT_EQ(m_key.GetString("Preferences/folder", nullptr), "MP3\\GUITAR\\");
    EXPECT_EQ(m_key.GetString("TEXT", nullptr), "Шах и Мат! \"quoted\" \\ = \t\n");
    // A stored empty text counts as present, so the default is not used.
    EXPECT_EQ(m_key.GetString("empty", "default"), "");
    std::vector<std::uint8_t> data;
    int length = -1;
    m_key.ReadBinary("BOARD0", data, length);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::string(data.begin(), data.end()), binary);
    m_key.ReadBinary("big", data, length);
    EXPECT_EQ(length, 10000);
    EXPECT_EQ(m_key.GetInt("skin\\board", 0), 1);  // "\" and "/" are different names
    EXPECT_EQ(m_key.GetInt("SKIN/BOARD", 0), 2);
}

TEST_F(RegistryKeyTest, ReadsOfMissingValuesGiveDefaults) {
    EXPECT_EQ(m_key.GetInt("none", 42), 42);
    EXPECT_EQ(m_key.GetString("none", "dflt"), "dflt");
    std::string s = "junk";
    m_key.ReadString("none", s, nullptr);
    // A null default reads as an empty text, and the old content of the string is replaced.
    EXPECT_EQ(s, "");
    std::vector<std::uint8_t> data{1, 2, 3};
    int length = 99;
    m_key.ReadBinary("none", data, length);
    // The length is what tells a caller that nothing was read, since the vector keeps its old
    // bytes.
    EXPECT_EQ(length, 0);
    EXPECT_EQ(data.size(), 3u);  // left untouched
}

TEST_F(RegistryKeyTest, ValuesReadAcrossTypes) {
    // Each value is read as whatever the reader asks for, byte for byte.
    ASSERT_TRUE(m_key.WriteString("abc", "abc"));    // 4 bytes with its zero
    ASSERT_TRUE(m_key.WriteString("abcd", "abcd"));  // 5 bytes: too long for an int
    // Stored low byte first as 41 42 43 00, which reads back as the text ABC with its terminator.
    ASSERT_TRUE(m_key.WriteInt("ABC as int", 0x00434241));
    ASSERT_TRUE(m_key.WriteBinary("ab", "ab", 2));  // no terminating zero
    ASSERT_TRUE(m_key.WriteBinary("zero", "", 0));
    // The bytes 61 62 63 00 fill an int exactly, low byte first.
    EXPECT_EQ(m_key.GetInt("abc", -5), 0x00636261);
    EXPECT_EQ(m_key.GetInt("abcd", -5), -5);
    EXPECT_EQ(m_key.GetString("ABC AS INT", nullptr), "ABC");
    EXPECT_EQ(m_key.GetString("ab", nullptr), "ab");
    EXPECT_EQ(m_key.GetInt("ab", -5), 0x6261);  // short values zero-extend
    // No bytes at all gives the default, not zero.
    EXPECT_EQ(m_key.GetInt("zero", -5), -5);
    std::vector<std::uint8_t> data{9};
    int length = 99;
    m_key.ReadBinary("zero", data, length);
    EXPECT_EQ(length, 0);
}

// A value stored with no bytes at all, whatever its type, reads as an empty text: there is no
// byte to read, not even a terminator.
TEST_F(RegistryKeyTest, ValuesWithoutBytesReadAsEmptyTexts) {
    const struct {
        const char* name;
        int type;
    } cases[] = {
        {"string", plat::kSettingsString},
        {"binary", plat::kSettingsBinary},
        {"dword", plat::kSettingsDword},
        {"unknown type", 9},
    };
    {
        // The same database, as another program or a hand edit writes it.
        plat::SettingsStore raw;
        ASSERT_TRUE(raw.Open((m_dir / "settings.db").string()));
        for (const auto& c : cases) ASSERT_TRUE(raw.Write(c.name, c.type, {}));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_key.GetString(c.name, "default"), "");
        // The starting content shows that the read really overwrites it, and with an empty text
        // instead of the default.
        std::string secret = "x";
        m_key.ReadProtectedString(c.name, secret, "default");
        EXPECT_EQ(secret, "");
        EXPECT_EQ(m_key.GetInt(c.name, -5), -5);
    }
}

TEST_F(RegistryKeyTest, NamesCompareWithoutCaseRussianIncluded) {
    ASSERT_TRUE(m_key.WriteString("passИван", "1"));
    // Differs from the first name only in case, so it replaces that value instead of adding a
    // second one.
    ASSERT_TRUE(m_key.WriteString("PASSиВАН", "2"));
    EXPECT_EQ(m_key.GetString("passиван", nullptr), "2");
    ASSERT_TRUE(m_key.WriteInt("rating_Ёж 100%", 5));
    EXPECT_EQ(m_key.GetInt("RATING_ёж 100%", 0), 5);
}

TEST_F(RegistryKeyTest, ProtectedValueIsNotStoredInTheClear) {
    // Mixes Latin and Cyrillic letters, so multi-byte text has to survive sealing too; the file
    // scan below looks for the Latin start only.
    const std::string secret = "Very-Secret-Пароль-31337";
    ASSERT_TRUE(m_key.WriteProtectedString("passBob", secret)) << m_key.LastError();
    std::string back;
    m_key.ReadProtectedString("PASSBOB", back, "");
    EXPECT_EQ(back, secret);
    // Plain readers never hand out the sealed bytes.
    EXPECT_EQ(m_key.GetString("passBob", "dflt"), "dflt");
    Reopen();
    m_key.ReadProtectedString("passBob", back, "");
    EXPECT_EQ(back, secret);
    // The database, its journal files and the key are the user's alone.
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none)
            << entry.path();
    // The scan reads the raw files with the key closed. The later Reopen() then closes it once
    // more, so Close has to accept a key that is already closed.
    m_key.Close();
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("Very-Secret"), std::string::npos) << entry.path();
    }
    const auto keyStatus = fs::status(m_dir / "protect.key");
    // Exactly read and write for the owner; an execute bit would fail this too.
    EXPECT_EQ(keyStatus.permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // Without its key the value reads as the default, never as garbage.
    fs::remove(m_dir / "protect.key");
    // Opening succeeds without the key file; only the sealed value becomes unreadable.
    Reopen();
    m_key.ReadProtectedString("passBob", back, "none");
    EXPECT_EQ(back, "none");
}

TEST_F(RegistryKeyTest, PlainValueIsStillReadAsProtected) {
    // Stored unsealed under a name that is then read as protected: the reader returns it as it
    // stands, and a later protected write replaces it under the same name.
    ASSERT_TRUE(m_key.WriteString("passAlice", "plain"));
    std::string back;
    m_key.ReadProtectedString("passAlice", back, "");
    EXPECT_EQ(back, "plain");
    ASSERT_TRUE(m_key.WriteProtectedString("passAlice", "sealed"));
    m_key.ReadProtectedString("passAlice", back, "");
    EXPECT_EQ(back, "sealed");
}

TEST(RegistryKey, OpensInTheUserConfigFolder) {
    // Points the configuration folder at a temp folder, so the test does not touch the user's real
    // settings.
    const fs::path home = Fresh("xdg");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    {
        CRegistryKey key;
        ASSERT_EQ(key.Open("Software\\Brisquel\\Korvendal 20"), 0) << key.LastError();
        // The leading Software part is dropped and the remaining parts become nested folders under
        // the configuration folder.
        EXPECT_EQ(fs::path(key.Folder()), home / "Brisquel" / "Korvendal 20");
        ASSERT_TRUE(key.WriteInt("turned", 1));
        EXPECT_TRUE(fs::exists(home / "Brisquel" / "Korvendal 20" / "settings.db"));
        // A path with parent steps is refused with a non-zero result.
        EXPECT_NE(key.Open("Software\\..\\..\\etc"), 0);
    }
    // An unset variable and an empty one are different states, so each is restored in its own way.
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST(RegistryKey, WithoutAKeyReadsGiveDefaultsAndWritesFail) {
    const fs::path dir = Fresh("nokey");
    // A plain file stands where a parent folder would be needed, so the folder cannot be created
    // and opening must fail.
    std::ofstream(dir / "file") << "x";
    CRegistryKey key;
    EXPECT_NE(key.OpenFolder((dir / "file" / "key").string()), 0);
    EXPECT_FALSE(key.LastError().empty());
    EXPECT_FALSE(key.WriteInt("a", 1));
    EXPECT_FALSE(key.WriteString("a", "x"));
    EXPECT_FALSE(key.WriteBinary("a", "x", 1));
    EXPECT_FALSE(key.WriteProtectedString("a", "x"));
    // Reads on a key that did not open still return the caller's default, and a null default again
    // gives an empty text.
    EXPECT_EQ(key.GetInt("a", 3), 3);
    EXPECT_EQ(key.GetString("a", nullptr), "");
}

}  // namespace
