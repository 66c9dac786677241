#pragma once
// The client end of one TCP connection, without blocking the UI thread:
// connecting waits in short slices and lets the caller paint meanwhile,
// sending queues what the socket cannot take at once, and receiving takes
// only what has arrived. A broken connection is reported by the next
// Service, never from inside Send, so callers see every ending in one place.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct ConnectTimeouts {
    int resolveMs = 10000;     // the name lookup
    int perAddressMs = 10000;  // each address the name has
    int totalMs = 20000;       // everything together
};

class TcpClient {
public:
    TcpClient() = default;
    ~TcpClient() { Close(); }
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Resolves host (a dotted or IPv6 address, or a name) and connects to the
    // first of its addresses that answers. Blocks, but calls whileWaiting
    // about every 10 ms. An open connection is closed first. False with Error() on failure.
    bool Connect(std::string_view host, std::uint16_t port, const ConnectTimeouts& timeouts = {},
                 const std::function<void()>& whileWaiting = {});
    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }

    // Queues bytes and writes what the socket takes now. False when the
    // connection is not open or has broken; nothing is queued then.
    bool Send(std::span<const std::uint8_t> bytes);
    // One pass without waiting: writes what is queued and appends what has
    // arrived to received. False once the connection has ended (the peer
    // closed it, an error, or output piling up beyond kMaxQueuedOutput);
    // it is closed then and Error() says why. Bytes that arrived before the
    // end are still appended.
    bool Service(std::vector<std::uint8_t>& received);
    void Close();

    const std::string& Error() const { return m_error; }
    std::size_t QueuedOutput() const { return m_out.size() - m_outStart; }

    // A peer that takes nothing for this long is given up on.
    static constexpr std::size_t kMaxQueuedOutput = std::size_t(4) << 20;
    // What one pass reads at most, so a flood cannot hold the UI thread.
    static constexpr std::size_t kMaxReadPerPass = std::size_t(256) << 10;

private:
    bool Flush();
    void Fail(std::string why);

    int m_fd = -1;
    std::vector<std::uint8_t> m_out;
    std::size_t m_outStart = 0;
    bool m_broken = false;
    std::string m_error;
};

}  // namespace plat
