/*
 * Fills a message for sending, and converts between it and the wire form in both directions. The
 * setters keep m_nLen equal to the size of m_pData, terminating zero included.
 */
#include "net/message.h"

#include <cstring>

void CMessage::Set(int type, const char* from, const char* to, const void* src, int n, std::uint8_t kind) {
    m_nType = type;
    m_nKind = kind;
    m_strFrom = from ? from : "";
    m_strTo = to ? to : "";
    m_pData.clear();
    m_nLen = 0;
    // Negative and zero differ: -1 leaves no data, while 0 gives a single zero byte and count 1.
    if (n < 0) return;
    // The zero fill supplies the terminator: a 17-byte record becomes 18 bytes with count 18.
    m_pData.assign(std::size_t(n) + 1, 0);
    if (n > 0 && src) std::memcpy(m_pData.data(), src, std::size_t(n));
    m_nLen = n + 1;
}

void CMessage::SetText(int type, const char* from, const char* to, const std::string& text,
                       std::uint8_t kind) {
    // Sets the names and empties the block; the count then comes from the converted text, whose
    // length may differ from the UTF-8 one.
    Set(type, from, to, nullptr, -1, kind);
    m_pData = plat::TextToWireData(text);
    m_nLen = int(m_pData.size());
}

std::string CMessage::Text() const {
    return plat::WireDataToText(m_pData);
}

plat::WireMessage CMessage::ToWire() const {
    plat::WireMessage wire;
    wire.type = m_nType;
    wire.kind = m_nKind;
    wire.from = m_strFrom;
    wire.to = m_strTo;
    wire.data = m_pData;
    wire.count = m_pData.empty() ? 0 : std::int32_t(m_pData.size());
    return wire;
}

CMessage CMessage::FromWire(plat::WireMessage wire) {
    CMessage m;
    m.m_nType = wire.type;
    m.m_nKind = wire.kind;
    m.m_strFrom = std::move(wire.from);
    m.m_strTo = std::move(wire.to);
    m.m_pData = std::move(wire.data);
    m.m_nLen = wire.count;
    return m;
}
