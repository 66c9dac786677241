#pragma once
// A 32-bit drawing surface: rows of pixels 0xAARRGGBB (bytes B, G, R, A in
// memory). Colour channels are premultiplied by alpha; the desktop and window
// surfaces are opaque (alpha 255).

#include <cstdint>
#include <vector>

#include "platform/gfx/geometry.h"

namespace plat {

using Pixel = std::uint32_t;

constexpr Pixel Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0xFF000000u)
        : m_width(width > 0 ? width : 0),
          m_height(height > 0 ? height : 0),
          m_pixels(std::size_t(m_width) * std::size_t(m_height), fill) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rect Bounds() const { return {0, 0, m_width, m_height}; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }

    Pixel* Row(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    const Pixel* Row(int y) const { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    Pixel* Data() { return m_pixels.data(); }
    const Pixel* Data() const { return m_pixels.data(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace plat
