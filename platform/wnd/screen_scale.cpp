#include "platform/wnd/screen_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace plat {

namespace {

constexpr int kMaxWholeFactor = 16;

// Floor and ceiling of a * num / den, right for negative a too.
int FloorScaled(int a, int num, int den) {
    const std::int64_t p = std::int64_t(a) * num;
    return int(p >= 0 ? p / den : -((-p + den - 1) / den));
}
int CeilScaled(int a, int num, int den) {
    return -FloorScaled(-a, num, den);
}

ScreenScale WithRatio(Size screen, int num, int den) {
    const int common = std::gcd(num, den);
    num /= common;
    den /= common;
    ScreenScale s;
    s.screen = screen;
    s.num = num;
    s.den = den;
    s.desktop = {std::max(1, FloorScaled(screen.cx, den, num)),
                 std::max(1, FloorScaled(screen.cy, den, num))};
    return s;
}

}  // namespace

bool ParseScaleSetting(const char* text, ScaleSetting& out) {
    if (!text) return false;
    if (std::strcmp(text, "auto") == 0) {
        out = {};
        return true;
    }
    if (std::strcmp(text, "fit") == 0) {
        out = {ScaleSetting::Mode::Fit, 1};
        return true;
    }
    int factor = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || factor > kMaxWholeFactor) return false;
        factor = factor * 10 + (*p - '0');
    }
    if (factor < 1 || factor > kMaxWholeFactor) return false;
    out = {ScaleSetting::Mode::Whole, factor};
    return true;
}

Point ScreenScale::ToDesktop(Point p) const {
    // The desktop pixel nearest the screen pixel's centre, (2p + 1) / 2 screen pixels in. The
    // few screen pixels the rounding leaves past the desktop show its last column or row.
    const auto axis = [this](int at, int screenLength, int desktopLength) {
        const int d = FloorScaled(2 * at + 1, den, 2 * num);
        return at >= 0 && at < screenLength ? std::min(d, desktopLength - 1) : d;
    };
    return {axis(p.x, screen.cx, desktop.cx), axis(p.y, screen.cy, desktop.cy)};
}

Rect ScreenScale::ToScreen(const Rect& rect) const {
    Rect r = rect;
    // A smoothed screen pixel mixes the desktop pixels on either side of it.
    if (!IsWhole()) r = {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
    Rect out{FloorScaled(r.left, num, den), FloorScaled(r.top, num, den), CeilScaled(r.right, num, den),
             CeilScaled(r.bottom, num, den)};
    // The last desktop column and row also fill the few screen pixels the rounding of
    // the desktop's size leaves over.
    if (rect.right >= desktop.cx) out.right = screen.cx;
    if (rect.bottom >= desktop.cy) out.bottom = screen.cy;
    return out.Intersect({0, 0, screen.cx, screen.cy});
}

ScreenScale ChooseScreenScale(Size screen, Size face, ScaleSetting setting) {
    if (screen.cx <= 0 || screen.cy <= 0)
        return WithRatio({std::max(1, screen.cx), std::max(1, screen.cy)}, 1, 1);
    if (setting.mode == ScaleSetting::Mode::Whole) return WithRatio(screen, setting.factor, 1);
    if (face.cx <= 0 || face.cy <= 0) return WithRatio(screen, 1, 1);
    const int whole = std::min(screen.cx / face.cx, screen.cy / face.cy);
    if (setting.mode == ScaleSetting::Mode::Auto && whole >= 2) return WithRatio(screen, whole, 1);
    // The axis that fits first sets the ratio: screen / face on that axis.
    if (std::int64_t(screen.cx) * face.cy <= std::int64_t(screen.cy) * face.cx)
        return WithRatio(screen, screen.cx, face.cx);
    return WithRatio(screen, screen.cy, face.cy);
}

}  // namespace plat
