/*
 * Turns the bytes of a Windows bitmap into a surface, checking the header and the size of the
 * pixel data before reading pixels. The result is built in a local surface and moved out at the
 * end, so a failed decode leaves the caller's surface as it was.
 */
#include "skinui/bitmap_resource.h"

#include "platform/res/program_module.h"

namespace {

// Reads a little-endian number from its highest byte down; the caller must make sure the bytes
// exist.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
    return v;
}

}  // namespace

bool DecodeBitmap(std::span<const std::uint8_t> bytes, plat::Surface& out) {
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint32_t dataOffset = Le(bytes, 10, 4);
    const std::uint32_t infoSize = Le(bytes, 14, 4);
    if (infoSize < 40) return false;
    const auto width = std::int32_t(Le(bytes, 18, 4));
    const auto rawHeight = std::int32_t(Le(bytes, 22, 4));
    const std::uint32_t bpp = Le(bytes, 28, 2);
    const std::uint32_t compression = Le(bytes, 30, 4);
    // Compression 3 (bit fields) is what 32-bit bitmaps are usually saved with; we take the usual masks.
    if ((bpp != 24 && bpp != 32) || (compression != 0 && !(compression == 3 && bpp == 32))) return false;
    // INT32_MIN is refused because negating it below would overflow.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || width > 16384) return false;
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    if (height > 16384) return false;
    // Rows are padded to four bytes: 5 pixels at 24 bits take 15 bytes, so the stride is 16.
    const std::size_t stride = ((std::size_t(width) * bpp / 8) + 3) & ~std::size_t(3);
    // The offset is checked first so that the subtraction cannot wrap round.
    if (dataOffset > bytes.size() || (bytes.size() - dataOffset) / stride < std::size_t(height)) return false;
    plat::Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first, so y = 0 reads the last stored
        // row.
        const std::size_t row = dataOffset + stride * std::size_t(topDown ? y : height - 1 - y);
        plat::Pixel* dst = surface.Row(y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = bytes.data() + row + std::size_t(x) * (bpp / 8);
            // Pixels are stored blue, green, red; a fourth byte is ignored.
            dst[x] = plat::Rgb(p[2], p[1], p[0]);
        }
    }
    out = std::move(surface);
    return true;
}

bool LoadBitmapResource(int id, const plat::ResourceModule* module, plat::Surface& out) {
    const plat::ResourceModule& from = module ? *module : plat::ProgramModule();
    auto bytes = from.Find("bitmap", plat::ResourceIdName(id));
    return bytes && DecodeBitmap(*bytes, out);
}
