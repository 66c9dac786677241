/*
 * Checks that settings keep their data and type across a reopen, that failures are reported, and
 * that finished writes survive rival or killed processes. The process tests fork children that
 * open their own store on the same file after the fork, so no open store is shared. Pipes start
 * the children together or carry their progress, and the parent opens the database only once they
 * have ended.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plat {
namespace {

namespace fs = std::filesystem;

fs::path Fresh(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("store_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A view, not a copy: a temporary string may be passed straight into a call, but the span must not
// be kept after that statement.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Appends rather than using operator+, which trips a false -Wrestrict in GCC 12.
std::string Name(std::string_view prefix, int i, std::size_t dots = 0) {
    std::string s(prefix);
    s += std::to_string(i);
    s.append(dots, '.');
    return s;
}

std::string Text(const std::optional<StoredValue>& v) {
    return v ? std::string(v->data.begin(), v->data.end()) : "<missing>";
}

TEST(SettingsStore, ValuesSurviveAReopenWithTheirTypes) {
    const std::string db = (Fresh("reopen") / "settings.db").string();
    {
        // The inner scope destroys this store before the next one opens, so what is read later
        // comes from the file.
        SettingsStore s;
        ASSERT_TRUE(s.Open(db));
        // Backslash and slash make two separate names, whereas names that differ only in case are
        // one.
        ASSERT_TRUE(s.Write("skin\\board", kSettingsString, Bytes("wood")));
        ASSERT_TRUE(s.Write("skin/board", kSettingsString, Bytes("stone")));
        ASSERT_TRUE(s.Write("Preferences/Folder", kSettingsString, Bytes("a")));
        ASSERT_TRUE(s.Write("preferences/FOLDER", kSettingsString, Bytes("b")));  // same value
        ASSERT_TRUE(s.Write("empty", kSettingsBinary, {}));
    }
    SettingsStore s;
    ASSERT_TRUE(s.Open(db));
    EXPECT_EQ(Text(s.Read("SKIN\\BOARD")), "wood");
    EXPECT_EQ(Text(s.Read("skin/board")), "stone");
    EXPECT_EQ(Text(s.Read("Preferences/folder")), "b");
    // An empty value still counts as stored and keeps its type, unlike a name that was never
    // written.
    const auto empty = s.Read("EMPTY");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->type, kSettingsBinary);
    EXPECT_TRUE(empty->data.empty());
    EXPECT_FALSE(s.Read("missing").has_value());
    struct stat st {};
    ASSERT_EQ(::stat(db.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SettingsStore, FailuresAreReported) {
    const fs::path dir = Fresh("fail");
    // A plain file stands where a folder is needed, so nothing can be created below it whatever
    // rights the user running the test has.
    std::ofstream(dir / "file") << "x";
    SettingsStore s;
    std::string error;
    EXPECT_FALSE(s.Open((dir / "file" / "settings.db").string(), &error));
    EXPECT_FALSE(error.empty());
    // After a failed Open the store must refuse writes with an error and read every name as
    // missing.
    EXPECT_FALSE(s.Write("a", kSettingsDword, Bytes("1234"), &error));
    EXPECT_FALSE(s.Read("a").has_value());
    EXPECT_FALSE(MakeFolders((dir / "file" / "sub").string(), &error));
}

TEST(SettingsStore, TwoProcessesWritingAtOnceLoseNothing) {
    const std::string db = (Fresh("two") / "settings.db").string();
    constexpr int kEach = 150;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            ::close(go[1]);
            char start = 0;
            // Blocks until the parent writes. The exit codes tell the stages apart: 3 for the
            // start signal, 1 for opening, 2 for writing.
            if (::read(go[0], &start, 1) != 1) ::_exit(3);
            SettingsStore s;
            if (!s.Open(db)) ::_exit(1);
            for (int i = 0; i < kEach; ++i) {
                const std::string name = Name(c == 0 ? "a" : "b", i);
                // The value is the name with a zero added, so "a7" holds "a70" and a value stored
                // under the wrong name would show.
                if (!s.Write(name, kSettingsString, Bytes(Name(name, 0)))) ::_exit(2);
                // One shared name both keep rewriting: the last writer wins, whole.
                if (!s.Write("shared", kSettingsString, Bytes(name))) ::_exit(2);
            }
            ::_exit(0);
        }
    }
    ::close(go[0]);
    // Each child reads one byte, so two bytes release both.
    ASSERT_EQ(::write(go[1], "gg", 2), 2);  // release both at once
    ::close(go[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    SettingsStore s;
    ASSERT_TRUE(s.Open(db));
    for (char who : {'a', 'b'})
        for (int i = 0; i < kEach; ++i) {
            const std::string name = Name(std::string(1, who), i);
            ASSERT_EQ(Text(s.Read(name)), Name(name, 0));
        }
    const std::string shared = Text(s.Read("shared"));
    // Each child writes the shared name last with i at 149, so it must hold "a149" or "b149" in
    // full, not a mixture or an earlier value.
    EXPECT_TRUE(shared == Name("a", kEach - 1) || shared == Name("b", kEach - 1)) << shared;
}

TEST(SettingsStore, AKilledWriterLosesNoCommittedValue) {
    const std::string db = (Fresh("kill") / "settings.db").string();
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(done[0]);
        SettingsStore s;
        if (!s.Open(db)) ::_exit(1);
        for (int i = 0;; ++i) {
            // The dots vary the length of the values: number 100 is "value 100" with three dots,
            // since 100 % 97 is 3.
            if (!s.Write(Name("k", i), kSettingsString, Bytes(Name("value ", i, std::size_t(i % 97)))))
                ::_exit(2);
            // Only a returned write counts as committed.
            if (::write(done[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
    }
    ::close(done[1]);
    int last = -1;
    // The child never stops by itself, so the parent waits for index 200 to be reported before
    // killing it in the middle of its work.
    for (int i; last < 200 && ::read(done[0], &i, sizeof i) == sizeof i;) last = i;
    ::kill(child, SIGKILL);
    // Reports still in the pipe belong to writes that had returned, so they count too. The loop
    // ends because the child is dead and the parent closed its own write end above; otherwise read
    // would block forever.
    for (int i; ::read(done[0], &i, sizeof i) == sizeof i;) last = i;
    ::close(done[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Proves the kill ended the child and not one of its own error exits.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, 200);
    SettingsStore s;
    ASSERT_TRUE(s.Open(db));
    // Stops at the last reported index, because a write after it may or may not have landed.
    for (int i = 0; i <= last; ++i)
        ASSERT_EQ(Text(s.Read(Name("k", i))), Name("value ", i, std::size_t(i % 97)));
}

}  // namespace
}  // namespace plat
