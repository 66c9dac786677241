// Filling the screen from the desktop at the scales the game uses, without a
// window: what the scaling itself costs on top of showing the pixels. The whole
// face and one 64x64 square (a highlight's fade step), per screen size.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/wnd/screen_scaler.h"

namespace {

template <typename F>
double MsPerCall(int rounds, F f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) f(i);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           rounds;
}

}  // namespace

int main() {
    using namespace plat;
    for (Size screen :
         {Size{640, 480}, Size{1024, 768}, Size{1920, 1080}, Size{2560, 1440}, Size{3840, 2160}}) {
        const ScreenScaler scaler(ChooseScreenScale(screen, {800, 600}));
        const ScreenScale& s = scaler.Scale();
        Surface desktop(s.desktop.cx, s.desktop.cy);
        for (int y = 0; y < desktop.Height(); ++y)
            for (int x = 0; x < desktop.Width(); ++x)
                desktop.Row(y)[x] = 0xFF000000u | std::uint32_t(x * 977 + y * 131);
        std::vector<Pixel> out(std::size_t(screen.cx) * std::size_t(screen.cy));
        const int pitch = screen.cx * int(sizeof(Pixel));
        const Rect face = Rect::FromSize((s.desktop.cx - 800) / 2, (s.desktop.cy - 600) / 2, 800, 600);
        const double faceMs =
            MsPerCall(100, [&](int) { scaler.Fill(desktop, s.ToScreen(face), out.data(), pitch); });
        const double squareMs = MsPerCall(2000, [&](int i) {
            scaler.Fill(desktop, s.ToScreen(Rect::FromSize(100 + i % 7, 100, 64, 64)), out.data(), pitch);
        });
        std::printf("%dx%d (%d/%d, %s): the face %.3f ms, a 64x64 square %.4f ms\n", screen.cx, screen.cy,
                    s.num, s.den, s.IsWhole() ? "whole" : "smooth", faceMs, squareMs);
    }
    return 0;
}
