/*
 * Writes surfaces to PNG files and reads them back, checking that pixels survive the trip and that
 * failures return false.
 */
#include "platform/gfx/png_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace plat {
namespace {

TEST(PngIo, RoundTripKeepsOpaqueAndPremultipliedPixels) {
    Surface s(3, 2, Rgb(10, 20, 30));
    // PNG samples are not premultiplied, so a conversion each way must end on the same bytes: red
    // 64 at alpha 128 is 127.5 straight, and either 127 or 128 rounds back to 64.
    s.Row(0)[1] = 0x80402010u;  // half transparent, premultiplied
    s.Row(1)[2] = 0;
    const std::string path = (std::filesystem::temp_directory_path() / "korv_png_io_test.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(s, path, &error)) << error;
    Surface back;
    ASSERT_TRUE(ReadPng(path, back, &error)) << error;
    std::remove(path.c_str());
    ASSERT_EQ(back.Width(), 3);
    ASSERT_EQ(back.Height(), 2);
    EXPECT_EQ(back.At(0, 0), Rgb(10, 20, 30));
    EXPECT_EQ(back.At(1, 0), 0x80402010u);
    EXPECT_EQ(back.At(2, 1), 0u);
}

TEST(PngIo, FailuresAreReported) {
    std::string error;
    Surface out;
    EXPECT_FALSE(ReadPng("/nonexistent/korv.png", out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WritePng(Surface(), "/tmp/korv_empty.png", &error));
    EXPECT_FALSE(WritePng(Surface(2, 2), "/nonexistent/dir/x.png", &error));
}

}  // namespace
}  // namespace plat
