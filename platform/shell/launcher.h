#pragma once
// Starting other programs: a document opened in the user's viewer through
// xdg-open, and a program of our own (the game server). Both go through
// posix_spawn with the arguments as a vector, never a shell, so no name can
// change what runs. Children are remembered and reaped: Reap() collects every
// child that has ended, and each start reaps first, so none is left a zombie
// for longer than the caller's polling interval.

#include <sys/types.h>

#include <string>
#include <string_view>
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
    ~Launcher();  // reaps what has ended; children still running are left to run
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Starts the program at path (made absolute) with args after its name.
    LaunchResult StartProgram(const std::string& path, const std::vector<std::string>& args = {});
    // Opens the document at path (made absolute) with the opener.
    LaunchResult OpenDocument(const std::string& path);

    // Collects children that have ended; returns how many are still running.
    std::size_t Reap();

private:
    LaunchResult Spawn(const std::string& program, bool searchPath, const std::vector<std::string>& argv,
                       LaunchError missing);

    std::string m_opener;
    std::vector<pid_t> m_children;
};

// path relative to the folder of the running executable, as the program's
// files "beside the program" are found; an absolute path stays as it is.
std::string BesideProgram(std::string_view relative);

}  // namespace plat
