// The installed program: it tells the port it chose, keeps its accounts in
// the folder it is given, stops cleanly on SIGTERM and SIGINT, refuses to run
// twice on one port, and its log never shows a password.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "net/message_types.h"
#include "tests/server/support/server_harness.h"
#include "tests/server/support/test_client.h"

extern char** environ;

namespace server_test {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The server as a child process, its stdout on a pipe and its stderr in a file.
class ServerProcess {
public:
    ServerProcess(const std::string& dataFolder, const std::string& port, const std::string& logFile)
        : ServerProcess(std::vector<std::string>{"--port", port, "--data", dataFolder}, logFile) {}
    ServerProcess(std::vector<std::string> options, const std::string& logFile) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {KORV_SERVER_PROGRAM};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, KORV_SERVER_PROGRAM, &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
    }
    ~ServerProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) ::close(m_out);
    }
    // The first line the server writes on stdout, within the time.
    std::string FirstLine(int timeoutMs = 10000) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char c;
            if (::read(m_out, &c, 1) != 1) break;
            line += c;
        }
        return line;
    }
    // Everything the server writes on stdout until it closes it, within the time.
    std::string AllOutput(int timeoutMs = 10000) {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[512];
            const ssize_t n = ::read(m_out, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }
    std::uint16_t Port() {
        unsigned port = 0;
        return std::sscanf(FirstLine().c_str(), "port %u", &port) == 1 ? static_cast<std::uint16_t>(port) : 0;
    }
    // Sets the largest file the server may write (RLIM_INFINITY: no limit), as a full disk
    // would stop its writes.
    bool LimitFileSize(rlim_t bytes) {
        rlimit limit{};
        if (::prlimit(m_pid, RLIMIT_FSIZE, nullptr, &limit) != 0) return false;
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        return ::prlimit(m_pid, RLIMIT_FSIZE, &limit, nullptr) == 0;
    }
    // The files mapped into the running server: its program and every library it loaded.
    std::string Maps() const { return ReadText("/proc/" + std::to_string(m_pid) + "/maps"); }
    // The exit status after the signal, or -1 when it did not end in time.
    int StopWith(int signal, int timeoutMs = 10000) {
        ::kill(m_pid, signal);
        return WaitExit(timeoutMs);
    }
    int WaitExit(int timeoutMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

class ServerProgram : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = MakeTempFolder("program");
        m_log = (m_folder / "server.log").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Data() const { return (m_folder / "data").string(); }

    std::filesystem::path m_folder;
    std::string m_log;
};

TEST_F(ServerProgram, ServesStopsCleanlyAndKeepsItsAccounts) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ServerProcess server(Data(), "0", m_log);
        const std::uint16_t port = server.Port();
        ASSERT_NE(port, 0);
        TestClient client;
        ASSERT_TRUE(client.Connect(port));
        const auto list = client.LogIn("keeper", "Hidden-Pass-123");
        ASSERT_TRUE(list) << "signal " << signal;
        EXPECT_EQ(*list, "keeper(0)1\n");
        EXPECT_EQ(server.StopWith(signal), 0);
        EXPECT_TRUE(client.WaitClosed());
    }
    // The second run found the account the first made: the same password was accepted, so a
    // wrong one now is refused.
    ServerProcess server(Data(), "0", m_log);
    TestClient client;
    ASSERT_TRUE(client.Connect(server.Port()));
    client.Send(TextMessage(MSG_LOGIN, "keeper", "", "not-it"));
    const auto answer = client.Receive(10000);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, MSG_LOGIN_REFUSED);
    EXPECT_EQ(server.StopWith(SIGTERM), 0);

    const std::string log = ReadText(m_log);
    EXPECT_NE(log.find("keeper"), std::string::npos);
    EXPECT_EQ(log.find("Hidden-Pass"), std::string::npos);
    EXPECT_EQ(log.find("not-it"), std::string::npos);
}

TEST_F(ServerProgram, StoppingInTheMiddleOfAGameRecordsNoResult) {
    {
        ServerProcess server(Data(), "0", m_log);
        const std::uint16_t port = server.Port();
        TestClient w, b;
        ASSERT_TRUE(w.Connect(port) && b.Connect(port));
        ASSERT_TRUE(w.LogIn("w", "pw"));
        ASSERT_TRUE(b.LogIn("b", "pw"));
        ASSERT_TRUE(AgreeGame(w, "w", b, "b"));
        EXPECT_EQ(server.StopWith(SIGTERM), 0);
    }
    ServerProcess server(Data(), "0", m_log);
    TestClient w;
    ASSERT_TRUE(w.Connect(server.Port()));
    ASSERT_TRUE(w.LogIn("w", "pw"));
    w.Send(TextMessage(MSG_INFO, "w", "", "STATISTIC"));
    const auto page = w.ReceiveType(MSG_INFO, 10000);
    ASSERT_TRUE(page);
    EXPECT_EQ(plat::WireDataToText(page->data),
              "Statistics: Online:1 Accounts:2 Games:0 Rating:0 Won:0 Lost:0 Drawn:0");
}

TEST_F(ServerProgram, ASecondServerOnTheSamePortRefusesToStart) {
    ServerProcess first(Data(), "0", m_log);
    const std::uint16_t port = first.Port();
    ASSERT_NE(port, 0);
    ServerProcess second(Data() + "2", std::to_string(port), m_log);
    EXPECT_EQ(second.WaitExit(), 1);
    EXPECT_NE(ReadText(m_log).find("cannot listen on port " + std::to_string(port)), std::string::npos);
}

