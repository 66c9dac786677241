#pragma once
// A desktop for window tests: the memory back-end on a manual clock, with a plain top-level
// window covering it, and helpers that let time pass and press keys.
#include <gtest/gtest.h>

#include <memory>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/input.h"

template <int Width, int Height>
class HeadlessDesktopTest : public testing::Test {
protected:
    plat::ManualTimeSource time{1000};
    plat::HeadlessBackend backend{{Width, Height}, time};
    plat::Desktop desktop{backend, time};
    plat::Window* top = nullptr;

    void SetUp() override {
        top = desktop.Own(std::make_unique<plat::Window>());
        top->Create(desktop, {0, 0, Width, Height});
        desktop.RunPending();
    }
    // Lets ms pass in steps of 10 ms, running what falls due after each.
    void Advance(unsigned ms) {
        for (unsigned step = 0; step < ms; step += 10) {
            time.Advance(10);
            desktop.RunPending();
        }
    }
    void Press(int keyCode) {
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyDown, keyCode));
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyUp, keyCode));
    }
};
