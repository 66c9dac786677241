/*
 * Puts the desktop surface on the screen through an SDL window's own surface and turns SDL's
 * events into InputEvents. Open settles the video driver, the window size and the scale in that
 * order, and the scale stays fixed from then on: Present applies it on the way out, ToDesktop
 * undoes it for mouse positions. A scaler exists only when the ratio is not 1:1, and Present picks
 * its path by that. Wait leaves the event that woke it in SDL's queue, so PollEvents has to follow
 * to collect it.
 */
#include "platform/wnd/sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/gfx/font.h"
#include "platform/wnd/display_choice.h"

namespace plat {

namespace {

// Keys are mapped once here; everything above sees only our codes. Letter
// keys keep their Latin codes under any keyboard layout (Ctrl+R is Ctrl+R on
// a Russian layout too); what they type comes from the text events.
int MapKey(SDL_Keycode k, SDL_Scancode scan, unsigned mods) {
    // The keycode is tried before the key's position, so on a French layout the key that types a
    // gives 'A' although it sits where a US keyboard has Q.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
    // A letter position whose keycode lies outside ASCII falls back to the position: the Russian
    // letter 0x444 on the A key gives 'A'. An ASCII sign on a letter position, such as the French
    // comma at M, keeps its own code.
    if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z && (k < 0 || k >= 0x80))
        return 'A' + int(scan - SDL_SCANCODE_A);
    if (k >= SDLK_0 && k <= SDLK_9) return int(k);
    // Needs our codes from key::F1 on to be consecutive, as SDL's are: F5 becomes key::F1 + 4.
    if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + int(k - SDLK_F1);
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return key::Return;
        case SDLK_ESCAPE:
            return key::Escape;
        case SDLK_TAB:
            return key::Tab;
        case SDLK_BACKSPACE:
            return key::Backspace;
        case SDLK_SPACE:
            return key::Space;
        case SDLK_LEFT:
            return key::Left;
        case SDLK_RIGHT:
            return key::Right;
        case SDLK_UP:
            return key::Up;
        case SDLK_DOWN:
            return key::Down;
        case SDLK_HOME:
            return key::Home;
        case SDLK_END:
            return key::End;
        case SDLK_PAGEUP:
            return key::PageUp;
        case SDLK_PAGEDOWN:
            return key::PageDown;
        case SDLK_INSERT:
            return key::Insert;
        case SDLK_DELETE:
            return key::Delete;
        case SDLK_CANCEL:
            return key::Cancel;
        // Ctrl+Pause is the break key.
        case SDLK_PAUSE:
            return (mods & kModCtrl) ? key::Cancel : key::Pause;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return key::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return key::Alt;
        default:
            // Other ASCII keys stand for themselves. 0 means the key has no code here, and
            // PollEvents then drops the event.
            return k > 0 && k < 0x80 ? int(k) : 0;
    }
}

// SDL's masks cover the left and right key of each pair, so the two sides become one flag; Num
// Lock, Caps Lock and the rest are left out.
unsigned MapMods(Uint16 m) {
    unsigned out = 0;
    if (m & KMOD_SHIFT) out |= kModShift;
    if (m & KMOD_CTRL) out |= kModCtrl;
    if (m & KMOD_ALT) out |= kModAlt;
    return out;
}

// None marks a button we do not handle. PollEvents skips its press and its release alike, before
// counting held buttons, so the count stays balanced.
MouseButton MapButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::None;
    }
}

// Reads SDL's last error message, so it has to run straight after the call that failed, before
// cleanup makes further SDL calls. A null error means the caller wants no text.
void SetError(std::string* error, const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
}

// The user's KORVENDAL_SCALE, or auto when unset; a value that is none of ours is said once and ignored.
ScaleSetting ScaleFromEnvironment() {
    // Starts as auto and stays so on a bad value, because ParseScaleSetting writes its result only
    // on success: 17 or 1.5 prints the warning and leaves auto. An empty variable counts as unset.
    ScaleSetting setting;
    const char* text = std::getenv("KORVENDAL_SCALE");
    if (text && *text && !ParseScaleSetting(text, setting))
        std::fprintf(
            stderr, "korvendal: KORVENDAL_SCALE=%s is not auto, fit or a whole factor; auto is used\n", text);
    return setting;
}

