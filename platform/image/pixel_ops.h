#pragma once
// Pixel arithmetic on PixelImage: channel copies and fills, alpha scaling,
// inversion, premultiplication, compositing and resampling. Every operation
// checks its rectangles against both images and returns false, changing
// nothing, when they do not fit; none of them aborts.

#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/image/pixel_image.h"

namespace plat {

// round(a * b / 255) for a, b in 0..255.
constexpr int Mul255(int a, int b) {
    const int x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// Copies srcRect of src to the same-sized block of dst at dstAt. With both
// channels 0 every channel is copied (the channel counts must match); with both
// non-zero one channel is copied into another.
bool CopyBlock(const PixelImage& src, const Rect& srcRect, int srcChannel, PixelImage& dst, Point dstAt,
               int dstChannel);

// Sets one channel (0 = all) of rect to value.
bool FillChannel(PixelImage& image, const Rect& rect, int channel, std::uint8_t value);

// Every value of one channel (0 = all) of rect becomes value * factor / 255.
bool ScaleChannel(PixelImage& image, const Rect& rect, int channel, int factor);

// Bitwise NOT of one channel (0 = all) of rect.
bool InvertChannel(PixelImage& image, const Rect& rect, int channel);

// Channels 1-3 of a four-channel image become value * alpha / 255, alpha
// being channel 4.
bool PremultiplyAlpha(PixelImage& image);

// Porter-Duff OVER of premultiplied colour: dst = src + (1 - srcAlpha) * dst
// over equal-sized rectangles. src has four channels; its first three lie over
// the first three of dst. A four-channel dst gets alpha = a + (1 - a) * b.
bool CompositeOver(const PixelImage& src, const Rect& srcRect, PixelImage& dst, const Rect& dstRect);

// dst = alpha/255 * src + (1 - alpha/255) * dst on every channel; both images
// have the same channel count.
bool BlendConstant(const PixelImage& src, const Rect& srcRect, PixelImage& dst, const Rect& dstRect,
                   int alpha);

// Interpolation modes of Resample.
enum Interpolation : int { kNearest = 0, kLinear = 1, kCubic = 2, kSuperSample = 3 };

// Resamples srcRect of src to width x height into out, which gets src's channel
// count and row alignment. Any combination of shrinking and growing per axis
// works; super-sampling averages areas when shrinking and is linear when growing.
bool Resample(const PixelImage& src, const Rect& srcRect, int width, int height, int interpolation,
              PixelImage& out);

// Which of channels 1 and 3 holds red.
enum class ChannelOrder { Bgr, Rgb };

// The image as a drawing surface: channels 1-3 in the given order, channel 4
// (when there is one) as alpha with premultiplied colour, else opaque. Empty
// for an empty image.
Surface ToSurface(const PixelImage& image, ChannelOrder order);

}  // namespace plat
