/*
 * Keeps a line of text and paints it in its own font over a slice of the face, which must outlive
 * the view.
 */
#include "skinui/digits_view.h"

#include <utility>

bool CDigitsView::Create(plat::Window& parent, const CSkinImage* face, const std::string& fontName,
                         const plat::Rect& faceRect, plat::Point origin) {
    m_face = face;
    // The result is not checked: without a font the view is still created and shows just the face.
    m_font.Load(fontName);
    m_faceRect = faceRect;
    m_origin = origin;
    return Window::Create(parent, faceRect.Offset(origin.x, origin.y), kId);
}

void CDigitsView::SetText(std::string text) {
    m_text = std::move(text);
    RedrawNow();
}

void CDigitsView::OnPaint(plat::Canvas& canvas) {
    static const plat::Surface kNoFace;
    DrawTextOverFace(canvas, m_face && !m_face->IsEmpty() ? m_face->GetSurface() : kNoFace, m_faceRect,
                     m_font, m_text);
}
