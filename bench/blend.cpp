// Drawing speed of the canvas at board-view sizes: a 504 x 528 image blended
// per pixel (goal: under 0.5 ms), with a constant alpha, and stretched.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/gfx/canvas.h"

namespace {

using plat::Canvas;
using plat::Pixel;
using plat::Rect;
using plat::Surface;

constexpr int kW = 504;
constexpr int kH = 528;

// Premultiplied pixels. allPartial: every pixel half-transparent (the slow path
// everywhere); otherwise an opaque disc with a soft rim on a clear ground,
// as piece sprites and highlight masks look.
Surface MakeImage(bool allPartial) {
    Surface s(kW, kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint32_t a;
            if (allPartial) {
                a = 64 + ((x * 7 + y * 3) & 127);
            } else {
                const int dx = x - kW / 2, dy = y - kH / 2;
                const int d2 = dx * dx + dy * dy;
                a = d2 < 200 * 200 ? 255 : d2 < 230 * 230 ? std::uint32_t(255 - (d2 - 40000) / 45) : 0;
            }
            const std::uint32_t r = (x & 255) * a / 255, g = (y & 255) * a / 255, b = 90 * a / 255;
            s.Row(y)[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    return s;
}

void PerPixelBlend(benchmark::State& state) {
    const Surface image = MakeImage(state.range(0) != 0);
    Surface target(800, 600, 0xFF203040u);
    Canvas canvas(target);
    for (auto _ : state) {
        canvas.AlphaBlend(Rect::FromSize(100, 40, kW, kH), image, image.Bounds(),
                          std::uint8_t(state.range(1)), true);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(PerPixelBlend)
    ->ArgNames({"allPartial", "alpha"})
    ->Args({0, 255})
    ->Args({1, 255})
    ->Args({1, 180})
    ->Unit(benchmark::kMicrosecond);

void ConstantBlend(benchmark::State& state) {
    const Surface image = MakeImage(false);
    Surface target(800, 600, 0xFF203040u);
    Canvas canvas(target);
    for (auto _ : state) {
        canvas.AlphaBlend(Rect::FromSize(100, 40, kW, kH), image, image.Bounds(), 128, false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(ConstantBlend)->Unit(benchmark::kMicrosecond);

void Stretch(benchmark::State& state) {
    // The board bitmap enlarged by a quarter, as a scaled board view copies it.
    const Surface image = MakeImage(false);
    Surface target(1280, 720, 0xFF203040u);
    Canvas canvas(target);
    const Rect dest = Rect::FromSize(0, 0, kW * 5 / 4, kH * 5 / 4);
    for (auto _ : state) {
        canvas.StretchBlt(dest, image, image.Bounds());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * dest.Width() * dest.Height());
}
BENCHMARK(Stretch)->Unit(benchmark::kMicrosecond);

void StretchedPerPixelBlend(benchmark::State& state) {
    // A dragged piece scaled while it is drawn.
    const Surface image = MakeImage(false);
    Surface target(800, 600, 0xFF203040u);
    Canvas canvas(target);
    for (auto _ : state) {
        canvas.AlphaBlend(Rect::FromSize(0, 0, kW * 9 / 10, kH * 9 / 10), image, image.Bounds(), 255, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(StretchedPerPixelBlend)->Unit(benchmark::kMicrosecond);

void Copy(benchmark::State& state) {
    const Surface image = MakeImage(false);
    Surface target(800, 600, 0xFF203040u);
    Canvas canvas(target);
    for (auto _ : state) {
        canvas.BitBlt(100, 40, kW, kH, image, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Copy)->Unit(benchmark::kMicrosecond);

void TextLine(benchmark::State& state) {
    Surface target(800, 600, 0xFF203040u);
    Canvas canvas(target);
    canvas.SetBkMode(plat::BkMode::Transparent);
    for (auto _ : state) {
        canvas.TextOut(10, 10, "Ход белых: Кf3-g5, шах!");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TextLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
