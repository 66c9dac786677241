// The game server under a lobby's load, through the real wire format: starts
// korvendal-server on a free port over a fresh data folder, logs N clients in
// (new accounts, so every log-in hashes a password) in waves that start at
// once, then lets some of them chat and others play games while it measures.
//   server_load [--clients N] [--wave N] [--chatters N] [--lines-per-second N]
//               [--games N] [--seconds N] [--server PATH]
// Clients come from many loopback addresses (127.0.0.2 and up), as players
// come from many hosts, so that the server's per-address limits see what they
// would see in a real lobby. Prints log-in times, chat and move latency
// (p50/p99), messages per second and the server's peak memory.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "net/message_types.h"
#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_encoder.h"
#include "server/wire_messages.h"

// Spawns the server, reads the port it prints, and drives all simulated clients from one thread
// over one epoll set. main calls Prepare once, then LogInWave for each wave, then Play; they share
// one client table, and network input is handled only inside Pump. Pump reads sockets into each
// client's decoder and Handle acts on each decoded message at once, so a game runs by replies
// alone once its offer is accepted. Latencies come from send times carried inside the chat and
// move payloads, which works because sender and receiver read the same clock.
extern char** environ;

namespace {

using server::MakeMessage;
using SteadyClock = std::chrono::steady_clock;

// a + b, written so that GCC 12 sees no overlapping copy in it.
std::string Join(std::string_view a, std::string_view b) {
    std::string s(a);
    s.append(b);
    return s;
}

double Ms(SteadyClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch())
        .count();
}

struct Options {
    int clients = 1000;
    int wave = 200;
    int chatters = 500;
    int linesPerSecond = 200;
    int games = 100;
    int seconds = 10;
    std::string server = KORV_SERVER_PROGRAM;
};

// The server as a child process; its log goes to a file in the data folder.
class Server {
public:
    // The server is asked for port 0, so the real number is known only from the first line it
    // prints, which is read here before anything connects. No output, or a line in another form,
    // counts as a failed start.
    bool Start(const std::string& program, const std::filesystem::path& folder) {
        int out[2];
        if (::pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const std::string log = (folder / "server.log").string();
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string data = (folder / "data").string();
        std::vector<std::string> args = {program, "--port", "0", "--data", data};
        // posix_spawn wants mutable char pointers, so argv points into the strings of args, which
        // must stay unchanged until the spawn.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (rc != 0) return false;
        // The parent's copy of the write end is closed by now; with it open, the read below would
        // never see end of file if the server died without printing a line.
        std::string line;
        char c;
        while (line.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1) line += c;
        ::close(out[0]);
        unsigned port = 0;
        if (std::sscanf(line.c_str(), "port %u", &port) != 1) return false;
        m_port = static_cast<std::uint16_t>(port);
        return true;
    }
    // Waits until the server has exited, so that main can then delete the data folder with no
    // server writing to it.
    ~Server() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    std::uint16_t Port() const { return m_port; }
    // A line of /proc/PID/status ("VmHWM", "VmRSS") in KiB.
    long StatusKiB(const char* key) const {
        // For a line such as "VmHWM:  2048 kB" the pointer skips the key and its colon, and atol
        // skips the blanks and stops at the unit. The result is -1 when the file or the key is not
        // found.
        std::ifstream in(Join(Join("/proc/", std::to_string(m_pid)), "/status"));
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key) + 1);
        return -1;
    }

private:
    pid_t m_pid = -1;
    std::uint16_t m_port = 0;
};

enum class Role { kIdle, kChatter, kWhite, kBlack };

// One simulated player. Players refer to one another by index in the driver's table, which is also
// the number epoll returns with an event.
struct Client {
    int fd = -1;
    std::string name;
    Role role = Role::kIdle;
    int partner = -1;  // index of the game partner
    plat::WireDecoder decoder{plat::kClientWireLimits};
    // Encoded bytes for the socket, of which the first outSent have gone; Flush clears the buffer
    // only when all are sent.
    std::vector<std::uint8_t> out;
    std::size_t outSent = 0;
    bool loggedIn = false;
    SteadyClock::time_point loginSent{};
    SteadyClock::time_point loginAnswered{};
    // Games.
    bool inGame = false;
    // Counts both sides' moves: each player's copy advances once for a move sent and once for a
    // move received.
    int ply = 0;  // plies played in the current game
    // Read only for white players: the earliest time of the next offer.
    SteadyClock::time_point nextAction{};
};

