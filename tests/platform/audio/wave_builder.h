#pragma once
// Builds small RIFF/WAVE images for the tests, with hooks to break them.

#include <cstdint>
#include <string>
#include <vector>

namespace test_audio {

struct WaveRecipe {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    int blockAlignDelta = 0;  // added to the correct block alignment
    std::uint32_t frames = 80;
    std::uint8_t fill = 0x11;  // every sample byte, so a test can tell sounds apart
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v);
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v);
void PutTag(std::vector<std::uint8_t>& out, const char* tag);
// A chunk with its header and an even pad byte when needed.
void PutChunk(std::vector<std::uint8_t>& out, const char* tag, const std::vector<std::uint8_t>& body);

std::vector<std::uint8_t> FormatChunkBody(const WaveRecipe& recipe);
// "RIFF" + size + "WAVE" around already built chunks.
std::vector<std::uint8_t> Riff(const std::vector<std::uint8_t>& chunks);
std::vector<std::uint8_t> MakeWave(const WaveRecipe& recipe = {});

}  // namespace test_audio
