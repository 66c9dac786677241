#pragma once
// Reading messages from a byte stream that arrives in pieces of any size.
// A peer is not trusted: lengths beyond the limits and malformed prefixes are
// errors found as soon as their bytes are in, before anything is allocated
// for them. An error is final: the stream cannot be resynchronised, so the
// connection has to go.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/sock/wire_message.h"

namespace plat {

enum class DecodeStatus { Message, NeedMore, Error };

// One message from the front of bytes. On Message, *used is its length in
// bytes; on Error, *error says why.
DecodeStatus DecodeMessage(std::span<const std::uint8_t> bytes, const WireLimits& limits, WireMessage& out,
                           std::size_t* used, std::string* error = nullptr);

class WireDecoder {
public:
    explicit WireDecoder(WireLimits limits = kClientWireLimits) : m_limits(limits) {}

    // Appends received bytes (ignored once the stream has failed).
    void Feed(std::span<const std::uint8_t> bytes);
    // The next whole message, NeedMore until one is complete, or Error for
    // ever after the stream turned out to be malformed.
    DecodeStatus Next(WireMessage& out);

    bool Failed() const { return m_failed; }
    const std::string& ErrorText() const { return m_error; }
    // Bytes received that are not yet part of a returned message.
    std::size_t Pending() const { return m_buffer.size() - m_start; }
    const WireLimits& Limits() const { return m_limits; }

private:
    WireLimits m_limits;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_start = 0;
    bool m_failed = false;
    std::string m_error;
};

}  // namespace plat
