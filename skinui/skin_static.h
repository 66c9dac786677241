#pragma once
// A line of text over a dialog's face: the face under the control as its
// background, the text centred at the top in the colour of the script, with a
// black shadow one pixel right and below. It paints in its parent's clip, so a
// text taller than the control still shows whole.

#include <string>

#include "platform/wnd/window.h"
#include "skinui/skin_image.h"

class CSkinStatic : public plat::Window {
public:
    explicit CSkinStatic(const CSkinImage* face) : m_face(face) {}

    // rect is in face coordinates, placed in parent moved by offset.
    bool Create(const char* name, plat::Window* parent, const plat::Rect& rect, const plat::Point* offset,
                unsigned id, plat::Pixel colour);
    // Replaces the text without redrawing.
    void SetText(std::string text) override { m_text = std::move(text); }
    std::string Text() const override { return m_text; }
    const std::string& GetName() const { return m_name; }
    plat::Pixel Colour() const { return m_colour; }

protected:
    bool OnEraseBackground(plat::Canvas& dc) override;
    void OnPaint(plat::Canvas& dc) override;

private:
    const CSkinImage* m_face;
    plat::Rect m_source;  // the control's rectangle on the face
    plat::Pixel m_colour = 0;
    std::string m_text;
    std::string m_name;
};
