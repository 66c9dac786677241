/*
 * Pixel arithmetic on 8-bit interleaved images, in three styles: per-byte edits of a rectangle
 * through ForChannel, row-by-row mixing of two images, and a separable resampler. Operations that
 * take a rectangle run it through Inside before the first write, so a refused call leaves the
 * destination as it was. Resample turns each axis into an AxisPlan (AxisTaps finds float weights,
 * MakePlan makes them fixed point), then runs a horizontal and a vertical pass. The region of
 * interest stored in an image is not consulted here; callers pass rectangles and channels
 * themselves.
 */
#include "platform/image/pixel_ops.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {
namespace {

// An empty image or rectangle is refused too, so a zero-sized request returns false instead of
// succeeding with nothing done. right and bottom are exclusive and may equal the width and height.
bool Inside(const PixelImage& image, const Rect& r) {
    return !image.IsEmpty() && !r.IsEmpty() && r.left >= 0 && r.top >= 0 && r.right <= image.Width() &&
           r.bottom <= image.Height();
}

bool ValidChannel(const PixelImage& image, int channel) {
    return channel >= 0 && channel <= image.Channels();
}

// Applies f to every byte of one channel (0 = all) of rect.
template <class F>
bool ForChannel(PixelImage& image, const Rect& rect, int channel, F f) {
    if (!Inside(image, rect) || !ValidChannel(image, channel)) return false;
    const int n = image.Channels();
    for (int y = rect.top; y < rect.bottom; ++y) {
        std::uint8_t* p = image.At(rect.left, y);
        for (int x = rect.left; x < rect.right; ++x, p += n) {
            // Channel 0 includes the alpha of a four-channel image, so inverting or scaling all
            // channels changes alpha as well.
            if (channel == 0) {
                for (int c = 0; c < n; ++c) p[c] = f(p[c]);
            } else {
                p[channel - 1] = f(p[channel - 1]);
            }
        }
    }
    return true;
}

bool SameSize(const Rect& a, const Rect& b) {
    return a.Width() == b.Width() && a.Height() == b.Height();
}

}  // namespace

bool CopyBlock(const PixelImage& src, const Rect& srcRect, int srcChannel, PixelImage& dst, Point dstAt,
               int dstChannel) {
    const Rect dstRect = Rect::FromSize(dstAt.x, dstAt.y, srcRect.Width(), srcRect.Height());
    if (!Inside(src, srcRect) || !Inside(dst, dstRect)) return false;
    if (!ValidChannel(src, srcChannel) || !ValidChannel(dst, dstChannel)) return false;
    // "All channels" on one side and a single channel on the other has no mapping, so it is
    // refused.
    if ((srcChannel == 0) != (dstChannel == 0)) return false;
    if (srcChannel == 0 && src.Channels() != dst.Channels()) return false;
    const int sn = src.Channels();
    const int dn = dst.Channels();
    const int w = srcRect.Width();
    for (int y = 0; y < srcRect.Height(); ++y) {
        const std::uint8_t* s = src.At(srcRect.left, srcRect.top + y);
        std::uint8_t* d = dst.At(dstRect.left, dstRect.top + y);
        if (srcChannel == 0) {
            // Only the pixels' own bytes are copied, not the row padding, since the two images may
            // have different strides.
            std::copy(s, s + std::size_t(w) * std::size_t(sn), d);
            continue;
        }
        // Channels are 1-based, hence the - 1. Copying channel 4 of a four-channel src into
        // channel 1 of a three-channel dst reads s[11] and writes d[6] at x = 2.
        for (int x = 0; x < w; ++x) d[x * dn + dstChannel - 1] = s[x * sn + srcChannel - 1];
    }
    return true;
}

bool FillChannel(PixelImage& image, const Rect& rect, int channel, std::uint8_t value) {
    return ForChannel(image, rect, channel, [value](std::uint8_t) { return value; });
}

bool ScaleChannel(PixelImage& image, const Rect& rect, int channel, int factor) {
    if (factor < 0 || factor > 255) return false;
    return ForChannel(image, rect, channel,
                      [factor](std::uint8_t v) { return std::uint8_t(Mul255(v, factor)); });
}

bool InvertChannel(PixelImage& image, const Rect& rect, int channel) {
    return ForChannel(image, rect, channel, [](std::uint8_t v) { return std::uint8_t(~v); });
}