// Both are 32-bit with red, green and blue in the same places; RGB888 merely leaves the top byte
// unused. Present can therefore let the scaler write into such a surface directly.
bool IsOurPixelFormat(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const std::string& title, std::string* error, Size face) {
    // Lets the click that brings the window to the front also arrive as a click, instead of being
    // spent on the focus change.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window surface goes to the screen through the window system's own shared-memory
    // images, not through a streaming texture of a 3D renderer: on X11 that renderer costs
    // a GL context (~90 MB of driver resident) and a fixed few milliseconds per present,
    // where a small dirty rectangle costs ~0.05 ms without it. The environment may still
    // ask for the renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Closing the window is the window's own close request (SDL_WINDOWEVENT_CLOSE); SDL's quit
    // event then comes only from SIGINT and SIGTERM, which end the program without asking.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const DisplayChoice display = ChooseVideoDrivers(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                                     std::getenv("SDL_VIDEODRIVER"));
    if (!display.error.empty()) {
        if (error) *error = display.error;
        return nullptr;
    }
    // SDL reads this hint while video starts, so it has to be set before SDL_InitSubSystem. An
    // empty list leaves the choice to SDL.
    if (!display.drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, display.drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error)
            *error = "no display: cannot reach " + (display.where.empty() ? "a desktop" : display.where) +
                     " (" + SDL_GetError() + ")";
        return nullptr;
    }
    // Made only once SDL has started, because its destructor shuts the subsystems down again. From
    // here on each early return releases through b whatever has been opened so far.
    std::unique_ptr<SdlBackend> b(new SdlBackend);
    Size asked;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_SHOWN;
    // Without a requested size the window takes the size of display 0. It is an ordinary
    // borderless window rather than an SDL fullscreen one, so the display mode is not switched.
    if (!DesktopSizeFromEnvironment(asked)) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
            SetError(error, "cannot read the screen size");
            return nullptr;
        }
        asked = {mode.w, mode.h};
        x = y = 0;
        flags |= SDL_WINDOW_BORDERLESS;
    }
    // With no face the environment is not consulted and the scale comes out 1:1. With an 800x600
    // face on a 1920x1080 screen, auto finds no whole factor of 2, so the height decides: 1080/600
    // = 9/5, and the desktop is 1066x600.
    b->m_scale = ChooseScreenScale(asked, face, face.cx > 0 ? ScaleFromEnvironment() : ScaleSetting{});
    if (!b->m_scale.IsIdentity()) b->m_scaler.emplace(b->m_scale);
    b->m_window = SDL_CreateWindow(title.c_str(), x, y, asked.cx, asked.cy, flags);
    if (!b->m_window) {
        SetError(error, "cannot open the window");
        return nullptr;
    }
    // The window's own surface: only the rectangles that changed go to the screen.
    if (!SDL_GetWindowSurface(b->m_window)) {
        SetError(error, "cannot draw in the window");
        return nullptr;
    }
    // Either cursor may be null if the system lacks it; SetCursor and the destructor check for
    // that, so Open does not fail over it.
    b->m_cursors[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    b->m_cursors[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    // Text events come only while text input is on, and PollEvents takes what a key types from
    // them.
    SDL_StartTextInput();
    return b;
}

SdlBackend::~SdlBackend() {
    // Cursors and window go before the video subsystem they belong to.
    for (SDL_Cursor* c : m_cursors) {
        if (c) SDL_FreeCursor(c);
    }
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::Present(const Surface& desktop, std::span<const Rect> dirty) {
    // Asked for anew at each call, as SDL discards the old surface when the window changes size; a
    // kept pointer could dangle.
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);
    if (!screen) return;
    std::vector<SDL_Rect> rects;
    if (m_scaler) {
        const bool direct = IsOurPixelFormat(screen->format->format);
        // Allocated on the first frame that needs it, then kept, since the scale and so the size
        // never change after Open.
        if (!direct && m_staging.Width() != m_scale.screen.cx)
            m_staging = Surface(m_scale.screen.cx, m_scale.screen.cy);
        for (const Rect& d : dirty) {
            // ToScreen widens the rectangle for smoothing: at 9/5, desktop columns 10 to 20 become
            // 9 to 21 and so screen columns 16 to 38. The second clip is against the real surface,
            // which need not have the size that was asked for.
            const Rect r =
                m_scale.ToScreen(d.Intersect(desktop.Bounds())).Intersect({0, 0, screen->w, screen->h});
            if (r.IsEmpty()) continue;
            if (direct) {
                m_scaler->Fill(desktop, r, static_cast<Pixel*>(screen->pixels), screen->pitch);
            } else {
                m_scaler->Fill(desktop, r, m_staging.Data(), m_staging.Width() * int(sizeof(Pixel)));
                // The offset uses the surface's own pitch and pixel size, which can differ from
                // ours, for instance 2 bytes a pixel.
                auto* target = static_cast<Uint8*>(screen->pixels) + r.top * screen->pitch +
                               r.left * screen->format->BytesPerPixel;
                SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_ARGB8888,
                                  m_staging.Row(r.top) + r.left, m_staging.Width() * int(sizeof(Pixel)),
                                  screen->format->format, target, screen->pitch);
            }
            rects.push_back({r.left, r.top, r.Width(), r.Height()});
        }
        // One call for the whole batch, after all pixels are written; with nothing visible changed
        // the screen is left alone.
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(m_window, rects.data(), int(rects.size()));
        return;
    }
    for (const Rect& d : dirty) {
        // At 1:1 the desktop and the surface share coordinates, so one rectangle addresses both,
        // and SDL_ConvertPixels copies and converts in a single step.
        const Rect r = d.Intersect(desktop.Bounds()).Intersect({0, 0, screen->w, screen->h});
        if (r.IsEmpty()) continue;
        auto* target = static_cast<Uint8*>(screen->pixels) + r.top * screen->pitch +
                       r.left * screen->format->BytesPerPixel;
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_ARGB8888, desktop.Row(r.top) + r.left,
                          desktop.Width() * int(sizeof(Pixel)), screen->format->format, target,
                          screen->pitch);
        rects.push_back({r.left, r.top, r.Width(), r.Height()});
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(m_window, rects.data(), int(rects.size()));
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back(InputEvent::Notice(EventType::TerminateRequest));
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        out.push_back(InputEvent::Notice(EventType::CloseRequest));
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    // Gaining the focus and being restored are reported as exposure too, so the
                    // layer above has one event to handle for all three.
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        out.push_back(InputEvent::Notice(EventType::Exposed));
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        out.push_back(InputEvent::Notice(EventType::FocusLost));
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                out.push_back(InputEvent::Mouse(EventType::MouseMove, ToDesktop(e.motion.x, e.motion.y),
                                                MouseButton::None, MapMods(SDL_GetModState())));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const MouseButton button = MapButton(e.button.button);
                if (button == MouseButton::None) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // Keep the drags that leave the window coming, as a held button does on a desktop.
                m_buttonsHeld += down ? 1 : (m_buttonsHeld > 0 ? -1 : 0);
                // A count rather than a flag, because buttons overlap: press left, press right,
                // release left leaves 1, and the capture lasts until the right one is up. A
                // release without a counted press leaves the unsigned count at 0 instead of
                // wrapping it.
                SDL_CaptureMouse(m_buttonsHeld > 0 ? SDL_TRUE : SDL_FALSE);
                out.push_back(InputEvent::Mouse(down ? EventType::MouseDown : EventType::MouseUp,
                                                ToDesktop(e.button.x, e.button.y), button,
                                                MapMods(SDL_GetModState())));
                break;
            }
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The position is asked from SDL separately, in window pixels like those of the
                // other mouse events, and goes through the same mapping.
                SDL_GetMouseState(&mx, &my);
                InputEvent w = InputEvent::Mouse(EventType::MouseWheel, ToDesktop(mx, my), MouseButton::None,
                                                 MapMods(SDL_GetModState()));
                // A flipped wheel reports its steps with the opposite sign, so they are negated
                // back. Sideways movement is not passed on; a purely sideways scroll arrives with
                // wheel 0.
                w.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                out.push_back(w);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const unsigned mods = MapMods(e.key.keysym.mod);
                const int code = MapKey(e.key.keysym.sym, e.key.keysym.scancode, mods);
                if (code == 0) break;
                const bool down = e.type == SDL_KEYDOWN;
                out.push_back(InputEvent::Key(down ? EventType::KeyDown : EventType::KeyUp, code, mods,
                                              down ? ControlText(code, mods) : std::string()));
                break;
            }
            case SDL_TEXTINPUT: {
                // The text a key types arrives right after its key; it belongs to that key,
                // so that a key something eats types nothing. Alt+key types nothing.
                InputEvent* last = out.empty() ? nullptr : &out.back();
                // Only the newest event in out is looked at, so any event queued between a key and
                // its text breaks the pairing. With Ctrl or Alt down the text is dropped, not
                // turned into characters.
                if (last && last->type == EventType::KeyDown && last->text.empty()) {
                    if (!(last->mods & (kModAlt | kModCtrl))) last->text = e.text.text;
                    break;
                }
                // Text with no key waiting for it, such as an input method's finished word,
                // becomes one Character event per code point. The loop has no step of its own:
                // NextCodePoint must move pos forward.
                const std::string_view text(e.text.text);
                for (std::size_t pos = 0; pos < text.size();)
                    out.push_back(InputEvent::Character(NextCodePoint(text, pos)));
                break;
            }
            default:
                break;
        }
    }
}

