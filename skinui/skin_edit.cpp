/*
 * Keeps one line of text as UTF-8, with a caret counted in code points and a flag that selects
 * either the whole text or nothing. Changes are made on a decoded copy, written back and followed
 * by Invalidate(), so that OnPaint() draws the new state. Typed and pasted characters both go
 * through Insert(), which refuses text too wide for the field. Enter and Ctrl+Break are caught
 * earlier, in PreTranslate(), and reported to the parent.
 */
#include "skinui/skin_edit.h"

#include <cstdlib>

#include "platform/wnd/desktop.h"
#include "skinui/list_item_text.h"

namespace {

// Text starts this far from the left edge, as on a borderless system entry.
constexpr int kLeftMargin = 2;

}  // namespace

bool CSkinEdit::CreateFromScript(plat::Window* parent, const CSkinImage* /*face*/, const std::string& line) {
    EditSpec spec;
    std::string error;
    return ParseEditColumns(line, spec, error) && CreateFromSpec(parent, spec);
}

// The look and the name are stored before the parent is checked, so they are set even when this
// returns false.
bool CSkinEdit::CreateFromSpec(plat::Window* parent, const EditSpec& spec) {
    m_rect = spec.rect;
    m_name = spec.name;
    m_textColour = spec.textColour;
    m_backColour = spec.backColour;
    m_readOnly = spec.readOnly;
    // Six tenths of a point per pixel of height: a 23-pixel entry gets 13.8 points.
    m_font = plat::Font::CreatePoint("Times New Roman", spec.rect.Height() * 6);
    if (!parent || !Create(*parent, spec.rect, spec.id, spec.name)) return false;
    SetTabStop(true);
    SetWantsDoubleClicks(true);
    return true;
}

void CSkinEdit::SetText(std::string text) {
    m_value = std::move(text);
    // The caret counts code points, not bytes: "é" takes two bytes in the value but moves the
    // caret by one. No width check is made here, unlike in Insert().
    m_caret = DecodeUtf8(m_value).size();
    m_allSelected = false;
    Invalidate();
}

void CSkinEdit::SelectAll() {
    m_allSelected = true;
    m_caret = DecodeUtf8(m_value).size();
    Invalidate();
}

void CSkinEdit::NotifyParentCommand() {
    // Sent with no control as its sender, so the dialog sees a command that no
    // button of its own sent.
    if (plat::Window* parent = Parent()) parent->SendCommand(Id(), 0, nullptr);
}

bool CSkinEdit::PreTranslate(const plat::InputEvent& e) {
    if (e.type != plat::EventType::KeyDown || (e.key != plat::key::Return && e.key != plat::key::Cancel)) return false;
    // With Alt held the parent gets the plain command, and the key still continues to the usual
    // handling because false is returned.
    if (e.mods & plat::kModAlt) {
        NotifyParentCommand();
        return false;  // passed on
    }
    const int how = e.key == plat::key::Return ? 0 : 1;
    if (plat::Window* parent = Parent()) parent->SendMessage({WM_SKINEDIT_END, Id(), how});
    return true;
}

int CSkinEdit::TextWidth(const std::string& text) const {
    const std::shared_ptr<plat::Font>& font = m_font ? m_font : plat::Font::System();
    return font ? font->TextExtent(text).cx : 0;
}

// One mask character stands for each code point, so a caret index into the value is equally valid
// in the shown text. Painting and hit testing rely on this.
std::string CSkinEdit::Shown() const {
    if (!m_passwordChar) return m_value;
    return EncodeUtf8(std::u32string(DecodeUtf8(m_value).size(), m_passwordChar));
}

// Claims the erase as done, since OnPaint() fills the whole client area itself.
bool CSkinEdit::OnEraseBackground(plat::Canvas&) { return true; }

void CSkinEdit::OnPaint(plat::Canvas& dc) {
    const plat::Rect client = ClientRect();
    dc.FillRect(client, m_backColour);
    dc.SetFont(m_font);
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.SetTextAlign(plat::kAlignLeft | plat::kAlignTop);
    const std::string shown = Shown();
    const bool focused = HasFocus();
    if (focused && m_allSelected && !shown.empty()) {
        const plat::Size extent = dc.TextExtent(shown);
        dc.FillRect(plat::Rect::FromSize(kLeftMargin, 0, extent.cx, extent.cy), plat::Rgb(0, 0, 128));
        dc.SetTextColor(plat::Rgb(255, 255, 255));
    } else {
        dc.SetTextColor(m_textColour);
    }
    dc.TextOut(kLeftMargin, 0, shown);
    // The caret is a one-pixel bar placed after the width of the text before it, and it is cut to
    // the client height when the font is taller than the field.
    if (focused) {
        const std::u32string chars = DecodeUtf8(shown);
        const int x = kLeftMargin + dc.TextExtent(EncodeUtf8(chars.substr(0, m_caret))).cx;
        const int h = m_font ? m_font->Height() : client.Height();
        dc.FillRect(plat::Rect::FromSize(x, 0, 1, std::min(h, client.Height())), m_textColour);
    }
}

