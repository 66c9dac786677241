#include "server/connection.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace server {

Connection::Connection(int fd, std::string address) : m_fd(fd), m_address(std::move(address)) {}

Connection::~Connection() {
    if (m_fd >= 0) ::close(m_fd);
}

bool Connection::ReadAvailable() {
    std::uint8_t buffer[16384];
    // A few reads per turn, so that one busy client cannot keep the loop from the others;
    // poll() reports the rest on the next turn.
    for (int reads = 0; reads < 4; ++reads) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            m_decoder.Feed({buffer, static_cast<std::size_t>(n)});
            // Stop early once the stream is known to be bad; the rest is of no use.
            if (m_decoder.Failed()) return true;
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
}

bool Connection::Queue(const std::vector<std::uint8_t>& bytes, std::size_t maxQueued) {
    if (m_queue.size() - m_sent + bytes.size() > maxQueued) return false;
    if (m_sent > 0 && m_sent == m_queue.size()) {
        m_queue.clear();
        m_sent = 0;
    }
    m_queue.insert(m_queue.end(), bytes.begin(), bytes.end());
    return true;
}

bool Connection::Flush() {
    while (m_sent < m_queue.size()) {
        const ssize_t n = ::send(m_fd, m_queue.data() + m_sent, m_queue.size() - m_sent, MSG_NOSIGNAL);
        if (n > 0) {
            m_sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        return false;
    }
    if (m_sent == m_queue.size()) {
        m_queue.clear();
        m_sent = 0;
    } else if (m_sent > (std::size_t(1) << 16)) {
        // Keep the queue from growing by what has already gone.
        m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(m_sent));
        m_sent = 0;
    }
    return true;
}

}  // namespace server
