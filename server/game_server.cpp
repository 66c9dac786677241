/*
 * Runs the poll loop that carries bytes between the clients' sockets and the lobby, on one thread.
 * Start opens the accounts, the password workers, the lobby and the listening socket; each RunOnce
 * then accepts, reads, hands messages and password answers to the lobby and writes the queues
 * last. The lobby replies through Send and Close, possibly while Service is still busy with a
 * connection. A failed Send therefore only marks the connection and notes its id in m_failed, and
 * DropFailed tells the lobby afterwards.
 */
#include "server/game_server.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/sock/socket_tuning.h"
#include "platform/sock/wire_encoder.h"
#include "server/info_pages.h"

namespace server {
namespace {

// Reads errno, so it has to come before any call that may change it; Listen makes its text before
// it closes the socket.
std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// An address of another family stays "?". On a socket for both families an IPv4 client arrives as
// IPv6, with "::ffff:" before its address.
std::string PeerAddress(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "?";
    if (address.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    else if (address.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    return text;
}

// A listening socket on the address (IPv4 or IPv6 text; empty: every address of both
// families) and port, or -1 with the reason.
int Listen(const std::string& bindAddress, std::uint16_t port, std::string* error) {
    sockaddr_storage address{};
    socklen_t size = 0;
    bool dualStack = false;
    // A colon marks IPv6 text, as IPv4 text never has one. Empty text takes this branch too and
    // keeps in6addr_any.
    if (bindAddress.empty() || bindAddress.find(':') != std::string::npos) {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        v6.sin6_addr = in6addr_any;
        if (!bindAddress.empty() && ::inet_pton(AF_INET6, bindAddress.c_str(), &v6.sin6_addr) != 1) {
            *error = "not an address: " + bindAddress;
            return -1;
        }
        size = sizeof v6;
        dualStack = bindAddress.empty();
    } else {
        auto& v4 = reinterpret_cast<sockaddr_in&>(address);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        if (::inet_pton(AF_INET, bindAddress.c_str(), &v4.sin_addr) != 1) {
            *error = "not an address: " + bindAddress;
            return -1;
        }
        size = sizeof v4;
    }
    int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The second call has an IPv4 address, so dualStack is false there and it cannot call itself
    // again.
    if (fd < 0 && dualStack) {
        // A system without IPv6: every IPv4 address instead.
        return Listen("0.0.0.0", port, error);
    }
    if (fd < 0) {
        *error = ErrnoText("socket");
        return -1;
    }
    // SO_REUSEADDR lets a restarted server bind its port while old connections are still in
    // TIME_WAIT.
    const int on = 1, off = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Set explicitly because the system's default may be IPv6 only, which would shut out IPv4
    // clients.
    if (dualStack) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0) {
        *error = ErrnoText(("cannot listen on port " + std::to_string(port)).c_str());
        ::close(fd);
        return -1;
    }
    // A lobby's first evening: hundreds connect within a second, and a full queue drops them.
    if (::listen(fd, SOMAXCONN) != 0) {
        *error = ErrnoText("listen");
        ::close(fd);
        return -1;
    }
    return fd;
}

// The folder and its parents; one it makes is its owner's only, as password hashes go in it.
bool MakeDataFolder(const std::string& folder, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // create_directories also returns false when it had nothing to make, so the folder is looked
    // at again before this counts as a failure.
    if (!fs::create_directories(folder, ec) && !fs::is_directory(folder, ec)) {
        *error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    // Reached only for a folder that was not there at the start; an existing one keeps the
    // permissions its owner gave it.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
}

// Every connection is a descriptor: the soft limit goes up to the hard one, which is usually
// far above the 1024 a session starts with.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // With neither variable usable the result is "./.local/share/korvendal-server", under the
        // working directory.
        base = std::string(home && home[0] ? home : ".") + "/.local/share";
    }
    return base + "/korvendal-server";
}

GameServer::GameServer(ServerConfig config) : m_config(std::move(config)) {}

GameServer::~GameServer() {
    Shutdown();
}

void GameServer::Log(const std::string& line) {
    if (m_config.log) {
        m_config.log(line);
        return;
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    // One write per line, straight to the descriptor: a line that cannot be written (a full
    // disk under the log file) is lost alone, and the next one is tried again.
    const std::string text = stamp + line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

std::string GameServer::ReadNews() const {
    std::ifstream in(m_config.dataFolder + "/news.txt", std::ios::binary);
    // A missing file gives empty text, which NewsPage shows as "No news".
    if (!in) return {};
    std::string text(kMaxNewsBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cut to what was really read: a short file leaves the rest of the buffer as zeros, and a long
    // one ends at kMaxNewsBytes.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool GameServer::Start(std::string* error) {
    // Every failure goes through here, so a start that got halfway leaves no socket, lobby or
    // database open.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Shutdown();
        return false;
    };
    if (m_config.dataFolder.empty()) m_config.dataFolder = DefaultDataFolder();
    std::string reason;
    if (!MakeDataFolder(m_config.dataFolder, &reason)) return fail(reason);
    if (!m_accounts.Open(m_config.dataFolder + "/accounts.db", &reason)) return fail(reason);

    RaiseDescriptorLimit();
    LobbySettings settings = m_config.lobby;
    // A news source set by the caller is kept; only without one is news.txt read.
    if (!settings.news) settings.news = [this] { return ReadNews(); };
    // The workers come before the lobby, which is given a reference to them.
    m_passwords = std::make_unique<PasswordWorkers>(m_config.passwordThreads);
    m_lobby = std::make_unique<Lobby>(m_accounts, *this, *m_passwords, std::move(settings));

    std::string listenError;
    m_listenFd = Listen(m_config.bindAddress, m_config.port, &listenError);
    if (m_listenFd < 0) return fail(listenError);
    // Asked of the socket because the configured port may be 0; Port() then gives the one the
    // system chose.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&bound), &length);
    m_port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    Log("listening on port " + std::to_string(m_port) + ", data in " + m_config.dataFolder);
    return true;
}

// Runs after a failed Start and again from the destructor, so each step must also work when
// nothing is left to release. The accounts close last because the lobby works on them.
void GameServer::Shutdown() {
    // Games still being played end without a result: nobody left them, the server went.
    m_passwords.reset();
    m_lobby.reset();
    m_connections.clear();
    m_failed.clear();
    if (m_listenFd >= 0) ::close(m_listenFd);
    m_listenFd = -1;
    m_accounts.Close();
}

void GameServer::Run(const std::atomic<bool>& stop) {
    while (!stop.load()) RunOnce(100);
}

void GameServer::RunOnce(int timeoutMs) {
    // Before Start and after Shutdown there is neither a lobby nor a set of workers to use below.
    if (m_listenFd < 0) return;
    // fds and ids run in parallel: entry 0 is the listening socket, 1 the workers' wake-up, and
    // clients start at 2. The zeros in ids only keep the two in step, as session ids begin at 1.
    std::vector<pollfd> fds;
    std::vector<SessionId> ids;
    fds.push_back({m_listenFd, POLLIN, 0});
    ids.push_back(0);
    fds.push_back({m_passwords->WakeFd(), POLLIN, 0});
    ids.push_back(0);
    for (const auto& [id, connection] : m_connections) {
        // A closing connection is no longer read, but poll still reports its hang-up or error
        // without being asked.
        short events = connection->closing ? 0 : POLLIN;
        if (connection->HasQueued()) events |= POLLOUT;
        fds.push_back({connection->Fd(), events, 0});
        ids.push_back(id);
    }
    const int ready = ::poll(fds.data(), fds.size(), timeoutMs);
    if (ready > 0) {
        if (fds[0].revents & POLLIN) AcceptClients();
        // These are the clients from before the poll. One may be gone by its turn, so Service gets
        // the id and looks it up; one just accepted waits for the next turn.
        for (std::size_t i = 2; i < fds.size(); ++i)
            if (fds[i].revents) Service(ids[i], fds[i].revents);
    }
    // Also without a wake-up: the descriptor may be missing, and answers are cheap to ask for.
    TakePasswordAnswers();
    m_lobby->Tick();
    // Connections that failed during Tick leave before the flush, so that what the lobby tells
    // others about it can still go out this turn.
    DropFailed();
    FlushAll();
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(m_connections, [&](const auto& entry) {
        return entry.second->closing && (!entry.second->HasQueued() || now >= entry.second->closingDeadline);
    });
}

void GameServer::FlushAll() {
    // Collected first, because Drop erases from the map this loop is walking.
    std::vector<SessionId> broken;
    for (const auto& [id, connection] : m_connections)
        if (connection->HasQueued() && !connection->Flush()) broken.push_back(id);
    for (const SessionId id : broken) Drop(id, "cannot write");
}

void GameServer::TakePasswordAnswers() {
    for (const PasswordAnswer& answer : m_passwords->TakeAnswers()) {
        m_lobby->PasswordChecked(answer);
        // Done after each answer, so that the lobby handles the next one already knowing who has
        // gone.
        DropFailed();
    }
}

void GameServer::DropFailed() {
    while (!m_failed.empty()) {
        const SessionId id = m_failed.back();
        // Taken off before Drop, which calls DropFailed again and would otherwise meet the same
        // id. Telling the lobby can make further sends fail, so the loop runs until the list is
        // empty.
        m_failed.pop_back();
        Drop(id, "its output is stuck");
    }
}

void GameServer::AcceptClients() {
    // One wake-up may stand for many waiting clients, so it accepts until the queue is empty.
    for (;;) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int fd =
            ::accept4(m_listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) Log(ErrnoText("accept"));
            return;
        }
        const std::string address = PeerAddress(peer);
        // The lobby is asked to make room only at the limit; if it cannot, the newcomer is closed
        // without getting an id.
        if (m_connections.size() >= m_config.maxConnections && !m_lobby->MakeRoom()) {
            Log("refusing " + address + ": too many connections");
            ::close(fd);
            continue;
        }
        plat::TuneStreamSocket(fd);
        // Ids count up and are not reused, unlike descriptor numbers, so a late event or answer
        // cannot reach a newer client.
        const SessionId id = m_nextId++;
        m_connections[id] = std::make_unique<Connection>(fd, address);
        Log("connection " + std::to_string(id) + " from " + address);
        m_lobby->Connected(id, address);
    }
}

void GameServer::Service(SessionId id, short events) {
    auto it = m_connections.find(id);
    if (it == m_connections.end()) return;
    Connection& connection = *it->second;
    if (events & POLLOUT) {
        if (!connection.Flush()) return Drop(id, "cannot write");
        // The last bytes have gone, so there is no need to wait for closingDeadline.
        if (connection.closing && !connection.HasQueued()) {
            m_connections.erase(it);
            return;
        }
    }
    if (connection.closing) {
        if (events & (POLLHUP | POLLERR)) m_connections.erase(it);
        return;
    }
    if (!(events & (POLLIN | POLLHUP | POLLERR))) return;
    // The result is used only after the decoding loop: a client that sends a message and closes at
    // once still has that message handled.
    const bool open = connection.ReadAvailable();
    plat::WireMessage message;
    for (;;) {
        const plat::DecodeStatus status = connection.Decoder().Next(message);
        if (status == plat::DecodeStatus::NeedMore) break;
        if (status == plat::DecodeStatus::Error)
            return Drop(id, "bad message: " + connection.Decoder().ErrorText());
        m_lobby->Received(id, message);
        DropFailed();
        // The lobby may have closed this very connection while handling the message.
        it = m_connections.find(id);
        if (it == m_connections.end() || it->second->closing) return;
    }
    if (!open) Drop(id, "closed by the client");
}

// The connection is erased before the lobby hears of it, so anything sent to this id meanwhile is
// ignored. An id already gone is ignored too, which makes a second Drop harmless.
void GameServer::Drop(SessionId id, const std::string& why) {
    const auto it = m_connections.find(id);
    if (it == m_connections.end()) return;
    Log("connection " + std::to_string(id) + " ends: " + why);
    m_connections.erase(it);
    if (m_lobby) m_lobby->Disconnected(id);
    DropFailed();
}

// Only queues; FlushAll writes at the end of the turn. Once closing is set further messages are
// ignored, so a failed connection enters m_failed once.
void GameServer::Send(SessionId id, const plat::WireMessage& message) {
    const auto it = m_connections.find(id);
    if (it == m_connections.end() || it->second->closing) return;
    if (!it->second->Queue(plat::EncodeMessage(message), m_config.maxQueuedBytes)) {
        // A client that does not read, or a broken socket. Leaving is handled once the
        // current message is done with, so that nothing in the lobby changes under it.
        Log("connection " + std::to_string(id) + " cannot keep up");
        it->second->closing = true;
        m_failed.push_back(id);
    }
}

// Tries to write the last messages at once and leaves the rest up to five seconds. The lobby gets
// no Disconnected from here, but may still get one for this id if a later write fails and goes
// through Drop.
void GameServer::Close(SessionId id) {
    const auto it = m_connections.find(id);
    if (it == m_connections.end()) return;
    Log("connection " + std::to_string(id) + " closed by the server");
    it->second->closing = true;
    it->second->closingDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    if (!it->second->Flush() || !it->second->HasQueued()) m_connections.erase(it);
}

}  // namespace server
