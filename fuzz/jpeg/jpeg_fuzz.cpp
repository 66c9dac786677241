// JPEG images from the program's resources and from skin packs. A decode either fails, leaving
// nothing and saying why, or gives an image whose rows hold its pixels.
#include "platform/image/jpeg_decode.h"
#include "support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::PixelImage image;
    std::string error;
    if (!plat::DecodeJpeg(std::span<const std::uint8_t>(data, size), image, &error)) {
        fuzz::Require(image.IsEmpty(), "a failed decode left an image");
        fuzz::Require(!error.empty(), "a failed decode says nothing");
        return 0;
    }
    fuzz::Require(image.Width() > 0 && image.Height() > 0 && image.Channels() == 3,
                  "a decoded image without pixels");
    fuzz::Require(image.Stride() >= image.Width() * 3 && image.Stride() % 4 == 0,
                  "a decoded image with short rows");
    return 0;
}
