#pragma once
// One client's socket with its incremental reader and its queue of bytes not
// yet accepted by the kernel. Everything is non-blocking: a slow or stalled
// peer costs memory up to the output cap, never the loop's time.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sock/wire_decoder.h"

namespace server {

class Connection {
public:
    Connection(int fd, std::string address);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int Fd() const { return m_fd; }
    const std::string& Address() const { return m_address; }
    plat::WireDecoder& Decoder() { return m_decoder; }

    // Reads what has arrived (up to 64 KiB a call) into the decoder; false once
    // the peer has closed or the socket has failed.
    bool ReadAvailable();
    // Queues the bytes; false when the queue would pass maxQueued. They are written by
    // the next Flush, so that everything a turn of the loop sends to one client leaves in
    // one write.
    bool Queue(const std::vector<std::uint8_t>& bytes, std::size_t maxQueued);
    // Writes queued bytes; false when the socket has failed.
    bool Flush();
    bool HasQueued() const { return m_sent < m_queue.size(); }

    // Set when the connection is to go once its queue is written; a peer that does not read
    // what is left gets until closingDeadline.
    bool closing = false;
    std::chrono::steady_clock::time_point closingDeadline{};

private:
    int m_fd;
    std::string m_address;
    plat::WireDecoder m_decoder{plat::kServerWireLimits};
    std::vector<std::uint8_t> m_queue;
    std::size_t m_sent = 0;
};

}  // namespace server
