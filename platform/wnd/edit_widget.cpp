/*
 * Edits one line of text held as code points, so caret and selection positions count those and not
 * UTF-8 bytes. The selection runs between m_anchor and m_caret, in either order, and is empty when
 * they are equal. Typing, pasting, cutting and erasing go through ReplaceSelection, which refuses
 * read-only edits, saves the undo state and applies the width limit. OnKeyDown handles movement
 * and editing keys, OnChar handles typed and control characters, and the mouse drags a selection
 * under capture.
 */
#include "platform/wnd/edit_widget.h"

#include <algorithm>

#include "platform/wnd/desktop.h"

namespace plat {

namespace {

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t ch : text) out += EncodeUtf8(ch);
    return out;
}

std::u32string FromUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) out += NextCodePoint(text, pos);
    return out;
}

// Only space and tab separate words, so punctuation is selected along with the word it touches.
bool IsWordChar(char32_t ch) {
    return ch != U' ' && ch != U'\t';
}

// Control characters an edit receives from the keyboard.
constexpr char32_t kCtrlA = 1, kCtrlC = 3, kBackspace = 8, kCtrlV = 22, kCtrlX = 24, kCtrlZ = 26, kDel = 127;

}  // namespace

EditWidget::EditWidget() {
    SetTabStop(true);
    SetWantsDoubleClicks(true);
}

std::string EditWidget::Text() const {
    return ToUtf8(m_chars);
}

// Neither the read-only flag nor the width limit applies here. The saved undo state belongs to the
// old text, so it is dropped.
void EditWidget::SetText(std::string utf8) {
    m_chars = FromUtf8(utf8);
    m_caret = m_anchor = 0;
    m_canUndo = false;
    Changed();
}

void EditWidget::SetPasswordChar(char32_t ch) {
    m_passwordChar = ch;
    Invalidate();
}

void EditWidget::SetColours(Pixel text, Pixel background) {
    m_textColour = text;
    m_bkColour = background;
    Invalidate();
}

void EditWidget::SetSelectionColours(Pixel text, Pixel background) {
    m_selText = text;
    m_selBk = background;
    Invalidate();
}

void EditWidget::SetFont(std::shared_ptr<Font> font) {
    m_font = std::move(font);
    Invalidate();
}

std::string EditWidget::SelectedText() const {
    return ToUtf8(std::u32string_view(m_chars).substr(std::size_t(SelectionStart()),
                                                      std::size_t(SelectionEnd() - SelectionStart())));
}

// The start becomes the anchor and the end the caret, so a start greater than the end leaves the
// caret on the left side.
void EditWidget::SetSelection(int start, int end) {
    m_anchor = std::clamp(start, 0, Length());
    m_caret = std::clamp(end, 0, Length());
    RestartBlink();
    Invalidate();
}

// One mask character stands for each code point, so an index into the shown text is also an index
// into m_chars.
std::u32string EditWidget::Shown() const {
    return m_passwordChar ? std::u32string(m_chars.size(), m_passwordChar) : m_chars;
}

const Font* EditWidget::MeasuringFont() const {
    // The System font lives as long as the program.
    return m_font ? m_font.get() : Font::System().get();
}

// Adds up single glyph advances, so the widths of the parts sum to the width of the whole;
// IndexAtX relies on that to agree with XOfIndex.
int EditWidget::Width(std::u32string_view text) const {
    const Font* font = MeasuringFont();
    if (!font) return 0;
    int width = 0;
    for (char32_t ch : text) width += font->GlyphOf(ch).advance;
    return width;
}

int EditWidget::XOfIndex(int index) const {
    const std::u32string shown = Shown();
    return kMargin + Width(std::u32string_view(shown).substr(0, std::size_t(std::clamp(index, 0, Length()))));
}

int EditWidget::IndexAtX(int x) const {
    const std::u32string shown = Shown();
    int left = kMargin;
    for (int i = 0; i < Length(); ++i) {
        const int w = Width(std::u32string_view(shown).substr(std::size_t(i), 1));
        // The left half of a character, rounded up, gives the position before it: for one 7 wide
        // starting at 10, x = 13 gives its index and x = 14 the position after it.
        if (x < left + (w + 1) / 2) return i;
        left += w;
    }
    return Length();
}

