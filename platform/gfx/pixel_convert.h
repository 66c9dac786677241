#pragma once
// Decoded image buffers into surfaces, so that they can be blitted and blended.
// Rows are stride bytes apart; a surface of the right size is reused.

#include <cstdint>

#include "platform/gfx/surface.h"

namespace plat {

// Bytes B, G, R per pixel: an opaque surface.
void CopyBgrToSurface(const std::uint8_t* bytes, int width, int height, int stride, Surface& out);
// Bytes B, G, R, A per pixel, colour already premultiplied: copied as is.
void CopyBgraToSurface(const std::uint8_t* bytes, int width, int height, int stride, Surface& out);

}  // namespace plat