// Works on the whole image and must run once only: with alpha 128 a value of 200 becomes 100, and
// a second call would make it 50.
bool PremultiplyAlpha(PixelImage& image) {
    if (image.IsEmpty() || image.Channels() != 4) return false;
    for (int y = 0; y < image.Height(); ++y) {
        std::uint8_t* p = image.Row(y);
        for (int x = 0; x < image.Width(); ++x, p += 4) {
            const int a = p[3];
            p[0] = std::uint8_t(Mul255(p[0], a));
            p[1] = std::uint8_t(Mul255(p[1], a));
            p[2] = std::uint8_t(Mul255(p[2], a));
        }
    }
    return true;
}

bool CompositeOver(const PixelImage& src, const Rect& srcRect, PixelImage& dst, const Rect& dstRect) {
    if (src.Channels() != 4 || !Inside(src, srcRect) || !Inside(dst, dstRect) || !SameSize(srcRect, dstRect))
        return false;
    const int dn = dst.Channels();
    for (int y = 0; y < srcRect.Height(); ++y) {
        const std::uint8_t* s = src.At(srcRect.left, srcRect.top + y);
        std::uint8_t* d = dst.At(dstRect.left, dstRect.top + y);
        for (int x = 0; x < srcRect.Width(); ++x, s += 4, d += dn) {
            // For a source value of 100 with alpha 128 over 200, inv is 127, Mul255(200, 127) is
            // 100 and the result is 200.
            const int inv = 255 - s[3];
            // A premultiplied source never exceeds its alpha, so the sum stays
            // in range; clamp anyway for images that were not premultiplied.
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(std::min(255, s[c] + Mul255(d[c], inv)));
            if (dn == 4) d[3] = std::uint8_t(std::min(255, s[3] + Mul255(d[3], inv)));
        }
    }
    return true;
}

bool BlendConstant(const PixelImage& src, const Rect& srcRect, PixelImage& dst, const Rect& dstRect,
                   int alpha) {
    if (alpha < 0 || alpha > 255 || src.Channels() != dst.Channels()) return false;
    if (!Inside(src, srcRect) || !Inside(dst, dstRect) || !SameSize(srcRect, dstRect)) return false;
    const int n = src.Channels();
    // The two weights add up to 255, so + 127 before the division rounds to nearest, and alpha 255
    // or 0 reproduces src or dst exactly. Example: 200 over 100 at alpha 128 is 38427 / 255 = 150.
    const int inv = 255 - alpha;
    for (int y = 0; y < srcRect.Height(); ++y) {
        const std::uint8_t* s = src.At(srcRect.left, srcRect.top + y);
        std::uint8_t* d = dst.At(dstRect.left, dstRect.top + y);
        for (int i = 0; i < srcRect.Width() * n; ++i)
            d[i] = std::uint8_t((s[i] * alpha + d[i] * inv + 127) / 255);
    }
    return true;
}

