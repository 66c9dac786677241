#pragma once
// The real back-end: one SDL window that is the desktop. It covers the
// screen, borderless, unless KORVENDAL_DESKTOP=WxH asks for a plain window of
// that size.

#include <memory>
#include <string>

#include "platform/wnd/backend.h"

struct SDL_Window;
struct SDL_Cursor;

namespace plat {

class SdlBackend final : public Backend {
public:
    // Nullptr when no display can be opened; error then says why.
    static std::unique_ptr<SdlBackend> Open(const std::string& title, std::string* error = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Size DesktopSize() const override { return m_size; }
    void Present(const Surface& desktop, std::span<const Rect> dirty) override;
    void PollEvents(std::vector<InputEvent>& out) override;
    bool Wait(int timeoutMs) override;
    void Wake() override;
    bool ReadScreen(Surface& out) override;
    void SetCursor(CursorShape shape) override;
    void SetDragTest(std::function<bool(Point)> test) override;
    void SetClipboardText(const std::string& utf8) override;
    std::string ClipboardText() override;
    // Beeps are sounds; the sound layer plays them (Desktop::SetBeepPlayer).
    void Beep() override {}

    SDL_Window* NativeWindow() const { return m_window; }

private:
    SdlBackend() = default;
    SDL_Window* m_window = nullptr;
    SDL_Cursor* m_cursors[2] = {nullptr, nullptr};
    Size m_size;
    unsigned m_buttonsHeld = 0;
    std::function<bool(Point)> m_dragTest;
};

}  // namespace plat
