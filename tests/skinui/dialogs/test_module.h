#pragma once
// A resource module built in the test: scripts as text, images as flat-colour
// JPEGs and bitmaps encoded on the spot, so the tests carry no binary fixtures.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/resource_module.h"
#include "tests/platform/image/test_jpeg.h"

namespace testmod {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
};

inline void AddScript(plat::ResourceModule& m, std::string_view name, std::string_view text) {
    m.Add("txt", name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline void AddJpeg(plat::ResourceModule& m, std::string_view name, int w, int h, Colour c) {
    m.Add("jpeg", name, testjpeg::Solid(w, h, c.b, c.g, c.r));
}

// The three pictures of a button, NAME (lit), NAME_ (normal) and optionally NAMED.
inline void AddButtonImages(plat::ResourceModule& m, const std::string& name, int w, int h, Colour lit,
                            Colour normal, const Colour* disabled = nullptr) {
    AddJpeg(m, name, w, h, lit);
    AddJpeg(m, name + "_", w, h, normal);
    if (disabled) AddJpeg(m, name + "D", w, h, *disabled);
}

// An uncompressed 24-bit bitmap, bottom-up, of one colour with a distinct top-left pixel.
inline std::vector<std::uint8_t> Bitmap24(int w, int h, Colour c, Colour topLeft) {
    const std::size_t stride = (std::size_t(w) * 3 + 3) & ~std::size_t(3);
    std::vector<std::uint8_t> b(54 + stride * std::size_t(h), 0);
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, std::uint32_t(b.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(w), 4);
    put(22, std::uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Row 0 of the file is the bottom row of the picture.
            const Colour& p = (x == 0 && y == h - 1) ? topLeft : c;
            std::size_t at = 54 + stride * std::size_t(y) + std::size_t(x) * 3;
            b[at] = p.b;
            b[at + 1] = p.g;
            b[at + 2] = p.r;
        }
    return b;
}

}  // namespace testmod
