#pragma once
// A child view showing one line in the digit font over its part of the main window's face.
#include <string>

#include "platform/wnd/window.h"
#include "skinui/digit_font.h"
#include "skinui/skin_image.h"

class CDigitsView : public plat::Window {
public:
    static constexpr int kId = 101;

    // Keeps the face (not owned), loads the font and creates a visible child of parent at
    // faceRect moved by origin, the face's top-left in the parent.
    bool Create(plat::Window& parent, const CSkinImage* face, const std::string& fontName,
                const plat::Rect& faceRect, plat::Point origin);

    // Stores the line and repaints it at once, even when it is unchanged.
    void SetText(std::string text) override;
    std::string Text() const override { return m_text; }
    const CDigitFont& Font() const { return m_font; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override;

private:
    CDigitFont m_font;
    plat::Rect m_faceRect;
    const CSkinImage* m_face = nullptr;
    plat::Point m_origin;
    std::string m_text;
};
