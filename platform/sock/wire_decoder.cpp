/*
 * Turns a byte buffer that grows piece by piece into whole messages. Feed appends bytes, Next
 * passes the unread part to DecodeMessage, and Decode walks the fields in wire order through a
 * Reader. When the bytes run out the attempt is dropped without saving progress, so a later Next
 * parses the same message again from its first byte. m_start moves on only past a complete
 * message, while a malformed one sets m_failed, after which Feed ignores input and Next keeps
 * returning Error.
 */
#include "platform/sock/wire_decoder.h"

#include "platform/sock/cp1251.h"

namespace plat {
namespace {

// A cursor over the bytes received so far; a read past them means "wait for more".
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // Written as a subtraction because m_pos never passes the end, whereas m_pos + n could wrap
    // for a large n.
    bool Has(std::size_t n) const { return m_bytes.size() - m_pos >= n; }
    std::size_t Position() const { return m_pos; }

    // Puts the lowest byte first, so 34 12 reads as 0x1234. The cursor moves only when the whole
    // integer is there, and size may be at most 4 to fit the result.
    bool Le(int size, std::uint32_t& value) {
        if (!Has(std::size_t(size))) return false;
        value = 0;
        for (int i = 0; i < size; ++i) value |= std::uint32_t(m_bytes[m_pos + std::size_t(i)]) << (8 * i);
        m_pos += std::size_t(size);
        return true;
    }
    // The caller must have checked Has(n), as subspan does no checking of its own. The result
    // points into the caller's buffer and has to be copied before that buffer changes.
    std::span<const std::uint8_t> Take(std::size_t n) {
        auto part = m_bytes.subspan(m_pos, n);
        m_pos += n;
        return part;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

// More means valid so far but cut short; Bad means that no further bytes could help.
enum class Step { Done, More, Bad };

// The length of a counted string; wide says whether the UTF-16 marker came first.
Step ReadLength(Reader& in, std::uint64_t& length, bool& wide, std::string& error) {
    wide = false;
    for (;;) {
        std::uint32_t b = 0, w = 0, d = 0;
        if (!in.Le(1, b)) return Step::More;
        // The prefix widens by escape values: 05 is length 5, FF 2C 01 is length 300, and FF FF FF
        // announces a four-byte length.
        if (b < 0xFF) {
            length = b;
            return Step::Done;
        }
        if (!in.Le(2, w)) return Step::More;
        if (w < 0xFFFE) {
            length = w;
            return Step::Done;
        }
        if (w == 0xFFFF) {
            if (!in.Le(4, d)) return Step::More;
            length = d;
            return Step::Done;
        }
        // 0xFFFE: the UTF-16 marker, followed by an ordinary prefix. One only.
        if (wide) {
            error = "string prefix with a repeated UTF-16 marker";
            return Step::Bad;
        }
        // The next round reads the real prefix, so FF FE FF 03 ends with wide set and length 3,
        // which is six bytes of text.
        wide = true;
    }
}

Step ReadString(Reader& in, const WireLimits& limits, std::string& out, std::string& error) {
    std::uint64_t length = 0;
    bool wide = false;
    if (Step s = ReadLength(in, length, wide, error); s != Step::Done) return s;
    // Tested before waiting for the text, otherwise a huge length would keep the caller buffering
    // for a name that can never be accepted.
    if (length > limits.maxName) {
        error = "name of " + std::to_string(length) + " characters is over the limit";
        return Step::Bad;
    }
    const std::size_t bytes = std::size_t(length) * (wide ? 2 : 1);
    if (!in.Has(bytes)) return Step::More;
    auto raw = in.Take(bytes);
    out = wide ? Cp1251ToUtf8(Utf16LeToCp1251(raw))
               : Cp1251ToUtf8(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
    return Step::Done;
}

Step Decode(Reader& in, const WireLimits& limits, WireMessage& out, std::string& error) {
    std::uint32_t type = 0, kind = 0, count = 0;
    if (!in.Le(4, type) || !in.Le(1, kind)) return Step::More;
    std::string from, to;
    if (Step s = ReadString(in, limits, from, error); s != Step::Done) return s;
    if (Step s = ReadString(in, limits, to, error); s != Step::Done) return s;
    if (!in.Le(4, count)) return Step::More;
    // The same four bytes seen as signed: FF FF FF FF becomes -1, which brings no data but is
    // still handed on in out.count.
    const auto signedCount = std::int32_t(count);
    // The sign is tested first because a negative count cast to size_t would look enormous and be
    // refused.
    if (signedCount > 0 && std::size_t(signedCount) > limits.maxData) {
        error = "data of " + std::to_string(signedCount) + " bytes is over the limit";
        return Step::Bad;
    }
    const std::size_t size = signedCount > 0 ? std::size_t(signedCount) : 0;
    if (!in.Has(size)) return Step::More;
    auto data = in.Take(size);
    // out is touched only from here on, so More and Bad leave the caller's message as it was.
    out.type = std::int32_t(type);
    out.kind = std::uint8_t(kind);
    out.from = std::move(from);
    out.to = std::move(to);
    out.count = signedCount;
    out.data.assign(data.begin(), data.end());
    return Step::Done;
}

}  // namespace

// used is written only for Message and error only for Error; either pointer may be null.
DecodeStatus DecodeMessage(std::span<const std::uint8_t> bytes, const WireLimits& limits, WireMessage& out,
                           std::size_t* used, std::string* error) {
    Reader in(bytes);
    std::string why;
    switch (Decode(in, limits, out, why)) {
        case Step::Done:
            if (used) *used = in.Position();
            return DecodeStatus::Message;
        case Step::More:
            return DecodeStatus::NeedMore;
        case Step::Bad:
            break;
    }
    if (error) *error = std::move(why);
    return DecodeStatus::Error;
}

void WireDecoder::Feed(std::span<const std::uint8_t> bytes) {
    if (m_failed || bytes.empty()) return;
    // Drop what earlier messages used before the buffer grows again.
    if (m_start > 0 && m_start * 2 >= m_buffer.size()) {
        // Waiting until at least half is used keeps the copying cheap: with 60 of 100 bytes used,
        // 40 are moved; with 30 used, nothing is.
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(m_start));
        m_start = 0;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

DecodeStatus WireDecoder::Next(WireMessage& out) {
    if (m_failed) return DecodeStatus::Error;
    std::size_t used = 0;
    // This view is valid only until m_buffer changes, which is safe to do below because Decode has
    // already copied names and data into out.
    const auto rest = std::span<const std::uint8_t>(m_buffer).subspan(m_start);
    const DecodeStatus status = DecodeMessage(rest, m_limits, out, &used, &m_error);
    if (status == DecodeStatus::Message) {
        m_start += used;
        if (m_start == m_buffer.size()) {
            m_buffer.clear();
            m_start = 0;
        }
    } else if (status == DecodeStatus::Error) {
        m_failed = true;
        m_buffer.clear();
        m_start = 0;
    }
    return status;
}

}  // namespace plat
