// Recompositing and presenting a whole 800x600 desktop with a main window and
// a shaped dialog over it. Goal: under 2 ms. By default the headless back-end
// (its copy to the screen stands in for the upload); with the argument "sdl"
// the real window as well, when a display is there: pixel for pixel at 800x600,
// then scaled to windows of other sizes (the face and a square are shown,
// scaled, as the game shows them).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/sdl_backend.h"
#include "platform/wnd/window.h"

namespace {

void Measure(plat::Backend& backend, plat::TimeSource& clock, const char* name) {
    using namespace plat;
    Desktop desktop(backend, clock);
    Window main, dialog;
    main.Create(desktop, {0, 0, 800, 600});
    dialog.Create(desktop, Rect::FromSize(200, 150, 401, 301));
    const Point outline[] = {{0, 0}, {400, 0}, {400, 1}, {401, 1}, {401, 301}, {1, 301}, {1, 300}, {0, 300}};
    dialog.SetShape(Region::FromPolygon(outline, FillMode::Winding));
    desktop.RunPending();

    constexpr int kRounds = 500;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        desktop.MarkDirty({0, 0, 800, 600});
        desktop.PaintAndPresent();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: recomposite + present 800x600: %.3f ms per frame (goal < 2 ms)\n", name, ms / kRounds);

    // What a fade step of one square costs: only that rectangle goes to the screen.
    const auto small = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        desktop.MarkDirty(Rect::FromSize(100 + i % 7, 100, 64, 64));
        desktop.PaintAndPresent();
    }
    const double smallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - small).count();
    std::printf("%s: recomposite + present a 64x64 square: %.3f ms\n", name, smallMs / kRounds);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace plat;
    ManualTimeSource clock;
    HeadlessBackend headless({800, 600}, clock);
    Measure(headless, clock, "headless");
    if (argc > 1 && std::strcmp(argv[1], "sdl") == 0) {
        for (const char* window : {"800x600", "640x480", "1024x768", "1920x1080", "2560x1440", "3840x2160"}) {
            setenv("KORVENDAL_DESKTOP", window, 1);
            std::string error;
            auto sdl = SdlBackend::Open("desktop benchmark", &error, {800, 600});
            const std::string name = std::string("sdl ") + window;
            if (!sdl) {
                std::printf("%s: not measured (%s)\n", name.c_str(), error.c_str());
                return 0;
            }
            SteadyTimeSource steady;
            Measure(*sdl, steady, name.c_str());
        }
    }
    return 0;
}
