#pragma once
// Row kernels of the canvas: each combines n source pixels into n destination
// pixels, with the arithmetic of pixel_ops.h (up to rounding of one step).

#include "platform/gfx/surface.h"

namespace plat::rows {

// Premultiplied source over destination, the source first scaled by f / 255.
void Over(Pixel* d, const Pixel* s, int n, unsigned f);
// Constant-alpha mix on all four channels: s*a/255 + d*(255-a)/255.
void Lerp(Pixel* d, const Pixel* s, int n, unsigned a);

}  // namespace plat::rows
