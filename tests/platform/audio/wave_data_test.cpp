/*
 * Feeds built wave images to ParseWave and checks what it accepts, what it trims and what it
 * refuses. Accepted files are checked for details such as format, sample count and duration;
 * refused ones come from one table of damaged or unsupported images. The parsed samples point into
 * the input bytes, so a test that reads them keeps the file alive.
 */
#include "platform/audio/wave_data.h"

#include <gtest/gtest.h>

#include "wave_builder.h"

using namespace test_audio;
using Bytes = std::vector<std::uint8_t>;

TEST(WaveData, ReadsFormatAndWholeFramesOfSamples) {
    WaveRecipe recipe;
    recipe.channels = 2;
    recipe.sampleRate = 22050;
    recipe.frames = 2205;
    const Bytes file = MakeWave(recipe);
    const auto wave = plat::ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format, (plat::WaveFormat{2, 22050, 16}));
    // Two channels of 2 bytes make 4 bytes a frame, and 2205 frames at 22050 a second last 100 ms.
    EXPECT_EQ(wave->samples.size(), 2205u * 4);
    EXPECT_EQ(wave->DurationMs(), 100);
    // The samples are a view of the file, not a copy.
    EXPECT_GE(wave->samples.data(), file.data());
    EXPECT_LE(wave->samples.data() + wave->samples.size(), file.data() + file.size());
}

TEST(WaveData, SkipsOtherChunksAndTheirPadAndReadsExtensiblePcm) {
    Bytes chunks;
    PutChunk(chunks, "LIST", Bytes(7, 'x'));  // odd size: one pad byte follows
    Bytes fmt = FormatChunkBody({.formatTag = 0xFFFE, .bitsPerSample = 8});
    // The extensible format is 40 bytes long; its sub-format starts at byte 24, after the 16 basic
    // bytes, the extra size, the valid bits and the channel mask.
    fmt.resize(40, 0);
    fmt[24] = 1;  // sub-format PCM
    PutChunk(chunks, "fmt ", fmt);
    Bytes data = {1, 2, 3};
    PutChunk(chunks, "data", data);
    const Bytes file = Riff(chunks);
    const auto wave = plat::ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.bitsPerSample, 8);
    // The odd data chunk also gets a pad byte, which must not count as a fourth sample.
    EXPECT_EQ(wave->samples.size(), 3u);
    EXPECT_EQ(wave->samples[2], 3);
}

TEST(WaveData, DropsATrailingPartialFrame) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", FormatChunkBody({.channels = 2}));
    // Stereo 16-bit frames take 4 bytes, so 43 bytes hold 10 whole frames and 3 bytes left over.
    PutChunk(chunks, "data", Bytes(4 * 10 + 3, 0));
    // The image is a temporary that ends with this statement, so afterwards just the size of the
    // samples is looked at, not their bytes.
    const auto wave = plat::ParseWave(Riff(chunks));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samples.size(), 40u);
}

TEST(WaveData, RefusesMalformedFiles) {
    const Bytes good = MakeWave();
    // Overwrites four bytes of a copy with a little-endian value: offset 4 is the RIFF size,
    // offset 16 the size of the first chunk, the format.
    auto patched = [&](std::size_t at, std::uint32_t value) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(value >> (8 * i));
        return b;
    };
    Bytes noData;
    PutChunk(noData, "fmt ", FormatChunkBody({}));
    Bytes noFormat;
    PutChunk(noFormat, "data", Bytes(16, 0));
    Bytes shortFormat;
    // 12 bytes, below the 16 that a PCM format needs.
    PutChunk(shortFormat, "fmt ", Bytes(12, 0));
    PutChunk(shortFormat, "data", Bytes(16, 0));
    Bytes twoData;
    PutChunk(twoData, "fmt ", FormatChunkBody({}));
    PutChunk(twoData, "data", Bytes(16, 0));
    PutChunk(twoData, "data", Bytes(16, 0));
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"header only", Bytes(good.begin(), good.begin() + 11)},
        {"not RIFF",
         [&] {
             Bytes b = good;
             b[0] = 'X';
             return b;
         }()},
        {"not WAVE",
         [&] {
             Bytes b = good;
             // Byte 8 is where the WAVE tag starts, after RIFF and the size.
             b[8] = 'X';
             return b;
         }()},
        {"truncated body", Bytes(good.begin(), good.end() - 1)},
        {"RIFF size past the end", patched(4, 0xFFFFFFF0u)},
        {"chunk size past the end", patched(16, 0x7FFFFFFFu)},
        {"no data chunk", Riff(noData)},
        {"no format chunk", Riff(noFormat)},
        {"short format chunk", Riff(shortFormat)},
        {"two data chunks", Riff(twoData)},
        {"ADPCM", MakeWave({.formatTag = 2})},
        {"24-bit", MakeWave({.bitsPerSample = 24})},
        {"no channels", MakeWave({.channels = 0})},
        {"nine channels", MakeWave({.channels = 9})},
        {"zero rate", MakeWave({.sampleRate = 0})},
        {"wrong block alignment", MakeWave({.blockAlignDelta = 1})},
    };
    // The 24-bit and nine-channel images carry matching block alignments, 3 and 18, so it is the
    // depth and the channel count themselves that must be refused.
    for (const auto& c : cases) EXPECT_FALSE(plat::ParseWave(c.file)) << c.what;
}
