/*
 * Turns a scroll ratio into the range of lines to draw and the pixel position of the first.
 */
#include "net/pixel_scroll.h"

#include <algorithm>

PixelScroll ComputePixelScroll(int count, int lineHeight, int clientHeight, double ratio, int extraLines) {
    PixelScroll s;
    if (count <= 0 || lineHeight <= 0) return s;
    ratio = std::clamp(ratio, 0.0, 1.0);
    const long long total = static_cast<long long>(count) * lineHeight;
    if (clientHeight < total) {
        s.offset = static_cast<double>(total - clientHeight) * ratio;
        s.first = static_cast<int>(s.offset / lineHeight);
        // Ten lines of 20 in a view of 90 at ratio 0.5: offset 55, first 2, y -15; with extraLines
        // 2, end is 8.
        s.y = static_cast<int>(static_cast<double>(clientHeight - total) * ratio +
                               static_cast<double>(s.first) * lineHeight);
    }
    s.end = static_cast<int>(
        std::min<long long>(count, static_cast<long long>(s.first) + clientHeight / lineHeight + extraLines));
    return s;
}