// Knights out and back, over and over: after nine plies the server's judge sees the
// repetition that ends the game as drawn, as the clients would, and the players start another.
constexpr const char* kShuffle[4][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
constexpr int kPliesPerGame = 9;

// Squares run row by row from a8 = 0 to h1 = 63: g1 is 6 + 8 * 7 = 62 and f3 is 5 + 8 * 5 = 45.
int SquareOf(const char* name) {
    return (name[0] - 'a') + 8 * ('8' - name[1]);
}

std::vector<std::uint8_t> MoveRecord(int ply, std::int64_t stamp) {
    std::vector<std::uint8_t> r(17, 0);
    // The opening word means nothing to receivers: it carries the send time's low bits here.
    for (int i = 0; i < 4; ++i) r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(stamp >> (8 * i));
    // The ply picks the move, from square first: ply 5 gives 5 % 4 = 1, black's g8 to f6.
    r[4] = static_cast<std::uint8_t>(SquareOf(kShuffle[ply % 4][0]));
    r[5] = static_cast<std::uint8_t>(SquareOf(kShuffle[ply % 4][1]));
    r[8] = 7;
    return r;
}

// Takes the value at index p * n without a full sort: of 10 values, p = 0.5 gives index 5, the
// sixth smallest, and p = 1.0 gives 10, held to 9, the maximum. It reorders the caller's vector;
// an empty one gives 0.
double Percentile(std::vector<double>& values, double p) {
    if (values.empty()) return 0;
    const std::size_t k =
        std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

class Driver {
public:
    Driver(const Options& options, std::uint16_t port) : m_options(options), m_port(port) {
        m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    }
    ~Driver() {
        for (Client& c : m_clients)
            if (c.fd >= 0) ::close(c.fd);
        ::close(m_epoll);
    }

    // The socket turns non-blocking only after connect, so a refused connection shows here as
    // false, with errno set for the caller's message.
    bool Connect(int index) {
        Client& c = m_clients[static_cast<std::size_t>(index)];
        c.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        // Clients 0 and 250 share the first address, and 1000 clients put four on each. The local
        // port stays 0, which leaves its choice to the system.
        local.sin_addr.s_addr = htonl(0x7F000002u + static_cast<std::uint32_t>(index % 250));
        if (::bind(c.fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        ::setsockopt(c.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(c.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
        ::fcntl(c.fd, F_SETFL, ::fcntl(c.fd, F_GETFL) | O_NONBLOCK);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u32 = static_cast<std::uint32_t>(index);
        return ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, c.fd, &event) == 0;
    }

    // Connects the clients from first to last and logs them in at once; true when all were
    // accepted within the time.
    bool LogInWave(int first, int last, double* slowestMs, double* medianMs) {
        // All connections are open before the first log-in goes out, so connecting is no part of
        // the measured times.
        for (int i = first; i < last; ++i) {
            if (!Connect(i)) {
                std::fprintf(stderr, "client %d cannot connect: %s\n", i, std::strerror(errno));
                return false;
            }
        }
        const auto start = SteadyClock::now();
        for (int i = first; i < last; ++i) {
            Client& c = m_clients[static_cast<std::size_t>(i)];
            c.loginSent = SteadyClock::now();
            Send(i, MakeMessage(MSG_LOGIN, c.name, "", plat::TextToWireData(Join("secret-", c.name))));
        }
        // A refused log-in prints a message but does not set loggedIn, so its wave waits out the
        // 60 seconds and then fails.
        auto waiting = [&] {
            for (int i = first; i < last; ++i)
                if (!m_clients[static_cast<std::size_t>(i)].loggedIn) return true;
            return false;
        };
        while (waiting() && SteadyClock::now() - start < std::chrono::seconds(60)) Pump(10);
        std::vector<double> times;
        for (int i = first; i < last; ++i) {
            const Client& c = m_clients[static_cast<std::size_t>(i)];
            if (!c.loggedIn) return false;
            times.push_back(Ms(c.loginAnswered - c.loginSent));
        }
        *slowestMs = *std::max_element(times.begin(), times.end());
        *medianMs = Percentile(times, 0.5);
        return true;
    }

    // Must run before any log-in: it sizes the table, which is not resized afterwards, so
    // references to clients stay valid while messages are handled. With the defaults, clients
    // 0-499 chat, 500-699 pair up for 100 games and 700-999 stay idle.
    void Prepare() {
        m_clients.resize(static_cast<std::size_t>(m_options.clients));
        for (int i = 0; i < m_options.clients; ++i) {
            Client& c = m_clients[static_cast<std::size_t>(i)];
            c.name = Join("load", std::to_string(i));
        }
        for (int i = 0; i < m_options.chatters && i < m_options.clients; ++i)
            m_clients[static_cast<std::size_t>(i)].role = Role::kChatter;
        for (int g = 0; g < m_options.games; ++g) {
            const int white = m_options.chatters + 2 * g, black = white + 1;
            // Games that would need more clients than there are get no players.
            if (black >= m_options.clients) break;
            m_clients[static_cast<std::size_t>(white)].role = Role::kWhite;
            m_clients[static_cast<std::size_t>(black)].role = Role::kBlack;
            m_clients[static_cast<std::size_t>(white)].partner = black;
            m_clients[static_cast<std::size_t>(black)].partner = white;
        }
    }

    // Chat and games for the time given; then the figures.
    void Play(int seconds) {
        const auto start = SteadyClock::now();
        const auto end = start + std::chrono::seconds(seconds);
        for (Client& c : m_clients)
            if (c.role == Role::kWhite) c.nextAction = start;
        // At 200 lines per second the gap is 5 ms. The max keeps a rate of 0 from dividing by
        // zero; it then counts as 1.
        const auto lineGap = std::chrono::nanoseconds(1000000000LL / std::max(1, m_options.linesPerSecond));
        auto nextLine = start;
        // The seed is fixed, so runs with the same number of chatters pick them in the same order.
        std::mt19937 random(1301);
        // From here on Handle takes samples; what it handled during the log-ins stays out of the
        // figures.
        m_counting = true;
        m_received = 0;
        while (SteadyClock::now() < end) {
            const auto now = SteadyClock::now();
            // Catches up on lines that fell due during Pump: after a 20 ms delay at a 5 ms gap,
            // about four go out at once. Advancing nextLine by the gap, and not from now, keeps
            // the average rate.
            while (nextLine <= now && m_options.chatters > 0) {
                const int who = static_cast<int>(random() % static_cast<unsigned>(m_options.chatters));
                const Client& c = m_clients[static_cast<std::size_t>(who)];
                Send(who, MakeMessage(MSG_CHAT, c.name, "",
                                      plat::TextToWireData(Join("t", std::to_string(NowNs())))));
                nextLine += lineGap;
            }
            for (std::size_t i = 0; i < m_clients.size(); ++i) {
                Client& c = m_clients[i];
                if (c.role != Role::kWhite || c.inGame || now < c.nextAction) continue;
                Send(static_cast<int>(i),
                     MakeMessage(MSG_OFFER, c.name, m_clients[static_cast<std::size_t>(c.partner)].name));
                // inGame turns true only when the acceptance comes back, so without this delay
                // each pass of the loop would send another offer.
                c.nextAction = now + std::chrono::seconds(5);  // unless answered first
            }
            Pump(1);
        }
        m_counting = false;
        // The last pass can run past end, so the rate is taken over the time that really went by.
        const double elapsed = std::chrono::duration<double>(SteadyClock::now() - start).count();
        std::printf("chat: %zu deliveries, latency p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", m_chat.size(),
                    Percentile(m_chat, 0.5), Percentile(m_chat, 0.99), Percentile(m_chat, 1.0));
        std::printf("moves: %zu, latency p50 %.1f ms, p99 %.1f ms, max %.1f ms; %d games finished\n",
                    m_moves.size(), Percentile(m_moves, 0.5), Percentile(m_moves, 0.99),
                    Percentile(m_moves, 1.0), m_gamesFinished);
        std::printf("messages received by the clients: %.0f per second (%d players lists)\n",
                    static_cast<double>(m_received) / elapsed, m_lists);
    }

    int LoggedIn() const {
        return static_cast<int>(
            std::count_if(m_clients.begin(), m_clients.end(), [](const Client& c) { return c.loggedIn; }));
    }

private:
    // The message joins the queue behind any unsent bytes before the socket is tried, so a
    // client's messages keep their order.
    void Send(int index, const plat::WireMessage& message) {
        Client& c = m_clients[static_cast<std::size_t>(index)];
        plat::AppendMessage(c.out, message);
        Flush(c);
    }
    void Flush(Client& c) {
        while (c.outSent < c.out.size()) {
            const ssize_t n = ::send(c.fd, c.out.data() + c.outSent, c.out.size() - c.outSent, MSG_NOSIGNAL);
            // With the socket's buffer full, the rest stays in out and is tried again at the end
            // of each Pump, since epoll watches for input only.
            if (n <= 0) break;
            c.outSent += static_cast<std::size_t>(n);
        }
        if (c.outSent == c.out.size()) {
            c.out.clear();
            c.outSent = 0;
        }
    }

    // Serves at most 256 sockets a call; the others still have unread input, so epoll reports them
    // again on a later call.
    void Pump(int timeoutMs) {
        epoll_event events[256];
        const int n = ::epoll_wait(m_epoll, events, 256, timeoutMs);
        for (int e = 0; e < n; ++e) Read(static_cast<int>(events[e].data.u32));
        for (Client& c : m_clients)
            if (c.outSent < c.out.size()) Flush(c);
    }

    void Read(int index) {
        Client& c = m_clients[static_cast<std::size_t>(index)];
        std::uint8_t buffer[65536];
        // The socket is non-blocking, so the loop ends when recv has nothing more to give. The
        // decoder belongs to the client and lives across calls, because the bytes may stop in the
        // middle of a message.
        for (;;) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            c.decoder.Feed({buffer, static_cast<std::size_t>(n)});
        }
        plat::WireMessage m;
        while (c.decoder.Next(m) == plat::DecodeStatus::Message) Handle(index, m);
    }

    void Handle(int index, const plat::WireMessage& m) {
        Client& c = m_clients[static_cast<std::size_t>(index)];
        const auto now = SteadyClock::now();
        if (m_counting) ++m_received;
        switch (m.type) {
            case MSG_LOGIN:
                // The first MSG_LOGIN answers the log-in; later ones leave the measured time alone
                // and count as players lists while Play measures.
                if (!c.loggedIn) c.loginAnswered = now;
                c.loggedIn = true;
                m_lists += m_counting;
                break;
            case MSG_LOGIN_REFUSED:
            case MSG_WRONG_NAME:
                std::fprintf(stderr, "%s refused (type %d)\n", c.name.c_str(), m.type);
                break;
            case MSG_CHAT:
                // The 't' marks a line that carries a send time. Each client that receives the
                // line adds a sample, so one line gives as many samples as deliveries.
                if (m_counting && m.data.size() > 1 && m.data[0] == 't')
                    m_chat.push_back(
                        static_cast<double>(NowNs() -
                                            std::atoll(reinterpret_cast<const char*>(m.data.data()) + 1)) /
                        1e6);
                break;
            // Black accepts and then waits; white makes the first move when the acceptance reaches
            // it.
            case MSG_OFFER:
                Send(index, MakeMessage(MSG_ACCEPT, c.name, m.from));
                StartGame(c);
                break;
            case MSG_ACCEPT:
                StartGame(c);
                MoveNow(index);
                break;
            case MSG_DECLINE:
                // Acknowledged as the client does; the next offer goes a little later.
                Send(index, MakeMessage(MSG_DECLINE, c.name, ""));
                c.nextAction = now + std::chrono::milliseconds(100);
                break;
            case MSG_MOVE: {
                if (m.data.size() < 16) break;
                std::uint32_t stamp = 0;
                for (int i = 3; i >= 0; --i) stamp = (stamp << 8) | m.data[static_cast<std::size_t>(i)];
                const std::uint32_t sent = stamp;
                // Both times are the low 32 bits of a nanosecond count. Unsigned subtraction stays
                // right over a wrap, for delays under about 4.3 s: sent at 4294967290 and received
                // at 10 gives 16.
                const std::uint32_t nowLow = static_cast<std::uint32_t>(NowNs());
                if (m_counting) m_moves.push_back(static_cast<double>(nowLow - sent) / 1e6);
                // The partner's ply is counted before the reply is chosen: after white's ply 0
                // black's count is 1, which picks g8 to f6.
                ++c.ply;
                if (c.ply >= kPliesPerGame) {
                    EndGame(c);
                    break;
                }
                MoveNow(index);
                break;
            }
            default:
                break;
        }
    }

    void StartGame(Client& c) {
        c.inGame = true;
        c.ply = 0;
    }
    void EndGame(Client& c) {
        c.inGame = false;
        // Both sides end each game, but only white counts it and sets the time of the next offer,
        // so no game counts twice.
        if (c.role == Role::kWhite) {
            ++m_gamesFinished;
            c.nextAction = SteadyClock::now() + std::chrono::milliseconds(50);
        }
    }
    // Both sides move as soon as it is their turn: every move is a latency sample.
    void MoveNow(int index) {
        Client& c = m_clients[static_cast<std::size_t>(index)];
        const Client& partner = m_clients[static_cast<std::size_t>(c.partner)];
        Send(index, MakeMessage(MSG_MOVE, c.name, partner.name, MoveRecord(c.ply, NowNs())));
        ++c.ply;
        // Plies run from 0 to 8, so white sends the last one and ends its game here; black ends
        // its own on receiving it.
        if (c.ply >= kPliesPerGame) EndGame(c);
    }

    Options m_options;
    std::uint16_t m_port;
    int m_epoll = -1;
    std::vector<Client> m_clients;
    bool m_counting = false;
    long m_received = 0;
    int m_lists = 0;
    int m_gamesFinished = 0;
    std::vector<double> m_chat;
    std::vector<double> m_moves;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    // Keys and values come in pairs. A last key without a value is not seen by this loop, but it
    // makes argc even, which the return refuses. atoi turns a non-number into 0, which is refused
    // for clients and wave only.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--clients")
            o.clients = std::atoi(value);
        else if (key == "--wave")
            o.wave = std::atoi(value);
        else if (key == "--chatters")
            o.chatters = std::atoi(value);
        else if (key == "--lines-per-second")
            o.linesPerSecond = std::atoi(value);
        else if (key == "--games")
            o.games = std::atoi(value);
        else if (key == "--seconds")
            o.seconds = std::atoi(value);
        else if (key == "--server")
            o.server = value;
        else
            return false;
    }
    return (argc % 2) == 1 && o.clients > 0 && o.wave > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--clients N] [--wave N] [--chatters N] [--lines-per-second N] [--games N]"
                     " [--seconds N] [--server PATH]\n",
                     argv[0]);
        return 2;
    }
    // Ignored signals stay ignored across exec, so the server starts with SIGPIPE ignored too.
    std::signal(SIGPIPE, SIG_IGN);
    char pattern[] = "/tmp/korv-load-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::filesystem::path folder = pattern;
    int status = 0;
    {
        // Destructors run in reverse order at the end of this block: the clients hang up first,
        // then the server stops, and only then is the folder removed.
        Server server;
        if (!server.Start(options.server, folder)) {
            std::fprintf(stderr, "cannot start %s\n", options.server.c_str());
            return 1;
        }
        Driver driver(options, server.Port());
        driver.Prepare();
        std::printf("server on port %u; %d clients in waves of %d, from 250 loopback addresses\n",
                    server.Port(), options.clients, options.wave);
        for (int first = 0; first < options.clients; first += options.wave) {
            const int last = std::min(options.clients, first + options.wave);
            double slowest = 0, median = 0;
            if (!driver.LogInWave(first, last, &slowest, &median)) {
                std::fprintf(stderr, "log-in wave from %d failed (%d logged in)\n", first, driver.LoggedIn());
                status = 1;
                break;
            }
            std::printf("log-in of %d at once (clients %d-%d): all answered within %.0f ms, median %.0f ms\n",
                        last - first, first, last - 1, slowest, median);
        }
        if (status == 0) {
            std::printf("%d clients logged in; %d chatting %d lines/s in all, %d games, for %d s\n",
                        driver.LoggedIn(), options.chatters, options.linesPerSecond, options.games,
                        options.seconds);
            driver.Play(options.seconds);
        }
        // Read while the server still runs, since its status file goes away with the process; a
        // failed wave gets these figures too.
        std::printf("server memory: peak %.1f MB, now %.1f MB\n",
                    static_cast<double>(server.StatusKiB("VmHWM")) / 1024,
                    static_cast<double>(server.StatusKiB("VmRSS")) / 1024);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
