/*
 * Runs a non-blocking TCP connection that the caller drives from its own loop. Connect looks the
 * host up, tries its addresses in turn under one overall deadline and calls whileWaiting between
 * short waits. After that Send queues bytes in m_out and writes what the socket takes, while
 * Service writes the rest and reads what has arrived. An error goes through Fail, which marks the
 * connection broken; the next Service closes it and returns false, with the reason left in
 * m_error.
 */
#include "platform/sock/tcp_client.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sock/socket_tuning.h"

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;
// The longest single wait before whileWaiting gets its turn.
constexpr int kSliceMs = 10;

// Rounds down, so less than a millisecond left counts as 0, which the loops below take as timed
// out.
int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : int(left);
}

struct AddressList {
    addrinfo* list = nullptr;
    ~AddressList() {
        if (list) freeaddrinfo(list);
    }
};

// A name lookup on its own thread, so that it can be given up on. The
// thread keeps the shared state alive and frees a result nobody waits for.
struct Lookup {
    // Guards the fields below. Once finished is set the list belongs to the waiter; if abandoned
    // was set first, the thread frees it.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int rc = 0;
    addrinfo* list = nullptr;
};

addrinfo Hints(int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    return hints;
}

bool Resolve(const std::string& host, std::uint16_t port, int timeoutMs,
             const std::function<void()>& whileWaiting, AddressList& out, std::string& error) {
    const std::string service = std::to_string(port);
    // An address needs no lookup and no thread.
    addrinfo numeric = Hints(AI_NUMERICHOST | AI_NUMERICSERV);
    if (getaddrinfo(host.c_str(), service.c_str(), &numeric, &out.list) == 0) return true;
    // A failed call may leave the pointer in any state, and the destructor of AddressList frees
    // whatever is not null.
    out.list = nullptr;

    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host, service] {
        addrinfo hints = Hints(AI_ADDRCONFIG | AI_NUMERICSERV);
        addrinfo* list = nullptr;
        // The mutex is not held during this blocking call, so the waiter can time out meanwhile.
        const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
        std::lock_guard lock(lookup->mutex);
        if (lookup->abandoned) {
            if (rc == 0) freeaddrinfo(list);
            return;
        }
        lookup->rc = rc;
        lookup->list = rc == 0 ? list : nullptr;
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();

    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock lock(lookup->mutex);
    while (!lookup->finished) {
        if (MsLeft(deadline) == 0) {
            // Set under the lock, so the thread either has finished already or sees this and frees
            // its own result.
            lookup->abandoned = true;
            error = "no answer looking up " + host;
            return false;
        }
        lookup->done.wait_for(lock, std::chrono::milliseconds(std::min(kSliceMs, MsLeft(deadline))));
        if (!lookup->finished && whileWaiting) {
            // With the lock released the lookup thread can store its result however long the
            // callback takes; the loop tests finished again after relocking.
            lock.unlock();
            whileWaiting();
            lock.lock();
        }
    }
    if (lookup->rc != 0) {
        error = "cannot find " + host + ": " + gai_strerror(lookup->rc);
        return false;
    }
    // Ownership passes to the caller's AddressList; Lookup itself frees nothing.
    out.list = lookup->list;
    return true;
}

