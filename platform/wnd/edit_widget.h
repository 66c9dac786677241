#pragma once
// A single-line text entry: caret, selection, editing keys, mouse selection,
// the clipboard, one level of undo, read-only and password modes. The text
// never scrolls: a character that would not fit in the visible width is
// refused with a beep. Positions count characters (code points), not bytes.

#include <memory>
#include <string>
#include <string_view>

#include "platform/wnd/window.h"

namespace plat {

class EditWidget : public Window {
public:
    // The blink period of the caret, and the timer id the edit keeps for it.
    static constexpr unsigned kBlinkMs = 530;
    static constexpr int kBlinkTimer = 0x7E01;
    // Left margin of the text, in pixels.
    static constexpr int kMargin = 2;

    EditWidget();

    std::string Text() const override;
    // Replaces the text; the caret goes to the start, nothing selected.
    void SetText(std::string utf8) override;
    int Length() const { return int(m_chars.size()); }

    void SetReadOnly(bool on) { m_readOnly = on; }
    bool IsReadOnly() const { return m_readOnly; }
    // Shows this character in place of each one (0: show the text).
    void SetPasswordChar(char32_t ch);
    void SetColours(Pixel text, Pixel background);
    void SetSelectionColours(Pixel text, Pixel background);
    // Nullptr: the System font.
    void SetFont(std::shared_ptr<Font> font);
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    // Refuse what does not fit in the visible width (on by default).
    void SetLimitToWidth(bool on) { m_limitToWidth = on; }

    int Caret() const { return m_caret; }
    int SelectionStart() const { return std::min(m_anchor, m_caret); }
    int SelectionEnd() const { return std::max(m_anchor, m_caret); }
    bool HasSelection() const { return m_anchor != m_caret; }
    std::string SelectedText() const;
    // The caret goes to end; anchor stays at start (clamped to the text).
    void SetSelection(int start, int end);
    void SelectAll() { SetSelection(0, Length()); }
    // Types text over the selection as the user would (refused in read-only mode).
    // False when any of it was refused.
    bool ReplaceSelection(std::string_view utf8);
    bool Undo();
    void Copy();
    void Cut();
    void Paste();
    bool CaretShown() const { return m_caretOn && HasFocus(); }

    // The x of the boundary before character index, in client coordinates.
    int XOfIndex(int index) const;
    // The character boundary nearest client x.
    int IndexAtX(int x) const;

protected:
    bool OnEraseBackground(Canvas& canvas) override;
    void OnPaint(Canvas& canvas) override;
    void OnKeyDown(const InputEvent& event) override;
    void OnChar(const InputEvent& event) override;
    void OnMouseDown(const InputEvent& event) override;
    void OnMouseMove(const InputEvent& event) override;
    void OnMouseUp(const InputEvent& event) override;
    void OnDoubleClick(const InputEvent& event) override;
    void OnCaptureLost() override { m_dragging = false; }
    void OnSetFocus(Window* previous) override;
    void OnKillFocus(Window* next) override;
    void OnFocusByTab() override { SelectAll(); }
    void OnTimer(int id) override;

private:
    std::u32string Shown() const;
    const Font* MeasuringFont() const;
    int Width(std::u32string_view text) const;
    void MoveCaret(int to, bool extend);
    // Deletes the selection, or the character before (-1) or after (+1) the caret.
    void Erase(int direction);
    void RememberForUndo();
    void Changed();
    void RestartBlink();

    std::u32string m_chars;
    int m_caret = 0;
    int m_anchor = 0;
    bool m_readOnly = false;
    char32_t m_passwordChar = 0;
    bool m_limitToWidth = true;
    Pixel m_textColour = Rgb(0, 0, 0);
    Pixel m_bkColour = Rgb(255, 255, 255);
    Pixel m_selText = Rgb(255, 255, 255);
    Pixel m_selBk = Rgb(0, 0, 128);
    std::shared_ptr<Font> m_font;
    bool m_caretOn = false;
    bool m_dragging = false;
    std::u32string m_undoChars;
    int m_undoCaret = 0;
    bool m_canUndo = false;
};

}  // namespace plat
