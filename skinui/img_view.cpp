/*
 * Shows one image in a child window; the player view picks its image by side and kind. The
 * constructor loads the image because Create takes the window's size from it.
 */
#include "skinui/img_view.h"

#include <algorithm>

#include "platform/res/resource_module.h"

// This id names the image resource; the one given to Create is the window's.
CImgView::CImgView(int id) {
    m_image.LoadJpegResource(plat::ResourceIdName(id).c_str());
}

bool CImgView::Create(plat::Point position, plat::Window& parent, int id) {
    const plat::Size size{std::max(m_image.GetWidth(), 0), std::max(m_image.GetHeight(), 0)};
    return Window::Create(parent, plat::Rect::FromSize(position.x, position.y, size.cx, size.cy), id);
}

void CImgView::SetImage(const char* name) {
    m_image.LoadJpegResource(name);
    RedrawNow();
}

void CImgView::SetImage(int id) {
    SetImage(plat::ResourceIdName(id).c_str());
}

// Unlike SetImage, this does not repaint.
bool CImgView::CopyImage(const CSkinImage& image) {
    return m_image.CopyResized(&image, -1, -1, 0);
}

bool CPlayerView::Create(plat::Point origin, plat::Window& parent, int id) {
    if (!CImgView::Create({origin.x + 7, origin.y + 57}, parent, id)) return false;
    SetName("info");
    return true;
}

const char* CPlayerView::PictureName(int side, int kind) {
    static const char* const kNames[] = {"whiteai", "blackai", "whitepl", "blackpl", "whitenet", "blacknet"};
    // Each kind has a white and a black name, side 1 being white: kind 1 gives index 2 for side 1,
    // otherwise 3.
    const int index = kind * 2 - (side == 1 ? 1 : 0) + 1;
    return kind >= 0 && kind <= 2 ? kNames[index] : nullptr;
}

void CPlayerView::ShowSide(int side, int kind) {
    // An unknown kind keeps the previous picture, but the view is still shown.
    if (const char* name = PictureName(side, kind)) SetImage(name);
    Show(true);
    RedrawNow();
}
