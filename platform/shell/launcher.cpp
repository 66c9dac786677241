/*
 * Starts child processes through posix_spawn and collects them when they end. StartProgram and
 * OpenDocument check the file and then hand over to Spawn, which records the new pid in m_children
 * and sees to it that a watcher thread runs. ReapLocked moves ended children from m_children to
 * m_ended; the watcher, Reap, WaitForExit and the destructor all go through it. These lists and
 * the two flags are shared with the watcher, so they are touched with m_mutex held, and the
 * methods ending in Locked expect their caller to hold it.
 */
#include "platform/shell/launcher.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/res/program_module.h"

// Passed to the spawn calls, so a child inherits our environment as it stands at that moment.
extern char** environ;

namespace plat {

namespace {

// Tidies the path as text after making it absolute: "/a/b/../c" becomes "/a/c" without a look at
// links. On an error the path comes back as given, with no exception.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

// stat follows links, so a link to a regular file passes, while a folder or a dangling link does
// not.
bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

LaunchResult Failure(LaunchError error, int errnum, const std::string& what) {
    LaunchResult r;
    r.error = error;
    r.errnum = errnum;
    r.message = what + (errnum != 0 ? std::string(": ") + ::strerror(errnum) : std::string());
    return r;
}

// Spawn attributes owned for the length of one call.
class SpawnSetup {
public:
    SpawnSetup() {
        m_ok = posix_spawnattr_init(&m_attr) == 0;
        m_ok = posix_spawn_file_actions_init(&m_actions) == 0 && m_ok;
        if (!m_ok) return;
        // The child starts with no signal blocked and default dispositions,
        // whatever our threads did to theirs.
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        // An ignored signal stays ignored across exec, so a SIGPIPE ignored in this process would
        // be ignored in the child too.
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        posix_spawnattr_setsigmask(&m_attr, &none);
        posix_spawnattr_setsigdefault(&m_attr, &defaults);
        // The mask and the default set have no effect unless their flags are set.
        posix_spawnattr_setflags(&m_attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        // Our settings database and sockets are not the child's business.
        posix_spawn_file_actions_addclosefrom_np(&m_actions, 3);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attr);
    }
    // A copy would destroy the same attributes a second time.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    bool Ok() const { return m_ok; }
    const posix_spawnattr_t* Attr() const { return &m_attr; }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    bool m_ok = false;
    posix_spawnattr_t m_attr{};
    posix_spawn_file_actions_t m_actions{};
};

// How often the watcher looks for ended children: a zombie lives no longer.
constexpr auto kWatchInterval = std::chrono::milliseconds(20);

}  // namespace

Launcher::~Launcher() {
    {
        // The flag is set under the lock so that the watcher cannot miss it between its test and
        // its wait. The join comes after the unlock, because the watcher needs the lock to wake
        // and finish.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        ReapLocked();
    }
    m_wake.notify_all();
    if (m_watcher.joinable()) m_watcher.join();
}

LaunchResult Launcher::StartProgram(const std::string& path, const std::vector<std::string>& args) {
    const std::string program = Absolute(path);
    if (!IsRegularFile(program)) return Failure(LaunchError::FileMissing, ENOENT, "cannot start " + program);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    return Spawn(program, false, argv, LaunchError::FileMissing);
}

LaunchResult Launcher::OpenDocument(const std::string& path) {
    const std::string document = Absolute(path);
    if (!IsRegularFile(document)) return Failure(LaunchError::FileMissing, ENOENT, "cannot open " + document);
    // The path is absolute, so the opener can never take it for an option.
    const bool searchPath = m_opener.find('/') == std::string::npos;
    return Spawn(m_opener, searchPath, {m_opener, document}, LaunchError::OpenerMissing);
}

LaunchResult Launcher::Spawn(const std::string& program, bool searchPath,
                             const std::vector<std::string>& argv, LaunchError missing) {
    SpawnSetup setup;
    if (!setup.Ok()) return Failure(LaunchError::Failed, errno, "cannot prepare to start " + program);
    std::vector<char*> args;
    // The pointers lead into the strings of argv, which must stay unchanged until the spawn call
    // returns; the null added below marks the end of the array.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc =
        searchPath ? posix_spawnp(&pid, program.c_str(), setup.Actions(), setup.Attr(), args.data(), environ)
                   : posix_spawn(&pid, program.c_str(), setup.Actions(), setup.Attr(), args.data(), environ);
    if (rc != 0) {
        // ENOENT means what the caller says it means: a missing program for StartProgram, a
        // missing opener for OpenDocument.
        const LaunchError error =
            rc == ENOENT ? missing : (rc == EACCES ? LaunchError::NotExecutable : LaunchError::Failed);
        return Failure(error, rc, "cannot start " + program);
    }
    {
        std::lock_guard lock(m_mutex);
        // Statuses nobody asked for are of no more use once another child starts.
        m_ended.clear();
        // Recording the pid and checking for a watcher happen under one lock. A watcher about to
        // end therefore either still sees this pid or has already cleared m_watching, and then a
        // new one is started.
        m_children.push_back(pid);
        WatchLocked();
    }
    LaunchResult ok;
    ok.pid = pid;
    return ok;
}

std::size_t Launcher::Reap() {
    std::lock_guard lock(m_mutex);
    return ReapLocked();
}

void Launcher::WatchLocked() {
    if (m_watching || m_stopping) return;
    // A watcher that found nothing left to wait for has ended or is ending;
    // it needs the lock no more, so joining it here cannot block on us.
    if (m_watcher.joinable()) m_watcher.join();
    m_watching = true;
    m_watcher = std::thread([this] { WatchChildren(); });
}

void Launcher::WatchChildren() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping && ReapLocked() > 0) m_wake.wait_for(lock, kWatchInterval);
    m_watching = false;
}

std::size_t Launcher::ReapLocked() {
    std::erase_if(m_children, [this](pid_t pid) {
        int status = 0;
        // Asks for each pid by itself rather than for any child, so children started by other code
        // keep their statuses. WNOHANG gives 0 for a child still running, which stays in the list.
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) m_ended.emplace_back(pid, status);
        // ECHILD: someone else collected it already; either way it is gone.
        return r == pid || (r < 0 && errno == ECHILD);
    });
    return m_children.size();
}

std::optional<int> Launcher::WaitForExit(pid_t pid, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Looks before testing the deadline, so a wait of 0 ms still picks up a child that has
        // ended.
        ReapLocked();
        const auto ended =
            std::find_if(m_ended.begin(), m_ended.end(), [pid](auto& e) { return e.first == pid; });
        if (ended != m_ended.end()) {
            const int status = ended->second;
            // A status is handed out once; asking again for the same pid gives nothing.
            m_ended.erase(ended);
            return status;
        }
        // Neither running nor ended: not started here, already asked for, dropped by a later
        // start, or collected elsewhere.
        if (std::find(m_children.begin(), m_children.end(), pid) == m_children.end()) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        m_wake.wait_for(lock, std::chrono::milliseconds(5));
    }
}

std::string BesideProgram(std::string_view relative) {
    const std::filesystem::path rel(relative);
    if (rel.is_absolute()) return rel.string();
    return (std::filesystem::path(ProgramDirectory()) / rel).string();
}

}  // namespace plat
