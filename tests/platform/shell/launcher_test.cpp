/*
 * Runs real child processes through plat::Launcher and checks how they are started, collected and
 * reported, and how documents are handed to an opener program. Each fixture test gets its own
 * temporary folder for scripts and files. Children are watched in two ways: through the launcher's
 * Reap and WaitForExit, or by asking the kernel directly without collecting them, which shows what
 * the launcher did by itself.
 */
#include "platform/shell/launcher.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes running at the same time
        // out of each other's folders.
        m_dir = fs::temp_directory_path() / ("korv-launch-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    // GoogleTest calls this even when an ASSERT ends the test body early, so the folder does not
    // stay behind.
    void TearDown() override { fs::remove_all(m_dir); }

    // The default permissions lack the execute bit, so a script meant to run must be written with
    // kExec.
    std::string Write(const std::string& name, const std::string& text,
                      fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
        const fs::path p = m_dir / name;
        std::ofstream(p) << text;
        fs::permissions(p, perms);
        return p.string();
    }
    // Polls until every child has been collected; children here end at once.
    static bool ReapAll(plat::Launcher& launcher) {
        // Reap returns how many children are still uncollected. With 2000 tries and a 1 ms sleep
        // after each, the loop gives up after two seconds or a little more.
        for (int i = 0; i < 2000; ++i) {
            if (launcher.Reap() == 0) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Looks without collecting: a zombie stays waitable, a reaped child is unknown.
    static bool IsReaped(pid_t pid) {
        siginfo_t info{};
        // WNOWAIT leaves the child's state in place for whoever collects it later. A running child
        // or a zombie makes the call succeed; ECHILD means the pid is no longer a child to wait
        // for.
        return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
    }
    static bool BecomesReaped(pid_t pid) {
        for (int i = 0; i < 2000; ++i) {
            if (IsReaped(pid)) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    fs::path m_dir;
};

constexpr auto kExec = fs::perms::owner_all;

}  // namespace

TEST_F(LauncherTest, StartsProgramsAndReapsThemUnasked) {
    plat::Launcher launcher;
    for (int round = 0; round < 2; ++round) {  // the watcher ends when idle and comes back
        const auto r = launcher.StartProgram("/bin/true");
        ASSERT_TRUE(r.Ok()) << r.message;
        ASSERT_GT(r.pid, 0);
        // Polls the kernel and not Reap, so the child can only vanish if the launcher collects it
        // unasked.
        EXPECT_TRUE(BecomesReaped(r.pid)) << round;
        EXPECT_EQ(launcher.Reap(), 0u);
    }
}

// A program that gives up at once is told from one that runs on, whether or not the
// watcher collected it first; its exit status comes with it.
TEST_F(LauncherTest, TellsAProgramThatGaveUpFromOneThatRuns) {
    using namespace std::chrono_literals;
    plat::Launcher launcher;
    const auto quitter = launcher.StartProgram("/bin/sh", {"-c", "exit 3"});
    ASSERT_TRUE(quitter.Ok()) << quitter.message;
    // The value is a raw wait status, to be read with the WIFEXITED family of macros; "exit 3" is
    // not returned as a plain 3.
    const std::optional<int> status = launcher.WaitForExit(quitter.pid, 10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 3);
    // Asked once, the status is gone; the child is long collected.
    EXPECT_FALSE(launcher.WaitForExit(quitter.pid, 0ms).has_value());

    const auto runner = launcher.StartProgram("/bin/sleep", {"30"});
    ASSERT_TRUE(runner.Ok()) << runner.message;
    // Running out of time gives no value but does not forget the child: the call after the kill
    // still gets its status.
    EXPECT_FALSE(launcher.WaitForExit(runner.pid, 50ms).has_value());
    ::kill(runner.pid, SIGTERM);
    const std::optional<int> ended = launcher.WaitForExit(runner.pid, 10s);
    ASSERT_TRUE(ended.has_value());
    EXPECT_TRUE(WIFSIGNALED(*ended));
}

TEST_F(LauncherTest, LeavesARunningChildRunningWhenDestroyed) {
    pid_t pid = -1;
    {
        plat::Launcher launcher;
        // The sleep is meant to outlast the inner block, so the launcher is destroyed while it
        // still has a child.
        const auto r = launcher.StartProgram("/bin/sleep", {"0.1"});
        ASSERT_TRUE(r.Ok()) << r.message;
        pid = r.pid;
        EXPECT_EQ(launcher.Reap(), 1u);
    }
    // False for a running child and for a zombie alike, so it does not matter whether the sleep
    // has ended by now.
    EXPECT_FALSE(IsReaped(pid));
    EXPECT_EQ(::waitpid(pid, nullptr, 0), pid);  // ours to collect now, as the system would
}

TEST_F(LauncherTest, PassesArgumentsVerbatimWithoutAShell) {
    plat::Launcher launcher;
    // The space, semicolon, dollar sign and quotes would each mean something to a shell.
    const std::string odd = (m_dir / "a b; touch $HOME 'c'").string();
    const auto r = launcher.StartProgram("/usr/bin/touch", {odd});
    ASSERT_TRUE(r.Ok()) << r.message;
    ASSERT_TRUE(ReapAll(launcher));
    EXPECT_TRUE(fs::exists(odd));
    // The single entry is the oddly named file, so the argument was neither split nor run as a
    // command.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(LauncherTest, ReportsWhyAProgramCannotStart) {
    const std::string plain = Write("server", "not a program");
    const struct {
        std::string path;
        plat::LaunchError error;
    } cases[] = {
        {(m_dir / "korvendal-server").string(), plat::LaunchError::FileMissing},
        {m_dir.string(), plat::LaunchError::FileMissing},  // a folder is not a program
        {plain, plat::LaunchError::NotExecutable},
    };
    plat::Launcher launcher;
    for (const auto& c : cases) {
        const auto r = launcher.StartProgram(c.path);
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.pid, -1) << c.path;
        EXPECT_FALSE(r.message.empty()) << c.path;
    }
    // A failed start must leave no child behind to collect.
    EXPECT_EQ(launcher.Reap(), 0u);
}

TEST_F(LauncherTest, OpensADocumentByItsAbsolutePath) {
    const std::string page = Write("help.html", "<html></html>");
    // The script writes its argument count and first argument to a file beside itself, which lets
    // the test read back what the opener was given.
    const std::string opener =
        Write("opener", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/got\"\n", kExec);
    plat::Launcher launcher(opener);
    // A relative path goes in, and the opener must receive one argument holding the absolute path.
    const auto r = launcher.OpenDocument(fs::relative(page).string());
    ASSERT_TRUE(r.Ok()) << r.message;
    ASSERT_TRUE(ReapAll(launcher));
    EXPECT_EQ(Read(m_dir / "got"), "1|" + page);
}

TEST_F(LauncherTest, ReportsAMissingDocumentOrOpener) {
    const std::string page = Write("help.html", "<html></html>");
    // One opener is a bare command name and the other a full path. The page exists in both checks,
    // so the error can only be about the opener.
    plat::Launcher missingOpener("no-such-opener-korv");
    EXPECT_EQ(missingOpener.OpenDocument(page).error, plat::LaunchError::OpenerMissing);
    plat::Launcher missingPath((m_dir / "xdg-open").string());
    EXPECT_EQ(missingPath.OpenDocument(page).error, plat::LaunchError::OpenerMissing);
    // Here the opener exists and the document does not, which must give the other error.
    plat::Launcher launcher("/bin/true");
    EXPECT_EQ(launcher.OpenDocument((m_dir / "help" / "help.html").string()).error,
              plat::LaunchError::FileMissing);
    EXPECT_EQ(launcher.Reap(), 0u);
}

TEST(BesideProgram, ResolvesAgainstTheExecutablesFolder) {
    // On Linux this link names the running executable, which gives the expected folder without
    // using the code under test.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(fs::path(plat::BesideProgram("help/help.html")), exe.parent_path() / "help/help.html");
    EXPECT_EQ(plat::BesideProgram("/opt/x"), "/opt/x");
}
