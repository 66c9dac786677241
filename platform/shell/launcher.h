#pragma once
// Starting other programs: a document opened in the user's viewer through
// xdg-open, and a program of our own (the game server). Both go through
// posix_spawn with the arguments as a vector, never a shell, so no name can
// change what runs. Children are remembered and reaped by a small watcher
// thread that lives only while a child of ours runs, so none is left a zombie
// whether or not the caller ever asks.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace plat {

enum class LaunchError {
    None,
    FileMissing,    // the document or program does not exist
    OpenerMissing,  // the document opener (xdg-open) cannot be found
    NotExecutable,  // the program exists but may not be run
    Failed,         // anything else; see errnum
};

struct LaunchResult {
    LaunchError error = LaunchError::None;
    int errnum = 0;
    pid_t pid = -1;
    std::string message;  // for logs; the user sees the program's own text
    bool Ok() const { return error == LaunchError::None; }
};

class Launcher {
public:
    // opener: the program that opens documents, looked up in PATH when it has no "/".
    explicit Launcher(std::string opener = "xdg-open") : m_opener(std::move(opener)) {}
    // Stops the watcher; children still running are left to run (the system
    // collects them once we are gone).
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Starts the program at path (made absolute) with args after its name.
    LaunchResult StartProgram(const std::string& path, const std::vector<std::string>& args = {});
    // Opens the document at path (made absolute) with the opener.
    LaunchResult OpenDocument(const std::string& path);

    // Collects children that have ended now rather than at the watcher's
    // next look; returns how many are still running.
    std::size_t Reap();
    // Waits up to within for the child pid of ours to end: its exit status
    // (waitpid's), or nothing while it still runs. Lets a caller tell a program
    // that started from one that gave up at once.
    std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds within);

private:
    std::size_t ReapLocked();
    void WatchLocked();
    void WatchChildren();

    LaunchResult Spawn(const std::string& program, bool searchPath, const std::vector<std::string>& argv,
                       LaunchError missing);

    std::string m_opener;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<pid_t> m_children;
    // Children that have ended, with their status, until WaitForExit asks (or the next start).
    std::vector<std::pair<pid_t, int>> m_ended;
    std::thread m_watcher;
    bool m_watching = false;
    bool m_stopping = false;
};

// path relative to the folder of the running executable, as the program's
// files "beside the program" are found; an absolute path stays as it is.
std::string BesideProgram(std::string_view relative);

}  // namespace plat
