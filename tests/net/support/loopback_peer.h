#pragma once
// A game server's end of one connection, on the loopback interface, for tests:
// it listens on a free port, accepts one client and trades raw bytes or
// whole messages with it.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_encoder.h"

class LoopbackPeer {
public:
    // receiveBuffer > 0 keeps the accepted connection's window small.
    explicit LoopbackPeer(int receiveBuffer = 0) {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (receiveBuffer > 0)
            ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(m_listen, 4), 0);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackPeer() {
        CloseClient();
        if (m_listen >= 0) ::close(m_listen);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    std::uint16_t Port() const { return m_port; }

    // A port on which nothing listens (this peer's, after it stops).
    std::uint16_t StopListening() {
        ::close(m_listen);
        m_listen = -1;
        return m_port;
    }

    bool Accept(int timeoutMs = 3000) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        m_client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        return m_client >= 0;
    }
    void CloseClient() {
        if (m_client >= 0) ::close(m_client);
        m_client = -1;
    }
    // Ends the connection with a reset instead of a close.
    void ResetClient() {
        linger l{1, 0};
        ::setsockopt(m_client, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        CloseClient();
    }

    void SendBytes(std::span<const std::uint8_t> bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(m_client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            ASSERT_GT(n, 0);
            done += std::size_t(n);
        }
    }
    void SendMessage(const plat::WireMessage& m) { SendBytes(plat::EncodeMessage(m)); }

    // The bytes that arrive within the time, up to count of them.
    std::vector<std::uint8_t> ReadBytes(std::size_t count, int timeoutMs = 3000) {
        std::vector<std::uint8_t> out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_client, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            std::uint8_t buffer[4096];
            const ssize_t n = ::recv(m_client, buffer, std::min(sizeof buffer, count - out.size()), 0);
            if (n <= 0) break;
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }
    // The messages that arrive within the time, up to count of them.
    std::vector<plat::WireMessage> ReadMessages(std::size_t count, int timeoutMs = 3000) {
        std::vector<plat::WireMessage> out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
            plat::WireMessage m;
            if (m_decoder.Next(m) == plat::DecodeStatus::Message) {
                out.push_back(m);
                continue;
            }
            pollfd p{m_client, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            std::uint8_t buffer[4096];
            const ssize_t n = ::recv(m_client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            m_decoder.Feed(std::span(buffer, std::size_t(n)));
        }
        return out;
    }

private:
    int m_listen = -1;
    int m_client = -1;
    std::uint16_t m_port = 0;
    plat::WireDecoder m_decoder{plat::kServerWireLimits};
};

// Calls step until done() holds or the (real) time runs out; whether it held.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
                      int timeoutMs = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
