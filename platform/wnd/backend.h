#pragma once
// What the desktop needs of the machine it runs on: a screen to show the
// composited desktop, a source of input, a way to wait, a cursor and a
// clipboard. `sdl` is the real one, `headless` keeps everything in memory.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/wnd/input.h"

namespace plat {

class Backend {
public:
    virtual ~Backend() = default;

    virtual Size DesktopSize() const = 0;
    // Shows the rectangles dirty of desktop (already composited) on the screen.
    virtual void Present(const Surface& desktop, std::span<const Rect> dirty) = 0;
    // Appends the input that arrived since the last call; never blocks.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Blocks until input arrives or timeoutMs passes (< 0: no limit). The
    // headless back-end runs its next scripted step or advances its clock instead.
    // False when waiting can never end (nothing scripted, no time limit).
    virtual bool Wait(int timeoutMs) = 0;
    // Ends a Wait in progress; may be called from any thread.
    virtual void Wake() = 0;
    // The screen as shown (for screenshots); false when it cannot be read.
    virtual bool ReadScreen(Surface& out) = 0;
    virtual void SetCursor(CursorShape shape) = 0;
    // Presses at the desktop points where test answers true move the desktop's own window, as
    // on a caption, and never reach the program (null: none). The test runs on the UI thread,
    // while input is polled.
    virtual void SetDragTest(std::function<bool(Point)> test) = 0;
    virtual void SetClipboardText(const std::string& utf8) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void Beep() = 0;
};

// The size asked for in KORVENDAL_DESKTOP ("WxH"), or nothing when unset or malformed.
bool DesktopSizeFromEnvironment(Size& out);
// Parses "WxH" with 1 <= W, H <= 16384.
bool ParseDesktopSize(const char* text, Size& out);

}  // namespace plat
