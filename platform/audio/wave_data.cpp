/*
 * Reads a RIFF/WAVE image by walking its chunks, without copying the samples. ParseWave checks the
 * outer size, hands the "fmt " chunk to ParseFormat and keeps a view of the "data" chunk; the two
 * may come in either order, and other chunks are stepped over. The returned samples point into the
 * caller's bytes, which must outlive them.
 */
#include "platform/audio/wave_data.h"

#include <cstring>

namespace plat {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so it works at odd addresses and on any host byte order: 44 AC gives 0xAC44,
// or 44100.
std::uint16_t Le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
bool IsTag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

std::optional<WaveFormat> ParseFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) return std::nullopt;
    const std::uint8_t* p = chunk.data();
    std::uint16_t tag = Le16(p);
    // The extensible header carries the real format in the first two bytes of
    // its sub-format GUID.
    if (tag == kFormatExtensible) {
        if (chunk.size() < 26) return std::nullopt;
        tag = Le16(p + 24);
    }
    if (tag != kFormatPcm) return std::nullopt;
    WaveFormat f;
    f.channels = Le16(p + 2);
    const std::uint32_t rate = Le32(p + 4);
    const std::uint16_t blockAlign = Le16(p + 12);
    f.bitsPerSample = Le16(p + 14);
    if (f.channels < 1 || f.channels > 8) return std::nullopt;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 32) return std::nullopt;
    if (rate < 1000 || rate > 384000) return std::nullopt;
    f.sampleRate = int(rate);
    // The stored frame size must agree with the other fields, since later code cuts frames by the
    // computed one: 2 channels of 16 bits need 4.
    if (blockAlign != f.BytesPerFrame()) return std::nullopt;
    return f;
}

}  // namespace

std::int64_t WaveData::DurationMs() const {
    const int frameBytes = format.BytesPerFrame();
    // A default WaveData has a zero format; this keeps both divisions below from dividing by zero.
    if (frameBytes <= 0 || format.sampleRate <= 0) return 0;
    const std::int64_t frames = std::int64_t(samples.size() / std::size_t(frameBytes));
    // Rounds down to whole milliseconds: 176400 bytes of 16-bit stereo at 44100 Hz are 44100
    // frames, so 1000 ms.
    return frames * 1000 / format.sampleRate;
}

std::optional<WaveData> ParseWave(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !IsTag(bytes.data(), "RIFF") || !IsTag(bytes.data() + 8, "WAVE"))
        return std::nullopt;
    const std::uint64_t riffSize = Le32(bytes.data() + 4);
    // The stored size leaves out the first 8 bytes but counts the "WAVE" tag, hence at least 4.
    // The sum is done in 64 bits, so a size near 0xFFFFFFFF cannot wrap round and pass. Bytes
    // after the RIFF end are ignored.
    if (riffSize < 4 || riffSize + 8 > bytes.size()) return std::nullopt;
    const std::size_t end = std::size_t(riffSize + 8);

    std::optional<WaveFormat> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t pos = 12;
    while (pos + 8 <= end) {
        const std::uint8_t* header = bytes.data() + pos;
        const std::uint64_t size = Le32(header + 4);
        if (pos + 8 + size > end) return std::nullopt;
        const auto body = bytes.subspan(pos + 8, std::size_t(size));
        if (IsTag(header, "fmt ")) {
            if (format) return std::nullopt;
            format = ParseFormat(body);
            if (!format) return std::nullopt;
        } else if (IsTag(header, "data")) {
            if (data) return std::nullopt;
            data = body;
        }
        // Chunks are padded to an even size; a missing pad after the last one is harmless.
        pos += 8 + std::size_t(size) + (size & 1);
    }
    if (!format || !data) return std::nullopt;

    WaveData wave;
    wave.format = *format;
    const std::size_t frameBytes = std::size_t(format->BytesPerFrame());
    // Drops a partial last frame: 10 bytes with 4-byte frames leave 8. ParseFormat guarantees that
    // frameBytes is not zero.
    wave.samples = data->first(data->size() / frameBytes * frameBytes);
    return wave;
}

}  // namespace plat
