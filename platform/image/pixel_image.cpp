/*
 * Allocates zero-filled pixel storage with aligned rows and checks regions of interest against the
 * image.
 */
#include "platform/image/pixel_image.h"

#include <new>

namespace plat {

bool PixelImage::Allocate(int width, int height, int channels, int rowAlign) {
    Clear();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    if (channels != 3 && channels != 4) return false;
    if (rowAlign <= 0 || (rowAlign & (rowAlign - 1)) != 0 || rowAlign > 64) return false;
    const std::size_t rowBytes = std::size_t(width) * std::size_t(channels);
    // Rounds up to a multiple of rowAlign: 5 pixels of 3 channels at alignment 4 give (15 + 3) &
    // ~3 = 16. The mask works only for powers of two, hence the check above.
    const std::size_t stride = (rowBytes + std::size_t(rowAlign) - 1) & ~(std::size_t(rowAlign) - 1);
    const std::size_t bytes = stride * std::size_t(height);
    if (bytes > kMaxBytes) return false;
    try {
        m_data.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        m_data.clear();
        return false;
    }
    // Recorded only once the storage exists, so the dimensions never describe a failed allocation.
    m_width = width;
    m_height = height;
    m_channels = channels;
    m_rowAlign = rowAlign;
    m_stride = int(stride);
    return true;
}

// Channel may equal m_channels, so a three-channel image accepts 0 to 3. A rejected call leaves
// the previous region in place.
bool PixelImage::SetRoi(int channel, const Rect& rect) {
    if (IsEmpty() || channel < 0 || channel > m_channels) return false;
    if (rect.IsEmpty() || rect.left < 0 || rect.top < 0 || rect.right > m_width || rect.bottom > m_height)
        return false;
    m_hasRoi = true;
    m_roi = {channel, rect};
    return true;
}

}  // namespace plat
