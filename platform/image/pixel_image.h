#pragma once
// An 8-bit interleaved image of 3 or 4 channels with padded rows and an optional
// region of interest. The byte order of the channels is the owner's business:
// the operations here number channels 1-based in storage order and never guess
// what a channel means, except that channel 4 of a four-channel image is alpha.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/geometry.h"

namespace plat {

// The part of an image that the pixel operations work on: a rectangle and a
// channel (0 = all channels, else 1..channels).
struct ImageRoi {
    int channel = 0;
    Rect rect;
    friend bool operator==(const ImageRoi&, const ImageRoi&) = default;
};

class PixelImage {
public:
    // Largest side and pixel-data size we accept; anything larger is refused
    // rather than allocated (a corrupt header can declare gigapixels).
    static constexpr int kMaxSide = 16384;
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 28;

    PixelImage() = default;

    // Allocates a width x height image of 3 or 4 channels whose rows are padded
    // to a multiple of rowAlign bytes. Returns false (leaving *this empty) on a
    // bad size, channel count or alignment. Pixels are zeroed.
    bool Allocate(int width, int height, int channels, int rowAlign);

    bool IsEmpty() const { return m_width == 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Channels() const { return m_channels; }
    int RowAlign() const { return m_rowAlign; }
    int Stride() const { return m_stride; }
    Rect Bounds() const { return {0, 0, m_width, m_height}; }
    std::size_t ByteSize() const { return m_data.size(); }

    std::uint8_t* Data() { return m_data.data(); }
    const std::uint8_t* Data() const { return m_data.data(); }
    std::uint8_t* Row(int y) { return m_data.data() + std::size_t(y) * std::size_t(m_stride); }
    const std::uint8_t* Row(int y) const { return m_data.data() + std::size_t(y) * std::size_t(m_stride); }
    std::uint8_t* At(int x, int y) { return Row(y) + std::size_t(x) * std::size_t(m_channels); }
    const std::uint8_t* At(int x, int y) const { return Row(y) + std::size_t(x) * std::size_t(m_channels); }

    // Region of interest. SetRoi refuses a channel out of range or a rectangle
    // that is not wholly inside the image.
    bool HasRoi() const { return m_hasRoi; }
    bool SetRoi(int channel, const Rect& rect);
    void ResetRoi() {
        m_hasRoi = false;
        m_roi = {};
    }
    // The rectangle and channel operations use: the ROI when set, else the whole image.
    Rect RoiRect() const { return m_hasRoi ? m_roi.rect : Bounds(); }
    int RoiChannel() const { return m_hasRoi ? m_roi.channel : 0; }

    void Clear() { *this = PixelImage(); }

private:
    int m_width = 0;
    int m_height = 0;
    int m_channels = 0;
    int m_rowAlign = 1;
    int m_stride = 0;
    bool m_hasRoi = false;
    ImageRoi m_roi;
    std::vector<std::uint8_t> m_data;
};

}  // namespace plat
