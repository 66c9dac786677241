// Recompositing and presenting a whole 800x600 desktop with a main window and
// a shaped dialog over it (headless back-end: the copy to its screen stands
// in for the upload). Goal: under 2 ms.
#include <chrono>
#include <cstdio>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/window.h"

int main() {
    using namespace plat;
    ManualTimeSource clock;
    HeadlessBackend backend({800, 600}, clock);
    Desktop desktop(backend, clock);
    Window main, dialog;
    main.Create(desktop, {0, 0, 800, 600});
    dialog.Create(desktop, Rect::FromSize(200, 150, 401, 301));
    const Point outline[] = {{0, 0}, {400, 0}, {400, 1}, {401, 1}, {401, 301}, {1, 301}, {1, 300}, {0, 300}};
    dialog.SetShape(Region::FromPolygon(outline, FillMode::Winding));
    desktop.RunPending();

    constexpr int kRounds = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        desktop.MarkDirty({0, 0, 800, 600});
        desktop.PaintAndPresent();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("recomposite + present 800x600: %.3f ms per frame (goal < 2 ms)\n", ms / kRounds);
    return 0;
}
