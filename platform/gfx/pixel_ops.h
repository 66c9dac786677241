#pragma once
// Per-pixel arithmetic of the canvas, two channels at a time: a pixel's
// R and B (or A and G) channels sit in the low bytes of two 16-bit lanes, so
// one multiplication scales both.

#include <cstdint>

#include "platform/gfx/surface.h"

namespace plat::pixel {

constexpr std::uint32_t kLaneMask = 0x00FF00FFu;

// round(lanes / 255) for both lanes, each lane at most 255 * 255.
constexpr std::uint32_t Div255Lanes(std::uint32_t lanes) {
    lanes += 0x00800080u;
    return ((lanes + ((lanes >> 8) & kLaneMask)) >> 8) & kLaneMask;
}

// Every channel of p times f / 255, rounded.
constexpr Pixel Scale(Pixel p, std::uint32_t f) {
    return Div255Lanes((p & kLaneMask) * f) | (Div255Lanes(((p >> 8) & kLaneMask) * f) << 8);
}

// Channel-wise a + b, saturated at 255.
constexpr Pixel AddSaturated(Pixel a, Pixel b) {
    std::uint32_t rb = (a & kLaneMask) + (b & kLaneMask);
    std::uint32_t ag = ((a >> 8) & kLaneMask) + ((b >> 8) & kLaneMask);
    rb = (rb | (((rb >> 8) & 0x00010001u) * 0xFFu)) & kLaneMask;
    ag = (ag | (((ag >> 8) & 0x00010001u) * 0xFFu)) & kLaneMask;
    return rb | (ag << 8);
}

// Constant-alpha blend on all four channels: s*a/255 + d*(255-a)/255.
constexpr Pixel Lerp(Pixel d, Pixel s, std::uint32_t a) {
    const std::uint32_t na = 255 - a;
    const std::uint32_t rb = Div255Lanes((s & kLaneMask) * a + (d & kLaneMask) * na);
    const std::uint32_t ag = Div255Lanes(((s >> 8) & kLaneMask) * a + ((d >> 8) & kLaneMask) * na);
    return rb | (ag << 8);
}

// Premultiplied source over destination: s + d*(255-sa)/255.
constexpr Pixel Over(Pixel d, Pixel s) {
    const std::uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (s == 0) return d;
    return AddSaturated(s, Scale(d, 255 - sa));
}

// Premultiplied source scaled by constant alpha f, over the destination.
constexpr Pixel OverScaled(Pixel d, Pixel s, std::uint32_t f) {
    return Over(d, f == 255 ? s : Scale(s, f));
}

}  // namespace plat::pixel
