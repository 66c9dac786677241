/*
 * Runs a modal box whose size comes from its text and buttons. The text is split into lines first,
 * then measured to centre the window, and the buttons are created once the dialog initialises. A
 * click or a dialog key arrives as a command, and the id it resolves to ends the dialog and
 * becomes the result. Measuring, button placement and painting share the same paddings and must
 * change together.
 */
#include "platform/wnd/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/wnd/desktop.h"
#include "platform/wnd/dialog.h"
#include "platform/wnd/plain_look.h"
#include "platform/wnd/push_button.h"

namespace plat {

namespace {

using namespace plain;
constexpr int kPad = 14;
constexpr int kGap = 8;

class MessageBoxDialog final : public Dialog {
public:
    MessageBoxDialog(std::string_view text, std::string_view title, MessageBoxButtons buttons)
        : m_title(title), m_buttons(buttons) {
        std::string_view rest = text;
        for (;;) {
            const std::size_t nl = rest.find('\n');
            // Blank lines are kept: "a\n\nb" gives three lines, and empty text gives one empty
            // line. Without a newline, substr takes all that is left.
            m_lines.emplace_back(rest.substr(0, nl));
            if (nl == std::string_view::npos) break;
            rest.remove_prefix(nl + 1);
        }
    }

    // Works before the window exists, so it uses the System font directly and not a canvas. The
    // height stacks title bar, padding, lines, padding, button and padding, which leaves the text
    // clear of the buttons that OnInitDialog places from the bottom up.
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
        DrawFrame(c, ClientRect(), m_title);
        return true;
    }

    void OnPaint(Canvas& c) override {
        c.SetBkMode(BkMode::Transparent);
        c.SetTextColor(kInk);
        const int lineHeight = c.CurrentFont() ? c.CurrentFont()->Height() : 16;
        int y = kTitleHeight + kPad;
        for (const std::string& line : m_lines) {
            c.TextOut(kPad, y, line);
            y += lineHeight;
        }
    }

    bool OnCommand(const Command& command) override {
        // Other notification codes are not choices and must not close the box.
        if (command.code != 0) return false;
        int id = command.id;
        if (!command.sender) {  // from the dialog manager's keys
            if (id == kIdOk) {
                Window* focus = GetDesktop()->Focus();
                // Enter takes the focused button's id, so Enter on No answers No; if focus is not
                // on a direct child, the first button is used.
                id = focus && focus->Parent() == this ? focus->Id() : Children().front()->Id();
            } else if (id == kIdCancel) {
                // Reported as handled but the box stays open, since Yes/No has no cancel answer.
                if (m_buttons == MessageBoxButtons::YesNo) return true;
                // A box with OK alone has no Cancel button, so Escape returns the OK id.
                id = m_buttons == MessageBoxButtons::Ok ? kIdOk : kIdCancel;
            }
        }
        EndDialog(id);
        return true;
    }

private:
    int ButtonRowWidth() const {
        const int count = m_buttons == MessageBoxButtons::Ok ? 1 : 2;
        // Gaps lie only between buttons: two buttons have one gap, a single button none.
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
