#pragma once
// Test helper: encodes small JPEGs in memory with libjpeg's compressor, so the
// tests carry no binary fixtures.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace testjpeg {

// pixel(x, y, out) writes one pixel: 1 byte (grey), 3 bytes (blue, green, red)
// or 4 bytes (cyan, magenta, yellow, black: a kind our decoder refuses).
inline std::vector<std::uint8_t> Encode(int width, int height, int channels,
                                        const std::function<void(int, int, std::uint8_t*)>& pixel,
                                        int quality = 100) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = channels;
    info.in_color_space = channels == 1 ? JCS_GRAYSCALE : channels == 4 ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (quality >= 100) {
        // No chroma subsampling, so flat colours come back within a step or two.
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(std::size_t(width) * std::size_t(channels));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixel(x, y, row.data() + std::size_t(x) * std::size_t(channels));
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

inline std::vector<std::uint8_t> Solid(int width, int height, std::uint8_t b, std::uint8_t g,
                                       std::uint8_t r) {
    return Encode(width, height, 3, [=](int, int, std::uint8_t* p) {
        p[0] = b;
        p[1] = g;
        p[2] = r;
    });
}

inline std::vector<std::uint8_t> Grey(int width, int height, std::uint8_t level) {
    return Encode(width, height, 1, [=](int, int, std::uint8_t* p) { p[0] = level; });
}

}  // namespace testjpeg