// There is one level of undo; each call overwrites the state saved before.
void EditWidget::RememberForUndo() {
    m_undoChars = m_chars;
    m_undoCaret = m_caret;
    m_canUndo = true;
}

void EditWidget::Changed() {
    RestartBlink();
    Invalidate();
}

bool EditWidget::ReplaceSelection(std::string_view utf8) {
    if (m_readOnly) {
        if (Desktop* d = GetDesktop()) d->Beep();
        return false;
    }
    const std::u32string typed = FromUtf8(utf8);
    // Saved before the selection is erased, so one Undo brings back the replaced text and removes
    // the new text together.
    RememberForUndo();
    const int start = SelectionStart();
    m_chars.erase(std::size_t(start), std::size_t(SelectionEnd() - start));
    m_caret = m_anchor = start;
    bool all = true;
    const int room = ClientRect().Width() - kMargin;
    for (char32_t ch : typed) {
        // Each character is tried on a copy. The first that does not fit ends the insertion, and
        // those before it stay in the text.
        std::u32string next = m_chars;
        next.insert(next.begin() + m_caret, ch);
        if (m_limitToWidth &&
            Width(m_passwordChar ? std::u32string(next.size(), m_passwordChar) : next) > room) {
            all = false;
            break;
        }
        m_chars = std::move(next);
        m_anchor = ++m_caret;
    }
    if (!all) {
        if (Desktop* d = GetDesktop()) d->Beep();
    }
    Changed();
    return all;
}

bool EditWidget::Undo() {
    if (!m_canUndo || m_readOnly) return false;
    // Swapping instead of copying makes a second Undo restore what the first one took back.
    std::swap(m_chars, m_undoChars);
    std::swap(m_caret, m_undoCaret);
    m_caret = std::clamp(m_caret, 0, Length());
    m_anchor = m_caret;
    Changed();
    return true;
}

void EditWidget::Copy() {
    // A password is never handed to the clipboard.
    if (HasSelection() && !m_passwordChar && GetDesktop()) GetDesktop()->SetClipboardText(SelectedText());
}

void EditWidget::Cut() {
    // A read-only edit can still be copied. With a password character Copy does nothing, so the
    // text is kept rather than removed without reaching the clipboard.
    if (m_readOnly || m_passwordChar) {
        Copy();
        return;
    }
    Copy();
    // ReplaceSelection saves an undo state even when it removes nothing, so an empty cut must not
    // reach it.
    if (HasSelection()) ReplaceSelection({});
}

void EditWidget::Paste() {
    if (!GetDesktop()) return;
    std::string text = GetDesktop()->ClipboardText();
    // One line only: a pasted line break ends the paste.
    text = text.substr(0, text.find_first_of("\r\n"));
    ReplaceSelection(text);
}

void EditWidget::Erase(int direction) {
    if (m_readOnly) {
        ReplaceSelection({});  // refused, with a beep
        return;
    }
    if (!HasSelection()) {
        // With nothing selected, the neighbour is selected by moving the anchor: from caret 3,
        // direction -1 puts the anchor at 2, and the character at index 2 goes. At either end this
        // returns before the undo state is touched.
        const int other = m_caret + direction;
        if (other < 0 || other > Length()) return;
        m_anchor = other;
    }
    ReplaceSelection({});
}

void EditWidget::MoveCaret(int to, bool extend) {
    m_caret = std::clamp(to, 0, Length());
    if (!extend) m_anchor = m_caret;
    RestartBlink();
    Invalidate();
}

void EditWidget::OnKeyDown(const InputEvent& event) {
    const bool shift = (event.mods & kModShift) != 0;
    switch (event.key) {
        case key::Left:
            // Without Shift, an arrow key collapses a selection to its edge on that side: with 2
            // to 5 selected, Left goes to 2 and Right to 5. MoveCaret clamps, so stepping past
            // either end is harmless.
            MoveCaret(!shift && HasSelection() ? SelectionStart() : m_caret - 1, shift);
            break;
        case key::Right:
            MoveCaret(!shift && HasSelection() ? SelectionEnd() : m_caret + 1, shift);
            break;
        case key::Home:
            MoveCaret(0, shift);
            break;
        case key::End:
            MoveCaret(Length(), shift);
            break;
        case key::Delete:
            if (shift) {
                Cut();
            } else {
                Erase(+1);
            }
            break;
        case key::Insert:
            if (event.mods & kModCtrl) Copy();
            if (shift) Paste();
            break;
        default:
            break;
    }
}