void CSkinEdit::OnMouseDown(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left) return;
    SetFocus();
    m_allSelected = false;
    // The caret goes to the character boundary nearest the click.
    const std::u32string chars = DecodeUtf8(Shown());
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    // The loop includes chars.size(), so the caret can land after the last character. With
    // boundaries at 2, 10 and 18, a click at 13 gives distances 11, 3 and 5 and picks index 1. On
    // a tie the left boundary stays, because the comparison is strict.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        const int x = kLeftMargin + TextWidth(EncodeUtf8(chars.substr(0, i)));
        if (std::abs(x - e.pos.x) < bestDistance) {
            bestDistance = std::abs(x - e.pos.x);
            best = i;
        }
    }
    m_caret = best;
    Invalidate();
}

void CSkinEdit::OnDoubleClick(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left) return;
    NotifyParentCommand();
    // The parent's handling of the command may have ended the dialog, so the edit is checked
    // before it is touched again.
    if (IsLive()) SelectAll();
}

// Works on local copies until the width test passes, so a refused insertion leaves value, caret
// and selection as they were. A paste is therefore taken whole or not at all.
bool CSkinEdit::Insert(std::u32string_view chars) {
    if (m_readOnly) return false;
    std::u32string text = m_allSelected ? std::u32string() : DecodeUtf8(m_value);
    std::size_t caret = m_allSelected ? 0 : std::min(m_caret, text.size());
    text.insert(caret, chars);
    // Like a system entry without scrolling, the text never grows past the field.
    std::string shown = m_passwordChar ? EncodeUtf8(std::u32string(text.size(), m_passwordChar)) : EncodeUtf8(text);
    // Keeps the margin free on both sides: in a field 100 pixels wide, text of 96 pixels fits and
    // 97 is refused with a beep.
    if (kLeftMargin + TextWidth(shown) > ClientRect().Width() - kLeftMargin) {
        if (plat::Desktop* desktop = GetDesktop()) desktop->Beep();
        return false;
    }
    m_value = EncodeUtf8(text);
    m_caret = caret + chars.size();
    m_allSelected = false;
    Invalidate();
    return true;
}

void CSkinEdit::OnChar(const plat::InputEvent& e) {
    // Control characters and Ctrl or Alt combinations are not text; shortcuts such as Ctrl+V are
    // handled in OnKeyDown().
    if (e.ch < 32 || e.ch == 127 || (e.mods & (plat::kModCtrl | plat::kModAlt))) return;
    const char32_t ch = e.ch;
    Insert(std::u32string_view(&ch, 1));
}

void CSkinEdit::OnKeyDown(const plat::InputEvent& e) {
    std::u32string text = DecodeUtf8(m_value);
    const bool ctrl = (e.mods & plat::kModCtrl) != 0;
    // Copy and cut take the whole value whether or not it is selected, since there is no partial
    // selection.
    if (ctrl && (e.key == 'C' || e.key == 'X')) {
        if (plat::Desktop* desktop = GetDesktop(); desktop && !m_passwordChar) desktop->SetClipboardText(m_value);
        if (e.key == 'X' && !m_readOnly) SetText({});
        return;
    }
    if (ctrl && e.key == 'V') {
        if (plat::Desktop* desktop = GetDesktop()) {
            std::u32string pasted;
            // Control characters are dropped to keep the entry on one line: "a", a line break and
            // "b" paste as "ab".
            for (char32_t ch : DecodeUtf8(desktop->ClipboardText()))
                if (ch >= 32 && ch != 127) pasted.push_back(ch);
            Insert(pasted);
        }
        return;
    }
    switch (e.key) {
    case plat::key::Backspace:
    case plat::key::Delete:
        if (m_readOnly) return;
        if (m_allSelected) {
            text.clear();
            m_caret = 0;
        } else if (e.key == plat::key::Backspace && m_caret > 0) {
            // The caret steps back first and then indexes the character to remove: in "abc" with
            // the caret at 2, "b" goes and the caret ends at 1.
            text.erase(--m_caret, 1);
        } else if (e.key == plat::key::Delete && m_caret < text.size()) {
            text.erase(m_caret, 1);
        }
        m_value = EncodeUtf8(text);
        break;
    case plat::key::Left:
        // With everything selected, Left jumps to the start instead of moving one step; Right
        // needs no such case because SelectAll() already puts the caret at the end.
        if (m_caret > 0 && !m_allSelected) --m_caret;
        if (m_allSelected) m_caret = 0;
        break;
    case plat::key::Right:
        if (m_caret < text.size()) ++m_caret;
        break;
    case plat::key::Home:
        m_caret = 0;
        break;
    case plat::key::End:
        m_caret = text.size();
        break;
    default:
        // Other keys leave before the lines below, so they do not drop the selection.
        return;
    }
    m_allSelected = false;
    Invalidate();
}
