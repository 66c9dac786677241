#pragma once
// Bitmap resources of the `but` buttons: type "bitmap", named by integer id.
// Uncompressed 24- and 32-bit Windows bitmaps are read; anything else, or a
// truncated file, fails the load.

#include <cstdint>
#include <span>

#include "platform/gfx/surface.h"
#include "platform/res/resource_module.h"

bool DecodeBitmap(std::span<const std::uint8_t> bytes, plat::Surface& out);
// module null: the program's own.
bool LoadBitmapResource(int id, const plat::ResourceModule* module, plat::Surface& out);
