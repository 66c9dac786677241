/*
 * Converts between premultiplied surfaces and the straight alpha of PNG files through libpng's
 * simplified png_image interface. Both directions go through a tightly packed B, G, R, A byte
 * buffer, and the alpha arithmetic is done here on the way in or out. Failures leave through Fail,
 * which fills the optional error text and gives the false that the caller returns.
 */
#include "platform/gfx/png_io.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace plat {

namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
    if (surface.IsEmpty()) return Fail(error, "empty surface");
    // PNG holds straight alpha: undo the premultiplication.
    std::vector<std::uint8_t> bytes(std::size_t(surface.Width()) * std::size_t(surface.Height()) * 4);
    std::uint8_t* out = bytes.data();
    for (int y = 0; y < surface.Height(); ++y) {
        const Pixel* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x, out += 4) {
            const Pixel p = row[x];
            const std::uint32_t a = p >> 24;
            // Divides by alpha with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
            // Alpha 0 has no recoverable colour and would divide by zero, so it gives 0. The clamp
            // covers a colour larger than its alpha, which would otherwise wrap in the byte.
            auto straight = [a](std::uint32_t c) {
                return std::uint8_t(a == 255 ? c
                                    : a == 0 ? 0
                                             : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[0] = straight(p & 0xFF);
            out[1] = straight((p >> 8) & 0xFF);
            out[2] = straight((p >> 16) & 0xFF);
            out[3] = std::uint8_t(a);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(surface.Width());
    image.height = png_uint_32(surface.Height());
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
        std::string message = "cannot write " + path + ": " + image.message;
        png_image_free(&image);
        return Fail(error, message);
    }
    return true;
}

bool ReadPng(const std::string& path, Surface& out, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return Fail(error, "cannot read " + path + ": " + image.message);
    // Set after the header is read, since that step fills in the file's own format; libpng then
    // converts to this one while decoding.
    image.format = PNG_FORMAT_BGRA;
    if (image.width == 0 || image.height == 0 || image.width > 32768 || image.height > 32768) {
        png_image_free(&image);
        return Fail(error, path + ": unsupported size");
    }
    Surface surface(int(image.width), int(image.height), 0);
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        std::string message = "cannot decode " + path + ": " + image.message;
        png_image_free(&image);
        return Fail(error, message);
    }
    const std::uint8_t* in = bytes.data();
    for (int y = 0; y < surface.Height(); ++y) {
        Pixel* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x, in += 4) {
            const std::uint32_t a = in[3];
            // Premultiplies with rounding: 128 at alpha 128 gives (16384 + 127) / 255 = 64, which
            // WritePng turns back into 128.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(in[2]) << 16) | (pre(in[1]) << 8) | pre(in[0]);
        }
    }
    // Assigned only after a full decode, so a failed read leaves the caller's surface untouched.
    out = std::move(surface);
    return true;
}

}  // namespace plat
