/*
 * Builds RIFF/WAVE images byte by byte in little-endian order, whatever the host's byte order.
 * MakeWave joins a format and a data chunk and wraps them with Riff; tests can also call the lower
 * pieces to build unusual files.
 */
#include "wave_builder.h"

namespace test_audio {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* tag, const std::vector<std::uint8_t>& body) {
    PutTag(out, tag);
    Put32(out, std::uint32_t(body.size()));
    for (std::uint8_t b : body) out.push_back(b);
    // The size field leaves the pad out: a 7-byte body is stored with size 7 and takes 8 bytes.
    if (body.size() & 1) out.push_back(0);
}

std::vector<std::uint8_t> FormatChunkBody(const WaveRecipe& recipe) {
    std::vector<std::uint8_t> fmt;
    // Stereo 16-bit gives 2 * 16 / 8 = 4; a non-zero delta changes this field and the byte rate
    // derived from it.
    const int align = recipe.channels * recipe.bitsPerSample / 8 + recipe.blockAlignDelta;
    Put16(fmt, recipe.formatTag);
    Put16(fmt, recipe.channels);
    Put32(fmt, recipe.sampleRate);
    Put32(fmt, recipe.sampleRate * std::uint32_t(align));
    Put16(fmt, std::uint32_t(align));
    Put16(fmt, recipe.bitsPerSample);
    return fmt;
}

std::vector<std::uint8_t> Riff(const std::vector<std::uint8_t>& chunks) {
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // Counts the chunks and the WAVE tag but not the first 8 bytes: 196 for the default 204-byte
    // image.
    Put32(out, std::uint32_t(chunks.size() + 4));
    PutTag(out, "WAVE");
    for (std::uint8_t b : chunks) out.push_back(b);
    return out;
}

std::vector<std::uint8_t> MakeWave(const WaveRecipe& recipe) {
    std::vector<std::uint8_t> chunks;
    PutChunk(chunks, "fmt ", FormatChunkBody(recipe));
    // 80 default frames of one 16-bit channel make 160 bytes.
    const std::size_t bytes = std::size_t(recipe.frames) * recipe.channels * recipe.bitsPerSample / 8;
    PutChunk(chunks, "data", std::vector<std::uint8_t>(bytes, recipe.fill));
    return Riff(chunks);
}

}  // namespace test_audio
