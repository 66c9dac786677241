/*
 * Encodes small JPEGs in memory, decodes them from a byte vector or a temporary file, and compares
 * sizes, pixels and error text. Decoded images are expected as three channels in blue, green, red
 * order with padded rows, even when the source is grey. JPEG is lossy, so colours are compared
 * within a tolerance. Damaged bytes must give a false result, an empty image and a filled error
 * string.
 */
#include "platform/image/jpeg_decode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/platform/image/test_jpeg.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

bool Near(int a, int b, int tolerance = 2) {
    return std::abs(a - b) <= tolerance;
}

// Blue rises by 20 per column and green by 20 per row. Values wrap in a byte past index 12 (13 *
// 20 = 260 becomes 4), which the 8x8 image never reaches.
std::vector<std::uint8_t> Gradient(int w, int h) {
    return testjpeg::Encode(w, h, 3, [](int x, int y, std::uint8_t* p) {
        p[0] = std::uint8_t(x * 20);
        p[1] = std::uint8_t(y * 20);
        p[2] = 200;
    });
}

fs::path WriteTemp(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = fs::path(::testing::TempDir()) / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a decoder opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

TEST(JpegDecode, ColourAndGreyFromMemoryAndFile) {
    for (int width : {1, 2, 3, 5, 17}) {
        for (bool grey : {false, true}) {
            const auto bytes = grey ? testjpeg::Grey(width, 3, 90) : testjpeg::Solid(width, 3, 30, 120, 220);
            for (bool fromFile : {false, true}) {
                PixelImage img;
                std::string error;
                const bool ok = fromFile ? DecodeJpegFile(WriteTemp("d.jpg", bytes).string(), img, &error)
                                         : DecodeJpeg(bytes, img, &error);
                ASSERT_TRUE(ok) << error;
                EXPECT_EQ(img.Width(), width);
                EXPECT_EQ(img.Height(), 3);
                EXPECT_EQ(img.Channels(), 3);
                // Rows round up to a multiple of four: width 5 needs 15 bytes and gets (15 + 3) &
                // ~3 = 16. No width in the list fills a multiple of four by itself, so padding is
                // tested in each pass.
                EXPECT_EQ(img.Stride(), (width * 3 + 3) & ~3);
                for (int y = 0; y < 3; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const std::uint8_t* p = img.At(x, y);
                        if (grey) {
                            EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
                            EXPECT_TRUE(Near(p[0], 90));
                        } else {
                            EXPECT_TRUE(Near(p[0], 30) && Near(p[1], 120) && Near(p[2], 220))
                                << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
                        }
                    }
                }
            }
        }
    }
}

TEST(JpegDecode, KeepsPixelPositions) {
    // A gradient catches swapped axes or channels, which a flat colour would not.
    PixelImage img;
    ASSERT_TRUE(DecodeJpeg(Gradient(8, 8), img));
    // Column 6, row 2 should hold about 120 and 40; swapped axes would give 40 and 120, far
    // outside the tolerance of 8.
    const std::uint8_t* p = img.At(6, 2);
    EXPECT_TRUE(Near(p[0], 120, 8) && Near(p[1], 40, 8) && Near(p[2], 200, 8))
        << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
}

TEST(JpegDecode, DamagedInputFailsCleanly) {
    const auto good = Gradient(32, 32);
    // In order: nothing, a bare start marker, another format, a cut header, half a file and a
    // missing tail. libjpeg itself only warns when data ends early, so the decoder has to turn
    // that into a failure.
    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {0xFF, 0xD8},
        {'G', 'I', 'F', '8', '9', 'a', 0, 0},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 20),
        std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)),
        std::vector<std::uint8_t>(good.begin(), good.end() - 40),
    };
    // A header claiming a gigantic size must not be allocated.
    auto huge = testjpeg::Solid(8, 8, 1, 2, 3);
    for (std::size_t i = 0; i + 8 < huge.size(); ++i) {
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {  // start of frame: height and width follow
            // Offsets 2 to 4 hold the segment length and sample precision, so these four bytes
            // make both sides 65535. The loop bound i + 8 keeps the last write inside the vector.
            huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xFF;
            break;
        }
    }
    bad.push_back(huge);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        PixelImage img;
        std::string error;
        EXPECT_FALSE(DecodeJpeg(bad[i], img, &error)) << i;
        EXPECT_TRUE(img.IsEmpty());
        EXPECT_FALSE(error.empty()) << i;
    }
    PixelImage img;
    EXPECT_FALSE(DecodeJpegFile((fs::path(::testing::TempDir()) / "no-such.jpg").string(), img));
}

TEST(JpegDecode, RefusesFourChannelJpeg) {
    const auto bytes = testjpeg::Encode(
        4, 4, 4, [](int, int, std::uint8_t* p) { p[0] = p[1] = p[2] = p[3] = 0; }, 90);
    PixelImage img;
    std::string error;
    EXPECT_FALSE(DecodeJpeg(bytes, img, &error));
    EXPECT_NE(error.find("4 channels"), std::string::npos) << error;
}

}  // namespace
}  // namespace plat
