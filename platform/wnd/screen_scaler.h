#pragma once
// The pixel work of a screen scale: a rectangle of the screen filled from the
// desktop, by block copies at a whole factor and by bilinear smoothing at any
// other ratio. The per-column and per-row source tables are made once for the
// scale, so that showing a dirty rectangle costs a few operations a pixel.
// Not for use from two threads at once (it keeps its smoothed rows).

#include <cstdint>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/wnd/screen_scale.h"

namespace plat {

class ScreenScaler {
public:
    explicit ScreenScaler(const ScreenScale& scale);

    const ScreenScale& Scale() const { return m_scale; }
    // Fills screenRect (screen coordinates, inside the screen) of the screen whose pixel
    // (0, 0) is at screen, rows pitchBytes apart, from desktop (of the scale's desktop size).
    void Fill(const Surface& desktop, const Rect& screenRect, Pixel* screen, int pitchBytes) const;

private:
    struct Tap {
        int first;        // source pixel
        int second;       // its neighbour towards the sample (the same at an edge)
        std::uint32_t w;  // the neighbour's weight, 0..256
    };
    static std::vector<Tap> Taps(int screenLength, int desktopLength, int num, int den, bool whole);

    // A source row smoothed across the columns being filled.
    struct Line {
        int source = -1;
        std::vector<Pixel> pixels;
    };

    ScreenScale m_scale;
    std::vector<Tap> m_columns;
    std::vector<Tap> m_rows;
    std::vector<std::uint16_t> m_columnWeights;  // each column's weight, once for every byte of a pixel
    mutable Line m_across[2];
    mutable std::vector<Pixel> m_firsts, m_seconds;
};

}  // namespace plat