namespace {

// The source samples and weights that make one output sample along one axis.
struct Taps {
    // Index relative to the start of the source range; weights[k] belongs to sample first + k.
    int first = 0;
    std::vector<float> weights;
};

float Triangle(float x) {
    x = std::fabs(x);
    return x < 1.0f ? 1.0f - x : 0.0f;
}

// The weights go negative between 1 and 2: a point halfway between samples gets -0.0625, 0.5625,
// 0.5625, -0.0625. Results can therefore overshoot 0..255, which is why FromFixed clamps.
float CatmullRom(float x) {
    x = std::fabs(x);
    if (x < 1.0f) return (1.5f * x - 2.5f) * x * x + 1.0f;
    if (x < 2.0f) return ((-0.5f * x + 2.5f) * x - 4.0f) * x + 2.0f;
    return 0.0f;
}

// The interval is half-open so that a sample lying exactly on the border of two outputs counts for
// one of them only. Reducing 3 samples to 2 gives sample 0 to the first output and samples 1 and 2
// to the second.
float Box(float x) {
    return (x >= -0.5f && x < 0.5f) ? 1.0f : 0.0f;
}

std::vector<Taps> AxisTaps(int srcLen, int dstLen, int mode) {
    std::vector<Taps> taps(static_cast<std::size_t>(dstLen));
    const double scale = double(srcLen) / double(dstLen);
    if (mode == kNearest) {
        for (int i = 0; i < dstLen; ++i) {
            // Going from 4 samples to 2 picks samples 1 and 3; std::min guards the last index
            // against rounding in the product.
            taps[std::size_t(i)].first = std::min(srcLen - 1, int((i + 0.5) * scale));
            taps[std::size_t(i)].weights = {1.0f};
        }
        return taps;
    }
    // Triangle serves kLinear and also kSuperSample when the axis does not shrink.
    float (*kernel)(float) = Triangle;
    double support = 1.0;
    if (mode == kCubic) {
        kernel = CatmullRom;
        support = 2.0;
    } else if (mode == kSuperSample && scale > 1.0) {
        kernel = Box;
        support = 0.5;
    }
    // Shrinking widens the kernel so every source sample contributes.
    const double fs = std::max(scale, 1.0);
    for (int i = 0; i < dstLen; ++i) {
        const double centre = (i + 0.5) * scale;
        const int lo = int(std::floor(centre - support * fs));
        const int hi = int(std::ceil(centre + support * fs));
        Taps& t = taps[std::size_t(i)];
        std::vector<float> acc;
        int first = -1;
        float sum = 0.0f;
        for (int j = lo; j <= hi; ++j) {
            const float w = kernel(float((j + 0.5 - centre) / fs));
            if (w == 0.0f) continue;
            // Taps beyond an edge are folded onto the edge sample, so nothing outside the source
            // range is read. k never decreases as j grows, so first stays the smallest index.
            // Linear from 4 to 2, output 0: raw weights 0.25, 0.75, 0.75, 0.25 for j = -1..2 fold
            // to 1, 0.75, 0.25 and normalise to 0.5, 0.375, 0.125.
            const int k = std::clamp(j, 0, srcLen - 1);
            if (first < 0) first = k;
            if (k - first >= int(acc.size())) acc.resize(std::size_t(k - first + 1), 0.0f);
            acc[std::size_t(k - first)] += w;
            sum += w;
        }
        // With no usable weight, fall back to the sample under the centre, which also avoids a
        // division by zero below.
        if (first < 0 || sum == 0.0f) {
            first = std::clamp(int(centre), 0, srcLen - 1);
            acc = {1.0f};
            sum = 1.0f;
        }
        for (float& w : acc) w /= sum;
        t.first = first;
        t.weights = std::move(acc);
    }
    return taps;
}

// One axis of a resampling in fixed point: for output i, count[i] source
// samples from first[i] with weights w[i * taps ...] summing to exactly
// 1 << kShift, so a flat picture stays exactly flat.
struct AxisPlan {
    static constexpr int kShift = 14;
    // Row length of w, which is the largest count of any output; shorter rows are padded with
    // zeros.
    int taps = 0;
    std::vector<int> first;
    std::vector<int> count;
    std::vector<std::int32_t> w;
};

AxisPlan MakePlan(int srcLen, int dstLen, int mode) {
    const std::vector<Taps> taps = AxisTaps(srcLen, dstLen, mode);
    AxisPlan plan;
    for (const Taps& t : taps) plan.taps = std::max(plan.taps, int(t.weights.size()));
    plan.first.resize(std::size_t(dstLen));
    plan.count.resize(std::size_t(dstLen));
    plan.w.assign(std::size_t(dstLen) * std::size_t(plan.taps), 0);
    for (int i = 0; i < dstLen; ++i) {
        const Taps& t = taps[std::size_t(i)];
        std::int32_t* w = plan.w.data() + std::size_t(i) * std::size_t(plan.taps);
        std::int32_t sum = 0;
        std::size_t largest = 0;
        for (std::size_t k = 0; k < t.weights.size(); ++k) {
            w[k] = std::int32_t(std::lround(t.weights[k] * float(1 << AxisPlan::kShift)));
            sum += w[k];
            if (w[k] > w[largest]) largest = k;
        }
        // Rounding each weight can miss the total, so the largest weight absorbs the difference,
        // where it matters least. Three weights of 1/3 round to 5461 each, 16383 together, so the
        // first becomes 5462.
        w[largest] += (1 << AxisPlan::kShift) - sum;
        plan.first[std::size_t(i)] = t.first;
        plan.count[std::size_t(i)] = int(t.weights.size());
    }
    return plan;
}

std::uint8_t FromFixed(std::int32_t v) {
    // Adding half a unit before the shift rounds to nearest.
    return std::uint8_t(std::clamp((v + (1 << (AxisPlan::kShift - 1))) >> AxisPlan::kShift, 0, 255));
}

// The channel count is a template argument so the per-pixel loops unroll.
template <int N>
void HorizontalPass(const PixelImage& src, const Rect& srcRect, const AxisPlan& px, std::uint8_t* mid,
                    std::size_t midStride) {
    const int width = int(px.first.size());
    for (int y = 0; y < srcRect.Height(); ++y) {
        const std::uint8_t* row = src.At(srcRect.left, srcRect.top + y);
        std::uint8_t* m = mid + std::size_t(y) * midStride;
        for (int x = 0; x < width; ++x, m += N) {
            const std::int32_t* w = px.w.data() + std::size_t(x) * std::size_t(px.taps);
            // first counts from the rectangle's left edge, where row already starts, so pixels
            // outside srcRect never bleed into the result.
            const std::uint8_t* s = row + std::size_t(px.first[std::size_t(x)]) * N;
            const int count = px.count[std::size_t(x)];
            std::int32_t acc[N] = {};
            for (int k = 0; k < count; ++k, s += N)
                for (int c = 0; c < N; ++c) acc[c] += w[k] * s[c];
            for (int c = 0; c < N; ++c) m[c] = FromFixed(acc[c]);
        }
    }
}

}  // namespace

