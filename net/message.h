#pragma once
// One message of network play: a type, a kind byte, the sender's and the
// addressee's network names and a data block. Names and texts are UTF-8
// here; the wire carries the code page, converted by the codec.
//
// Data conventions every sender keeps: a text travels with its terminating
// zero (count = length + 1), a block of n raw bytes with one zero after it
// (count = n + 1), and a message without data has count 0.

#include <cstdint>
#include <string>
#include <vector>

#include "net/message_types.h"
#include "platform/sock/wire_message.h"

class CMessage {
public:
    CMessage() = default;

    // type, kind and both names (null gives ""); count := n + 1 with the data
    // the n bytes at src and a zero after them (src is not read when n is 0).
    // A negative n gives no data and count 0.
    void Set(int type, const char* from, const char* to, const void* src, int n,
             std::uint8_t kind = kNetMessageKind);
    // Set for a text: the text in the wire's code page with its terminator.
    void SetText(int type, const char* from, const char* to, const std::string& text,
                 std::uint8_t kind = kNetMessageKind);

    // The data as a text: up to the first zero or the count, whichever comes
    // first (received data are not trusted to carry a terminator).
    std::string Text() const;
    bool HasData() const { return !m_pData.empty(); }

    // The wire form and back.
    plat::WireMessage ToWire() const;
    static CMessage FromWire(plat::WireMessage wire);

    int m_nType = 0;
    std::uint8_t m_nKind = kNetMessageKind;
    std::string m_strFrom;
    std::string m_strTo;
    // The data block: empty when there is none. Exactly m_nLen bytes when m_nLen is positive.
    std::vector<std::uint8_t> m_pData;
    int m_nLen = 0;
};
