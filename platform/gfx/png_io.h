#pragma once
// PNG files of surfaces (screenshots in tests, and reading them back).

#include <string>

#include "platform/gfx/surface.h"

namespace plat {

// Writes surface as 8-bit RGBA (colours un-premultiplied). False on failure,
// with error (when given) saying why.
bool WritePng(const Surface& surface, const std::string& path, std::string* error = nullptr);
// Reads any PNG into a premultiplied surface. False on failure.
bool ReadPng(const std::string& path, Surface& out, std::string* error = nullptr);

}  // namespace plat
