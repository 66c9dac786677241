#pragma once
// A one-line text entry in the colours of its script line. Enter and Ctrl+Break
// end an entry: they go to the parent as WM_SKINEDIT_END before the dialog
// manager sees them. Alt+Enter, Alt+Ctrl+Break and a double-click send the
// edit's id as a command to the parent, which the skinned dialog hands to its
// button hook as "empty".

#include <memory>
#include <string>

#include "platform/gfx/font.h"
#include "platform/wnd/window.h"
#include "skinui/layout_script.h"
#include "skinui/skin_image.h"

// First parameter the edit's id, second 0 (Enter) or 1 (Ctrl+Break).
constexpr int WM_SKINEDIT_END = 4000;

class CSkinEdit : public plat::Window {
public:
    CSkinEdit() = default;

    // Parses an `edit` line and creates the control in parent.
    bool CreateFromScript(plat::Window* parent, const CSkinImage* face, const std::string& line);
    bool CreateFromSpec(plat::Window* parent, const EditSpec& spec);

    std::string Text() const override { return m_value; }
    void SetText(std::string text) override;
    const std::string& GetName() const { return m_name; }
    bool IsReadOnly() const { return m_readOnly; }
    plat::Pixel TextColour() const { return m_textColour; }
    plat::Pixel BackColour() const { return m_backColour; }
    const std::shared_ptr<plat::Font>& GetFont() const { return m_font; }
    // Shows this character in place of every character (password entries).
    void SetPasswordChar(char32_t ch) { m_passwordChar = ch; }
    // Whole text selected, as after the dialog manager's Tab.
    void SelectAll();
    bool AllSelected() const { return m_allSelected; }

protected:
    bool PreTranslate(const plat::InputEvent& e) override;
    bool OnEraseBackground(plat::Canvas& dc) override;
    void OnPaint(plat::Canvas& dc) override;
    void OnMouseDown(const plat::InputEvent& e) override;
    void OnDoubleClick(const plat::InputEvent& e) override;
    void OnKeyDown(const plat::InputEvent& e) override;
    void OnChar(const plat::InputEvent& e) override;
    void OnFocusByTab() override { SelectAll(); }
    void OnSetFocus(plat::Window*) override { Invalidate(); }
    void OnKillFocus(plat::Window*) override { Invalidate(); }

private:
    std::string Shown() const;
    // Inserts at the caret (over the selection); refused when it would not fit.
    bool Insert(std::u32string_view chars);
    void NotifyParentCommand();
    int TextWidth(const std::string& text) const;

    plat::Rect m_rect;  // in the parent's coordinates
    std::shared_ptr<plat::Font> m_font;
    plat::Pixel m_backColour = 0;
    plat::Pixel m_textColour = 0;
    std::string m_name;

    std::string m_value;
    std::size_t m_caret = 0;  // in code points
    bool m_allSelected = false;
    bool m_readOnly = false;
    char32_t m_passwordChar = 0;
};
