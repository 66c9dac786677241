#pragma once
// A child view showing one JPEG image of the program at its natural size.
#include <string>

#include "platform/wnd/window.h"
#include "skinui/skin_image.h"

class CImgView : public plat::Window {
public:
    CImgView() = default;
    explicit CImgView(const char* name) { m_image.LoadJpegResource(name); }
    explicit CImgView(int id);

    // A visible child of parent at position, of the image's size (none for a missing image).
    bool Create(plat::Point position, plat::Window& parent, int id);
    // Another image of the program, repainted at once; the window keeps its size.
    void SetImage(const char* name);
    void SetImage(int id);
    // A copy of image at its own size.
    bool CopyImage(const CSkinImage& image);
    const CSkinImage& Image() const { return m_image; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override { m_image.DrawAll(canvas); }

private:
    CSkinImage m_image;
};

// The main window's picture of the side to move and who plays it.
class CPlayerView : public CImgView {
public:
    CPlayerView() : CImgView("whitepl") {}

    // A visible child "info" at (7, 57) from origin, of the picture's size.
    bool Create(plat::Point origin, plat::Window& parent, int id);
    // side 1 White, 0 Black; kind 0 the computer, 1 a player here, 2 a network player. Any
    // other kind keeps the picture shown.
    void ShowSide(int side, int kind);
    void Hide() { Show(false); }

    // The picture for a side and a player kind; null when there is none.
    static const char* PictureName(int side, int kind);
};
