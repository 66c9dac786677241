#pragma once
// The picture the skins dialog shows for a pack: the board pack's own preview, or a row of
// Black pieces with the White pieces in front of them.
#include <cstdint>

#include "platform/res/resource_module.h"
#include "skinui/skin_image.h"

// RGB(96, 66, 40), a mid walnut where nothing of the pack is drawn: the dialog's own wood, light
// enough behind dark pieces and dark enough behind light ones.
constexpr std::uint32_t kPreviewBackground = 96u | (66u << 8) | (40u << 16);

// Builds out as width x height of the background with the preview of a pack of kind (0 board,
// 1 flat pieces, 2 perspective pieces) drawn on it; pack null gives the background alone, as
// does a pack without its preview images. False only when the picture cannot be made at all.
bool ComposeSkinPreview(int kind, const plat::ResourceModule* pack, int width, int height, CSkinImage& out);
