#include "platform/wnd/screen_scaler.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Rows of pixels mixed channel by channel, b with weight w of 256, in 16-bit lanes that
// the compiler turns into vector code (a*(256-w) + b*w never exceeds 16 bits).
void MixRows(const Pixel* first, const Pixel* second, Pixel* out, int width, std::uint16_t w) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(first);
    const auto* b = reinterpret_cast<const std::uint8_t*>(second);
    auto* o = reinterpret_cast<std::uint8_t*>(out);
    const std::uint16_t v = std::uint16_t(256 - w);
    const int bytes = width * int(sizeof(Pixel));
    for (int i = 0; i < bytes; ++i) o[i] = std::uint8_t(std::uint16_t(a[i] * v + b[i] * w) >> 8);
}
// The same with a weight for every byte.
void MixBytes(const Pixel* first, const Pixel* second, const std::uint16_t* weights, Pixel* out, int width) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(first);
    const auto* b = reinterpret_cast<const std::uint8_t*>(second);
    auto* o = reinterpret_cast<std::uint8_t*>(out);
    const int bytes = width * int(sizeof(Pixel));
    for (int i = 0; i < bytes; ++i)
        o[i] = std::uint8_t(std::uint16_t(a[i] * std::uint16_t(256 - weights[i]) + b[i] * weights[i]) >> 8);
}

}  // namespace

ScreenScaler::ScreenScaler(const ScreenScale& scale)
    : m_scale(scale),
      m_columns(Taps(scale.screen.cx, scale.desktop.cx, scale.num, scale.den, scale.IsWhole())),
      m_rows(Taps(scale.screen.cy, scale.desktop.cy, scale.num, scale.den, scale.IsWhole())) {
    m_columnWeights.reserve(m_columns.size() * sizeof(Pixel));
    for (const Tap& t : m_columns)
        m_columnWeights.insert(m_columnWeights.end(), sizeof(Pixel), std::uint16_t(t.w));
}

std::vector<ScreenScaler::Tap> ScreenScaler::Taps(int screenLength, int desktopLength, int num, int den,
                                                  bool whole) {
    std::vector<Tap> taps(std::size_t(std::max(0, screenLength)));
    const int last = std::max(0, desktopLength - 1);
    for (int x = 0; x < screenLength; ++x) {
        Tap& t = taps[std::size_t(x)];
        if (whole) {
            t.first = t.second = std::min(last, int(std::int64_t(x) * den / num));
            t.w = 0;
            continue;
        }
        // The screen pixel's centre in desktop pixels, less half a pixel, in 1/256ths.
        const std::int64_t pos = ((2 * std::int64_t(x) + 1) * den * 256) / (2 * std::int64_t(num)) - 128;
        const std::int64_t clamped = std::clamp<std::int64_t>(pos, 0, std::int64_t(last) * 256);
        t.first = int(clamped >> 8);
        t.second = std::min(last, t.first + 1);
        t.w = std::uint32_t(clamped & 255);
    }
    return taps;
}

void ScreenScaler::Fill(const Surface& desktop, const Rect& screenRect, Pixel* screen, int pitchBytes) const {
    const Rect r = screenRect.Intersect({0, 0, m_scale.screen.cx, m_scale.screen.cy});
    if (r.IsEmpty() || desktop.Width() != m_scale.desktop.cx || desktop.Height() != m_scale.desktop.cy)
        return;
    auto rowAt = [&](int y) {
        return reinterpret_cast<Pixel*>(reinterpret_cast<std::uint8_t*>(screen) +
                                        std::ptrdiff_t(y) * pitchBytes);
    };
    if (m_scale.IsWhole()) {
        for (int y = r.top; y < r.bottom; ++y) {
            Pixel* out = rowAt(y);
            // Rows that show the same desktop row as the one above are copies of it.
            if (y > r.top && m_rows[std::size_t(y)].first == m_rows[std::size_t(y - 1)].first) {
                std::memcpy(out + r.left, rowAt(y - 1) + r.left, std::size_t(r.Width()) * sizeof(Pixel));
                continue;
            }
            const Pixel* src = desktop.Row(m_rows[std::size_t(y)].first);
            for (int x = r.left; x < r.right; ++x) out[x] = src[m_columns[std::size_t(x)].first];
        }
        return;
    }
    // Each source row is smoothed across once into a cache of two, as successive screen rows
    // share their source rows; a screen row then only mixes its two cached rows.
    const int width = r.Width();
    m_firsts.resize(std::size_t(width));
    m_seconds.resize(std::size_t(width));
    for (auto& line : m_across) {
        line.pixels.resize(std::size_t(width));
        line.source = -1;
    }
    auto across = [&](int source) -> const Pixel* {
        for (Line& line : m_across)
            if (line.source == source) return line.pixels.data();
        // Replace the line the coming rows need least: the one above.
        Line& line = m_across[0].source < m_across[1].source ? m_across[0] : m_across[1];
        line.source = source;
        // The two taps of every column are gathered first; mixing them is then plain
        // vector work, with each byte's own weight.
        const Pixel* src = desktop.Row(source);
        const Tap* col = m_columns.data() + r.left;
        for (int i = 0; i < width; ++i) {
            m_firsts[std::size_t(i)] = src[col[i].first];
            m_seconds[std::size_t(i)] = src[col[i].second];
        }
        MixBytes(m_firsts.data(), m_seconds.data(),
                 m_columnWeights.data() + std::size_t(r.left) * sizeof(Pixel), line.pixels.data(), width);
        return line.pixels.data();
    };
    for (int y = r.top; y < r.bottom; ++y) {
        const Tap& row = m_rows[std::size_t(y)];
        const Pixel* upper = across(row.first);
        Pixel* out = rowAt(y) + r.left;
        if (row.w == 0) {
            std::memcpy(out, upper, std::size_t(width) * sizeof(Pixel));
            continue;
        }
        MixRows(upper, across(row.second), out, width, std::uint16_t(row.w));
    }
}

}  // namespace plat
