/*
 * Builds wire messages and exchanges them with a server over one loopback socket. Sending encodes
 * a message and writes all its bytes; receiving feeds whatever arrives to a decoder and hands out
 * one message at a time. LogIn, Drain and AgreeGame are short conversations made of these two, and
 * they rely on the order in which messages are read. A message read by any of them is consumed, so
 * a later call will not see it.
 */
#include "tests/server/support/test_client.h"

#include <cerrno>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/message_types.h"
#include "platform/sock/wire_encoder.h"
#include "server/wire_messages.h"

namespace plat {

void PrintTo(const WireMessage& m, std::ostream* out) {
    *out << "{type " << m.type << ", kind " << int(m.kind) << ", \"" << m.from << "\" -> \"" << m.to
         << "\", count " << m.count << ", data";
    // The cast prints a byte as a number, not as a character.
    for (const std::uint8_t byte : m.data) *out << ' ' << int(byte);
    *out << '}';
}

}  // namespace plat

namespace server_test {

plat::WireMessage Message(int type, const std::string& from, const std::string& to,
                          std::vector<std::uint8_t> data) {
    return server::MakeMessage(type, from, to, std::move(data));
}

plat::WireMessage TextMessage(int type, const std::string& from, const std::string& to,
                              const std::string& text) {
    return Message(type, from, to, plat::TextToWireData(text));
}

std::vector<std::uint8_t> MoveRecord(int from, int to, int promotion) {
    std::vector<std::uint8_t> r(17, 0);
    r[4] = static_cast<std::uint8_t>(from);
    r[5] = static_cast<std::uint8_t>(to);
    // The promotion takes four bytes from offset 8, lowest first: 7 is stored as 7, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        r[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(promotion >> (8 * i));
    return r;
}

int SquareOf(const char* name) {
    // Ranks count down from 8, so "e2" is 4 + 8 * 6 = 52. The name is not checked, so it must be a
    // valid square.
    return (name[0] - 'a') + 8 * ('8' - name[1]);
}

TestClient::~TestClient() {
    if (m_fd >= 0) ::close(m_fd);
}

bool TestClient::Connect(std::uint16_t port, int receiveBuffer) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before connecting, because TCP settles its window scaling in the handshake.
    if (receiveBuffer > 0) ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

void TestClient::SendBytes(const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

void TestClient::Send(const plat::WireMessage& message) {
    SendBytes(plat::EncodeMessage(message));
}

std::optional<plat::WireMessage> TestClient::Receive(int timeoutMs) {
    // One fixed deadline, so bytes that trickle in without completing a message cannot extend the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        plat::WireMessage m;
        // The decoder is asked before the socket, since one recv can bring several messages and
        // the rest would otherwise wait for new bytes.
        const plat::DecodeStatus status = m_decoder.Next(m);
        if (status == plat::DecodeStatus::Message) {
            if (m.type == MSG_LOGIN) m_lastList = plat::WireDataToText(m.data);
            return m;
        }
        if (status == plat::DecodeStatus::Error) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) return std::nullopt;
        pollfd p{m_fd, POLLIN, 0};
        // A time-out and an interrupted poll both go round again, where the time left decides.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        std::uint8_t buffer[8192];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) return std::nullopt;
        m_decoder.Feed({buffer, static_cast<std::size_t>(n)});
    }
}

std::optional<plat::WireMessage> TestClient::ReceiveType(int type, int timeoutMs) {
    for (;;) {
        // The time starts anew for each message, so skipped messages can make the whole wait
        // longer than timeoutMs.
        std::optional<plat::WireMessage> m = Receive(timeoutMs);
        if (!m || m->type == type) return m;
    }
}

bool TestClient::WaitClosed(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) return false;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        std::uint8_t buffer[8192];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n == 0) return true;
        // A reset connection counts as closed too; only an interrupted or empty read is tried
        // again.
        if (n < 0 && errno != EINTR && errno != EAGAIN) return true;
    }
}

void TestClient::Abort() {
    // Lingering for zero seconds makes close send a reset instead of the normal goodbye.
    linger hard{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(m_fd);
    // Keeps the destructor from closing the same number again, which may by then belong to another
    // descriptor.
    m_fd = -1;
}

std::optional<std::string> TestClient::LogIn(const std::string& name, const std::string& password) {
    Send(TextMessage(MSG_LOGIN, name, "", password));
    // The very next message is taken as the answer, so nothing else may be waiting unread on this
    // connection.
    std::optional<plat::WireMessage> answer = Receive();
    if (!answer || answer->type != MSG_LOGIN) return std::nullopt;
    return plat::WireDataToText(answer->data);
}

std::optional<std::vector<plat::WireMessage>> TestClient::Drain(const std::string& ownName) {
    Send(TextMessage(MSG_INFO, ownName, "", "NEWS"));
    std::vector<plat::WireMessage> before;
    for (;;) {
        std::optional<plat::WireMessage> m = Receive();
        if (!m) return std::nullopt;
        // Only an MSG_INFO whose text begins with "News:" ends the wait; other MSG_INFO messages
        // are kept in the result.
        if (m->type == MSG_INFO && plat::WireDataToText(m->data).rfind("News:", 0) == 0) return before;
        before.push_back(*m);
    }
}

bool AgreeGame(TestClient& white, const std::string& whiteName, TestClient& black,
               const std::string& blackName) {
    white.Send(Message(MSG_OFFER, whiteName, blackName));
    // Two connections have no order between them. Waiting for the offer to arrive ensures the
    // server has handled it before the acceptance is sent.
    if (!black.ReceiveType(MSG_OFFER)) return false;
    black.Send(Message(MSG_ACCEPT, blackName, whiteName));
    return white.ReceiveType(MSG_ACCEPT).has_value();
}

}  // namespace server_test
