#pragma once
// Baseline JPEG decoding into a three-channel image with bytes blue, green,
// red and rows padded to 4 bytes. Grey JPEGs give equal blue, green and red.
// A truncated, corrupt or unsupported file is a failed decode, never a crash.

#include <cstdint>
#include <span>
#include <string>

#include "platform/image/pixel_image.h"

namespace plat {

// Decodes bytes into out. On failure out is empty and error (when given) says why.
bool DecodeJpeg(std::span<const std::uint8_t> bytes, PixelImage& out, std::string* error = nullptr);

// Reads and decodes a JPEG file.
bool DecodeJpegFile(const std::string& path, PixelImage& out, std::string* error = nullptr);

}  // namespace plat
