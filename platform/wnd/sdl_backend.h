#pragma once
// The real back-end: one SDL window that is the desktop. It covers the
// screen, borderless, unless KORVENDAL_DESKTOP=WxH asks for a plain window of
// that size. Given the size of the program's face, the desktop is scaled to
// the window (screen_scale.h; KORVENDAL_SCALE=auto, fit or a whole factor
// chooses how) and input is mapped back, so everything above sees only
// desktop coordinates.

#include <memory>
#include <optional>
#include <string>

#include "platform/wnd/backend.h"
#include "platform/wnd/screen_scaler.h"

struct SDL_Window;
struct SDL_Cursor;

namespace plat {

class SdlBackend final : public Backend {
public:
    // Nullptr when no display can be opened; error then says why.
    // face: the picture the desktop must show whole; empty: the desktop is the window, pixel for pixel.
    static std::unique_ptr<SdlBackend> Open(const std::string& title, std::string* error = nullptr,
                                            Size face = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Size DesktopSize() const override { return m_scale.desktop; }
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
    const ScreenScale& Scale() const { return m_scale; }

private:
    SdlBackend() = default;
    Point ToDesktop(int x, int y) const { return m_scale.ToDesktop({x, y}); }
    SDL_Window* m_window = nullptr;
    SDL_Cursor* m_cursors[2] = {nullptr, nullptr};
    ScreenScale m_scale;
    std::optional<ScreenScaler> m_scaler;
    // The scaled screen, for window surfaces of a pixel format other than ours.
    Surface m_staging;
    unsigned m_buttonsHeld = 0;
    std::function<bool(Point)> m_dragTest;
};

}  // namespace plat
