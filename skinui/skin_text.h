#pragma once
// Right-aligned text drawn from fixed-size cells of a font-strip image: cell 0
// is a blank, cell k the alphabet's k-th character.

#include <string>

#include "platform/res/resource_module.h"
#include "platform/wnd/window.h"
#include "skinui/layout_script.h"
#include "skinui/skin_image.h"

class CSkinText : public plat::Window {
public:
    CSkinText() = default;

    // Parses a `text` line and creates the window (id 100).
    bool Create(plat::Window* parent, const std::string& line);
    bool CreateFromSpec(plat::Window* parent, const TextSpec& spec, const plat::ResourceModule* module = nullptr);

    // A non-empty text replaces the current one; an empty one keeps it. Then draws.
    void SetText(std::string text) override;
    std::string Text() const override { return m_text; }
    void Redraw();
    const std::string& GetName() const { return m_name; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    // Also drawn on every repaint, so a repaint of the face does not wipe it.
    void OnPaint(plat::Canvas& dc) override { Draw(dc); }

private:
    void Draw(plat::Canvas& dc) const;

    std::string m_text;
    std::string m_alphabet;  // without the leading blank; cell 0 is the blank
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    CSkinImage m_strip;
    std::string m_name;
};