TEST_F(ServerProgram, ABadCommandLineIsRefused) {
    ServerProcess server(Data(), "port", m_log);
    EXPECT_EQ(server.WaitExit(), 2);
    EXPECT_NE(ReadText(m_log).find("not a port"), std::string::npos);
}

// The statistics page as the player sees it now.
std::string Statistics(TestClient& client, const std::string& name) {
    client.Send(TextMessage(MSG_INFO, name, "", "STATISTIC"));
    const auto page = client.ReceiveType(MSG_INFO, 10000);
    return page ? plat::WireDataToText(page->data) : "no answer";
}

TEST_F(ServerProgram, AResultKeptThroughAFullDiskIsWrittenAndSurvivesAKill) {
    {
        ServerProcess server(Data(), "0", m_log);
        const std::uint16_t port = server.Port();
        TestClient w, b, c;
        ASSERT_TRUE(w.Connect(port) && b.Connect(port) && c.Connect(port));
        ASSERT_TRUE(w.LogIn("w", "pw"));
        ASSERT_TRUE(b.LogIn("b", "pw"));
        ASSERT_TRUE(c.LogIn("c", "pw"));
        ASSERT_TRUE(AgreeGame(w, "w", b, "b"));

        // No file may grow any more: the database's journal cannot take the result.
        ASSERT_TRUE(server.LimitFileSize(1));
        b.Send(Message(MSG_RESIGN, "b", "w"));
        ASSERT_TRUE(w.ReceiveType(MSG_RESIGN));
        // Meanwhile no game starts, and a new account is not taken for a wrong password.
        c.Send(Message(MSG_OFFER, "c", "w"));
        const auto declined = c.ReceiveType(MSG_DECLINE);
        ASSERT_TRUE(declined);
        EXPECT_EQ(declined->from, "w");
        TestClient fresh;
        ASSERT_TRUE(fresh.Connect(port));
        fresh.Send(TextMessage(MSG_LOGIN, "fresh", "", "pw"));
        const auto answer = fresh.Receive();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->type, MSG_WRONG_NAME);
        EXPECT_EQ(Statistics(b, "b"),
                  "Statistics: Online:3 Accounts:3 Games:0 Rating:0 Won:0 Lost:0 Drawn:0");

        // The disk has room again: the kept result is written within a few retries.
        ASSERT_TRUE(server.LimitFileSize(RLIM_INFINITY));
        std::string page;
        for (int i = 0; i < 100 && page.find("Games:1") == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            page = Statistics(b, "b");
        }
        EXPECT_EQ(page, "Statistics: Online:3 Accounts:3 Games:1 Rating:-2 Won:0 Lost:1 Drawn:0");
        EXPECT_EQ(server.StopWith(SIGKILL), 128 + SIGKILL);
    }
    // Killed without a chance to close anything: the result and the accounts are all there.
    ServerProcess server(Data(), "0", m_log);
    const std::uint16_t port = server.Port();
    TestClient w, fresh;
    ASSERT_TRUE(w.Connect(port) && fresh.Connect(port));
    const auto list = w.LogIn("w", "pw");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, "w(2)1\n");
    EXPECT_TRUE(fresh.LogIn("fresh", "pw"));
    EXPECT_NE(ReadText(m_log).find("the results kept are written"), std::string::npos);
}

TEST_F(ServerProgram, ConnectionsThatNeverLogInCannotKeepAPlayerOut) {
    // More connections than the server lets wait, all from one address, each with the first
    // three bytes of a log-in and nothing more.
    constexpr int kStallers = 520;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GE(files.rlim_cur, rlim_t(kStallers + 64));
    ServerProcess server(Data(), "0", m_log);
    const std::uint16_t port = server.Port();
    std::vector<std::unique_ptr<TestClient>> stallers;
    for (int i = 0; i < kStallers; ++i) {
        stallers.push_back(std::make_unique<TestClient>());
        ASSERT_TRUE(stallers.back()->Connect(port)) << i;
        stallers.back()->SendBytes({0, 0, 0});
    }
    TestClient player;
    ASSERT_TRUE(player.Connect(port));
    EXPECT_TRUE(player.LogIn("player", "pw"));
    // The server let only a few of them wait: all but the newest were closed to make room.
    int closed = 0;
    for (auto& s : stallers) closed += s->WaitClosed(200) ? 1 : 0;
    EXPECT_GE(closed, kStallers - 8);
}

TEST_F(ServerProgram, LoadsNothingOfTheDesktop) {
    ServerProcess server(Data(), "0", m_log);
    ASSERT_NE(server.Port(), 0);
    const std::string maps = server.Maps();
    ASSERT_NE(maps.find("libsqlite3"), std::string::npos) << maps;
    for (const char* library : {"libSDL2", "libfreetype", "libavcodec", "libavformat", "libjpeg", "libzip"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library;
}

TEST_F(ServerProgram, HelpAndVersionPrintOnStdoutAndExitZero) {
    struct Case {
        const char* option;
        const char* starts;
    };
    for (const Case& c :
         {Case{"--help", "usage: korvendal-server"}, Case{"--version", "korvendal-server 0."}}) {
        SCOPED_TRACE(c.option);
        ServerProcess program(std::vector<std::string>{c.option}, m_log);
        const std::string out = program.AllOutput();
        EXPECT_EQ(out.rfind(c.starts, 0), 0u) << out;
        EXPECT_EQ(program.WaitExit(), 0);
    }
    // Neither started a server: nothing was logged.
    EXPECT_EQ(ReadText(m_log), "");
}

}  // namespace
}  // namespace server_test