void EditWidget::OnChar(const InputEvent& event) {
    switch (event.ch) {
        case kBackspace:
            Erase(-1);
            return;
        case kCtrlA:
            SelectAll();
            return;
        case kCtrlC:
            Copy();
            return;
        case kCtrlX:
            Cut();
            return;
        case kCtrlV:
            Paste();
            return;
        case kCtrlZ:
            Undo();
            return;
        default:
            break;
    }
    // Control characters not handled above, such as Tab (9) and Return (13), are not inserted. The
    // Delete key does its work in OnKeyDown.
    if (event.ch < 32 || event.ch == kDel) return;
    ReplaceSelection(EncodeUtf8(event.ch));
}

void EditWidget::OnMouseDown(const InputEvent& event) {
    // The focus comes first because RestartBlink, called by MoveCaret, does nothing without it.
    SetFocus();
    MoveCaret(IndexAtX(event.pos.x), (event.mods & kModShift) != 0);
    m_dragging = true;
    SetCapture();
}

void EditWidget::OnMouseMove(const InputEvent& event) {
    // The capture can be lost with no button release, and m_dragging is then still set, so both
    // are checked.
    if (m_dragging && HasCapture()) MoveCaret(IndexAtX(event.pos.x), true);
}

void EditWidget::OnMouseUp(const InputEvent&) {
    m_dragging = false;
    ReleaseCapture();
}

void EditWidget::OnDoubleClick(const InputEvent& event) {
    int at = IndexAtX(event.pos.x);
    // A click beyond the text counts as one on the last character.
    if (at == Length() && at > 0) --at;
    // In "foo bar", a click on index 5 widens to 4 and 7, selecting "bar". On a space nothing
    // widens, and only the caret moves.
    int start = at, end = at;
    if (at < Length() && IsWordChar(m_chars[std::size_t(at)])) {
        while (start > 0 && IsWordChar(m_chars[std::size_t(start - 1)])) --start;
        while (end < Length() && IsWordChar(m_chars[std::size_t(end)])) ++end;
    }
    SetSelection(start, end);
}

void EditWidget::OnSetFocus(Window*) {
    RestartBlink();
}

void EditWidget::OnKillFocus(Window*) {
    // A timer left running would turn the caret back on in OnTimer after the focus has gone.
    KillTimer(kBlinkTimer);
    m_caretOn = false;
    m_dragging = false;
    Invalidate();
}

void EditWidget::RestartBlink() {
    if (!HasFocus()) return;
    // The caret is shown at once, so it is visible right after each move or edit whatever its
    // blink phase was.
    m_caretOn = true;
    SetTimer(kBlinkTimer, kBlinkMs);
}

void EditWidget::OnTimer(int id) {
    if (id != kBlinkTimer) return;
    m_caretOn = !m_caretOn;
    Invalidate();
}

bool EditWidget::OnEraseBackground(Canvas& canvas) {
    canvas.FillRect(ClientRect(), m_bkColour);
    return true;
}

void EditWidget::OnPaint(Canvas& canvas) {
    if (m_font) canvas.SetFont(m_font);
    const std::string shown = ToUtf8(Shown());
    canvas.SetBkMode(BkMode::Transparent);
    canvas.SetTextAlign(kAlignLeft | kAlignTop);
    canvas.SetTextColor(m_textColour);
    canvas.TextOut(kMargin, 0, shown);
    const int height = canvas.CurrentFont() ? canvas.CurrentFont()->Height() : ClientRect().Height();
    // The selection shows only while the edit has the focus.
    if (HasSelection() && HasFocus()) {
        const Rect sel{XOfIndex(SelectionStart()), 0, XOfIndex(SelectionEnd()), height};
        CanvasSave save(canvas);
        canvas.IntersectClip(sel);
        canvas.FillRect(sel, m_selBk);
        canvas.SetTextColor(m_selText);
        // The whole text is drawn again from the same origin, clipped to the selection, so its
        // glyphs fall exactly on those drawn before. The saved canvas state is back before the
        // caret is drawn.
        canvas.TextOut(kMargin, 0, shown);
    }
    if (CaretShown()) canvas.FillRect(Rect::FromSize(XOfIndex(m_caret), 0, 1, height), m_textColour);
}

}  // namespace plat
