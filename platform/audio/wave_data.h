#pragma once
// A WAVE file read in place: the PCM format and a view of its sample bytes.
// Resource bytes come from outside the audio code, so every size is checked;
// anything we cannot play exactly as stored is refused rather than guessed at.

#include <cstdint>
#include <optional>
#include <span>

namespace plat {

struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;  // 8 (unsigned), 16 or 32 (signed, little-endian)
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;

    int BytesPerFrame() const { return channels * (bitsPerSample / 8); }
};

struct WaveData {
    WaveFormat format;
    std::span<const std::uint8_t> samples;  // whole frames only; views the file's bytes

    std::int64_t DurationMs() const;
};

// Parses a RIFF/WAVE image holding uncompressed PCM. Nothing for a file that
// is truncated, has chunk sizes running past its end, lacks a "fmt " or
// "data" chunk, or uses a format other than 1 to 8 channels of 8, 16 or
// 32-bit PCM.
std::optional<WaveData> ParseWave(std::span<const std::uint8_t> bytes);

}  // namespace plat
