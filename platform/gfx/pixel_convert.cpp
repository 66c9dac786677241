/*
 * Unpacks rows of 3-byte or 4-byte pixels into 32-bit surface pixels. Both copies let Prepare size
 * the target, stop if it came out empty, then overwrite it row by row.
 */
#include "platform/gfx/pixel_convert.h"

#include <cstring>

namespace plat {

namespace {

// A surface of the right size keeps its old pixels, so callers must write the whole of it.
void Prepare(Surface& out, int width, int height) {
    if (width <= 0 || height <= 0) {
        out = Surface();
        return;
    }
    if (out.Width() != width || out.Height() != height) out = Surface(width, height);
}

}  // namespace

void CopyBgrToSurface(const std::uint8_t* bytes, int width, int height, int stride, Surface& out) {
    Prepare(out, width, height);
    if (out.IsEmpty()) return;
    for (int y = 0; y < height; ++y) {
        // The offset is computed in ptrdiff_t, so it is not limited to int and a negative stride
        // steps backwards through memory.
        const std::uint8_t* in = bytes + std::ptrdiff_t(y) * stride;
        Pixel* row = out.Row(y);
        for (int x = 0; x < width; ++x, in += 3)
            row[x] = 0xFF000000u | (Pixel(in[2]) << 16) | (Pixel(in[1]) << 8) | Pixel(in[0]);
    }
}

void CopyBgraToSurface(const std::uint8_t* bytes, int width, int height, int stride, Surface& out) {
    Prepare(out, width, height);
    if (out.IsEmpty()) return;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = bytes + std::ptrdiff_t(y) * stride;
        Pixel* row = out.Row(y);
        for (int x = 0; x < width; ++x, in += 4)
            row[x] = (Pixel(in[3]) << 24) | (Pixel(in[2]) << 16) | (Pixel(in[1]) << 8) | Pixel(in[0]);
    }
}

}  // namespace plat