bool SdlBackend::Wait(int timeoutMs) {
    // A negative timeout waits without limit. The null argument makes SDL leave the event in its
    // queue for PollEvents. The result is true after a timeout as well, so it does not tell
    // whether anything came.
    if (timeoutMs < 0) {
        SDL_WaitEvent(nullptr);
    } else {
        SDL_WaitEventTimeout(nullptr, timeoutMs);
    }
    return true;
}

void SdlBackend::Wake() {
    // The event carries nothing: PollEvents discards it in its default case, and its one effect is
    // to end a Wait. SDL_PushEvent may be called from another thread.
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

bool SdlBackend::ReadScreen(Surface& out) {
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);
    if (!screen) return false;
    // Sized in screen pixels, so under a scale the result is the scaled picture and not the
    // desktop surface given to Present.
    out = Surface(screen->w, screen->h);
    return SDL_ConvertPixels(screen->w, screen->h, screen->format->format, screen->pixels, screen->pitch,
                             SDL_PIXELFORMAT_ARGB8888, out.Data(), out.Width() * int(sizeof(Pixel))) == 0;
}

void SdlBackend::SetCursor(CursorShape shape) {
    // Each shape other than Wait shows the arrow. If the cursor could not be created, the current
    // one stays.
    SDL_Cursor* c = m_cursors[shape == CursorShape::Wait ? 1 : 0];
    if (c) SDL_SetCursor(c);
}

void SdlBackend::SetDragTest(std::function<bool(Point)> test) {
    m_dragTest = std::move(test);
    // SDL takes a plain function pointer, so the lambda captures nothing and gets the backend
    // through the user data. SDL keeps that pointer, which is why the object must stay at one
    // address.
    auto hit = [](SDL_Window*, const SDL_Point* p, void* self) {
        const auto* backend = static_cast<const SdlBackend*>(self);
        return backend->m_dragTest(backend->ToDesktop(p->x, p->y)) ? SDL_HITTEST_DRAGGABLE
                                                                   : SDL_HITTEST_NORMAL;
    };
    // An empty test removes the hook, so the lambda is never installed with an empty function,
    // whose call would throw.
    SDL_SetWindowHitTest(m_window, m_dragTest ? +hit : nullptr, this);
}

void SdlBackend::SetClipboardText(const std::string& utf8) {
    SDL_SetClipboardText(utf8.c_str());
}

std::string SdlBackend::ClipboardText() {
    // The buffer belongs to the caller and must go back through SDL_free, so it is copied first;
    // null becomes an empty string.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace plat