// Builds the result aside and moves it into out last, so a failure leaves out untouched and out
// may be the same object as src.
bool Resample(const PixelImage& src, const Rect& srcRect, int width, int height, int interpolation,
              PixelImage& out) {
    if (!Inside(src, srcRect) || interpolation < kNearest || interpolation > kSuperSample) return false;
    PixelImage result;
    // Must come before MakePlan: it turns away bad sizes, and AxisTaps divides by the output
    // length.
    if (!result.Allocate(width, height, src.Channels(), src.RowAlign())) return false;
    const int n = src.Channels();
    const int sh = srcRect.Height();
    const AxisPlan px = MakePlan(srcRect.Width(), width, interpolation);
    const AxisPlan py = MakePlan(sh, height, interpolation);

    // Horizontal pass over every source row of the rectangle into 8-bit rows,
    // then the vertical pass, one source row at a time into an accumulator row.
    const std::size_t midStride = std::size_t(width) * std::size_t(n);
    // The intermediate has the source's height and the result's width; keep it
    // within the limit that any one image has.
    if (std::size_t(sh) * midStride > PixelImage::kMaxBytes) return false;
    std::vector<std::uint8_t> mid(std::size_t(sh) * midStride);
    if (n == 3)
        HorizontalPass<3>(src, srcRect, px, mid.data(), midStride);
    else
        HorizontalPass<4>(src, srcRect, px, mid.data(), midStride);
    std::vector<std::int32_t> acc(midStride);
    for (int y = 0; y < height; ++y) {
        const std::int32_t* w = py.w.data() + std::size_t(y) * std::size_t(py.taps);
        const int first = py.first[std::size_t(y)];
        std::fill(acc.begin(), acc.end(), 0);
        for (int k = 0; k < py.count[std::size_t(y)]; ++k) {
            const std::uint8_t* m = mid.data() + std::size_t(first + k) * midStride;
            const std::int32_t wk = w[k];
            // The vertical neighbour of byte i is byte i of another row, so this pass needs no
            // notion of channels.
            for (std::size_t i = 0; i < midStride; ++i) acc[i] += wk * m[i];
        }
        std::uint8_t* d = result.Row(y);
        for (std::size_t i = 0; i < midStride; ++i) d[i] = FromFixed(acc[i]);
    }
    out = std::move(result);
    return true;
}

Surface ToSurface(const PixelImage& image, ChannelOrder order) {
    if (image.IsEmpty()) return {};
    Surface s(image.Width(), image.Height());
    const int n = image.Channels();
    // Bgr gives red 2 and blue 0, Rgb the reverse; green is in the middle either way.
    const int red = order == ChannelOrder::Bgr ? 2 : 0;
    const int blue = 2 - red;
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint8_t* p = image.Row(y);
        Pixel* d = s.Row(y);
        for (int x = 0; x < image.Width(); ++x, p += n) {
            const Pixel a = n == 4 ? p[3] : 255u;
            // Colour is packed as stored, without multiplying by alpha, so an image with straight
            // alpha has to go through PremultiplyAlpha first.
            d[x] = (a << 24) | (Pixel(p[red]) << 16) | (Pixel(p[1]) << 8) | Pixel(p[blue]);
        }
    }
    return s;
}

}  // namespace plat
