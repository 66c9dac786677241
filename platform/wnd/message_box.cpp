#include "platform/wnd/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/wnd/desktop.h"
#include "platform/wnd/dialog.h"

namespace plat {

namespace {

constexpr Pixel kFace = Rgb(212, 208, 200);
constexpr Pixel kTitle = Rgb(10, 36, 106);
constexpr Pixel kLight = Rgb(255, 255, 255);
constexpr Pixel kShadow = Rgb(128, 128, 128);
constexpr Pixel kDark = Rgb(64, 64, 64);
constexpr Pixel kInk = Rgb(0, 0, 0);
constexpr int kTitleHeight = 20;
constexpr int kPad = 14;
constexpr int kButtonW = 75;
constexpr int kButtonH = 23;
constexpr int kGap = 8;

void Bevel(Canvas& c, const Rect& r, bool sunken) {
    const Pixel tl = sunken ? kDark : kLight, br = sunken ? kLight : kDark;
    c.FillRect({r.left, r.top, r.right, r.top + 1}, tl);
    c.FillRect({r.left, r.top, r.left + 1, r.bottom}, tl);
    c.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, br);
    c.FillRect({r.right - 1, r.top, r.right, r.bottom}, br);
}

// A push button: pressed while the mouse is held inside it, clicked on release
// inside; Space presses it from the keyboard. It tells its parent with its id.
class PushButton final : public Window {
public:
    PushButton() { SetTabStop(true); }

protected:
    void OnPaint(Canvas& c) override {
        const Rect r = ClientRect();
        c.FillRect(r, kFace);
        Bevel(c, r, m_pressed);
        c.SetBkMode(BkMode::Transparent);
        c.SetTextColor(kInk);
        const int shift = m_pressed ? 1 : 0;
        c.DrawText(Text(), r.Offset(shift, shift), kTextCenter | kTextVCenter | kTextSingleLine);
        if (HasFocus()) c.DrawFocusRect({r.left + 3, r.top + 3, r.right - 3, r.bottom - 3});
    }
    void OnMouseDown(const InputEvent&) override {
        SetFocus();
        SetCapture();
        SetPressed(true);
    }
    void OnMouseMove(const InputEvent& e) override {
        if (HasCapture()) SetPressed(ClientRect().Contains(e.pos));
    }
    void OnMouseUp(const InputEvent& e) override {
        const bool click = HasCapture() && m_pressed && ClientRect().Contains(e.pos);
        ReleaseCapture();
        SetPressed(false);
        if (click) Click();
    }
    void OnCaptureLost() override { SetPressed(false); }
    void OnKeyDown(const InputEvent& e) override {
        if (e.key == key::Space) SetPressed(true);
    }
    void OnKeyUp(const InputEvent& e) override {
        if (e.key != key::Space || !m_pressed) return;
        SetPressed(false);
        Click();
    }
    void OnSetFocus(Window*) override { Invalidate(); }
    void OnKillFocus(Window*) override {
        SetPressed(false);
        Invalidate();
    }

private:
    void SetPressed(bool on) {
        if (on == m_pressed) return;
        m_pressed = on;
        Invalidate();
    }
    void Click() {
        if (Parent()) Parent()->SendCommand(Id(), 0, this);
    }
    bool m_pressed = false;
};

class MessageBoxDialog final : public Dialog {
public:
    MessageBoxDialog(std::string_view text, std::string_view title, MessageBoxButtons buttons)
        : m_title(title), m_buttons(buttons) {
        std::string_view rest = text;
        for (;;) {
            const std::size_t nl = rest.find('\n');
            m_lines.emplace_back(rest.substr(0, nl));
            if (nl == std::string_view::npos) break;
            rest.remove_prefix(nl + 1);
        }
    }

    Size Measure() const {
        const std::shared_ptr<Font> font = Font::System();
        int width = ButtonRowWidth();
        int lineHeight = 16;
        if (font) {
            lineHeight = font->Height();
            width = std::max(width, font->TextExtent(m_title).cx + 8);
            for (const std::string& line : m_lines) width = std::max(width, font->TextExtent(line).cx);
        }
        return {std::max(width + 2 * kPad, 180),
                kTitleHeight + kPad + int(m_lines.size()) * lineHeight + kPad + kButtonH + kPad};
    }

protected:
    bool OnInitDialog() override {
        struct Choice {
            int id;
            const char* label;
        };
        std::vector<Choice> choices;
        switch (m_buttons) {
            case MessageBoxButtons::Ok:
                choices = {{kIdOk, "OK"}};
                break;
            case MessageBoxButtons::OkCancel:
                choices = {{kIdOk, "OK"}, {kIdCancel, "Cancel"}};
                break;
            case MessageBoxButtons::YesNo:
                choices = {{kIdYes, "Yes"}, {kIdNo, "No"}};
                break;
        }
        const Rect r = ClientRect();
        int x = (r.Width() - ButtonRowWidth()) / 2;
        for (const Choice& c : choices) {
            auto* b = MakeChild<PushButton>();
            b->Create(*this, Rect::FromSize(x, r.bottom - kPad - kButtonH, kButtonW, kButtonH), c.id);
            b->SetText(c.label);
            x += kButtonW + kGap;
        }
        return true;
    }

    bool OnEraseBackground(Canvas& c) override {
        const Rect r = ClientRect();
        c.FillRect(r, kFace);
        Bevel(c, r, false);
        c.FillRect({2, 2, r.right - 2, kTitleHeight}, kTitle);
        return true;
    }

    void OnPaint(Canvas& c) override {
        c.SetBkMode(BkMode::Transparent);
        c.SetTextColor(kLight);
        c.DrawText(m_title, {6, 2, ClientRect().right - 2, kTitleHeight},
                   kTextLeft | kTextVCenter | kTextSingleLine);
        c.SetTextColor(kInk);
        const int lineHeight = c.CurrentFont() ? c.CurrentFont()->Height() : 16;
        int y = kTitleHeight + kPad;
        for (const std::string& line : m_lines) {
            c.TextOut(kPad, y, line);
            y += lineHeight;
        }
    }

    bool OnCommand(const Command& command) override {
        if (command.code != 0) return false;
        int id = command.id;
        if (!command.sender) {  // from the dialog manager's keys
            if (id == kIdOk) {
                Window* focus = GetDesktop()->Focus();
                id = focus && focus->Parent() == this ? focus->Id() : Children().front()->Id();
            } else if (id == kIdCancel) {
                if (m_buttons == MessageBoxButtons::YesNo) return true;
                id = m_buttons == MessageBoxButtons::Ok ? kIdOk : kIdCancel;
            }
        }
        EndDialog(id);
        return true;
    }

private:
    int ButtonRowWidth() const {
        const int count = m_buttons == MessageBoxButtons::Ok ? 1 : 2;
        return count * kButtonW + (count - 1) * kGap;
    }

    std::string m_title;
    std::vector<std::string> m_lines;
    MessageBoxButtons m_buttons;
};

}  // namespace

int ShowMessageBox(Desktop& desktop, std::string_view text, std::string_view title,
                   MessageBoxButtons buttons) {
    MessageBoxDialog box(text, title, buttons);
    const Size size = box.Measure();
    const Size screen = desktop.ScreenSize();
    const Rect rect = Rect::FromSize((screen.cx - size.cx) / 2, (screen.cy - size.cy) / 2, size.cx, size.cy);
    return box.DoModal(desktop, rect);
}

}  // namespace plat