// Connects one address; the socket on success, -1 with error otherwise.
int ConnectOne(const addrinfo& a, int timeoutMs, const std::function<void()>& whileWaiting,
               std::string& error) {
    // Non-blocking, so connect returns at once with EINPROGRESS and the wait happens in poll.
    // Close-on-exec keeps the socket out of programs started later.
    const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (::connect(fd, a.ai_addr, a.ai_addrlen) != 0 && errno != EINPROGRESS) {
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, std::min(kSliceMs, MsLeft(deadline)));
        if (ready > 0) break;
        if (ready < 0 && errno != EINTR) {
            error = std::strerror(errno);
            ::close(fd);
            return -1;
        }
        if (MsLeft(deadline) == 0) {
            error = "no answer (timed out)";
            ::close(fd);
            return -1;
        }
        if (whileWaiting) whileWaiting();
    }
    // Poll reports the socket ready when the attempt has ended, whether or not it succeeded;
    // SO_ERROR tells which.
    int soError = 0;
    socklen_t len = sizeof soError;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
        error = std::strerror(soError ? soError : errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool TcpClient::Connect(std::string_view host, std::uint16_t port, const ConnectTimeouts& timeouts,
                        const std::function<void()>& whileWaiting) {
    Close();
    m_error.clear();
    // Taken before the lookup, so its time counts too. With a total of 5000 ms, a lookup of 2000
    // leaves 3000, and a limit of 4000 per address is then cut to 3000.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeouts.totalMs);
    AddressList addresses;
    if (!Resolve(std::string(host), port, std::min(timeouts.resolveMs, timeouts.totalMs), whileWaiting,
                 addresses, m_error)) {
        return false;
    }
    // Stands if the list is empty; otherwise the message ends with the failure of the last address
    // tried, or with the timeout.
    std::string lastError = "no address";
    for (const addrinfo* a = addresses.list; a; a = a->ai_next) {
        const int left = MsLeft(deadline);
        if (left == 0) {
            lastError = "no answer (timed out)";
            break;
        }
        const int fd = ConnectOne(*a, std::min(timeouts.perAddressMs, left), whileWaiting, lastError);
        if (fd >= 0) {
            TuneStreamSocket(fd);
            m_fd = fd;
            m_broken = false;
            return true;
        }
    }
    m_error = "cannot connect to " + std::string(host) + ":" + std::to_string(port) + ": " + lastError;
    return false;
}

// Drops unsent output. m_error and m_broken are left alone, so the reason can still be read after
// Service has closed the socket. With m_fd at -1 a second call closes nothing.
void TcpClient::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_out.clear();
    m_outStart = 0;
}

void TcpClient::Fail(std::string why) {
    // The first reason is kept; later failures tend to be mere consequences of it.
    if (!m_broken) m_error = std::move(why);
    m_broken = true;
}

bool TcpClient::Send(std::span<const std::uint8_t> bytes) {
    if (m_fd < 0 || m_broken) return false;
    // Bytes are queued whole or not at all. Going over the limit breaks the connection, because
    // skipping a block would leave a hole in the stream.
    if (QueuedOutput() + bytes.size() > kMaxQueuedOutput) {
        Fail("the server takes nothing more");
        return false;
    }
    if (m_outStart > 0 && m_outStart == m_out.size()) {
        m_out.clear();
        m_outStart = 0;
    }
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    return Flush();
}

// Writes what the socket takes; false once it has broken.
bool TcpClient::Flush() {
    while (m_outStart < m_out.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a
        // SIGPIPE that could end the process.
        const ssize_t n = ::send(m_fd, m_out.data() + m_outStart, m_out.size() - m_outStart, MSG_NOSIGNAL);
        if (n > 0) {
            m_outStart += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The system's buffer is full; the rest stays queued for the next Send or Service.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        Fail(n < 0 ? std::strerror(errno) : "connection closed");
        return false;
    }
    if (m_outStart == m_out.size()) {
        m_out.clear();
        m_outStart = 0;
    } else if (m_outStart > (std::size_t(64) << 10)) {
        // Erasing moves all the remaining bytes, so it waits until more than 64 KiB of sent data
        // has piled up at the front.
        m_out.erase(m_out.begin(), m_out.begin() + std::ptrdiff_t(m_outStart));
        m_outStart = 0;
    }
    return true;
}

// Appends to received and does not clear it. Bytes read before the connection ended are in it even
// when the result is false, so the caller should use them first.
bool TcpClient::Service(std::vector<std::uint8_t>& received) {
    if (m_fd < 0) return false;
    if (!m_broken && QueuedOutput() > 0) Flush();
    bool ended = m_broken;
    std::size_t taken = 0;
    std::uint8_t buffer[16384];
    // The limit stops a fast sender from holding the caller here. It is tested before each read,
    // so a pass can exceed it by up to 16383 bytes.
    while (!ended && taken < kMaxReadPerPass) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            received.insert(received.end(), buffer, buffer + n);
            taken += std::size_t(n);
        } else if (n == 0) {
            Fail("the server closed the connection");
            ended = true;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else {
            Fail(std::strerror(errno));
            ended = true;
        }
    }
    if (!ended) return true;
    Close();
    return false;
}

}  // namespace plat
