#pragma once
// The board of the default skin pack as a still picture in the board view's place. It stands in
// for the game's board view while that is not part of the program, so the main window can be
// built and shown whole.
#include <string_view>

#include "app/frame_board_view.h"
#include "platform/res/resource_module.h"
#include "skinui/skin_image.h"

class BoardPicture : public plat::Window, public FrameBoardView {
public:
    static constexpr int kId = 100;

    // The rest of a `display` line: x y factor name. The window is the 2D board's size divided
    // by factor. False when the line is malformed or the pack or its board is missing.
    bool Create(plat::Window& frame, std::string_view line, plat::Point origin, const std::string& packPath);

    plat::Window& ViewWindow() override { return *this; }
    void SetTurned(bool turned) override;
    void LoadVisualFx(bool) override {}
    void DrawPiece2D(plat::Canvas&, Piece, const plat::Rect&) override {}
    bool IsTurned() const { return m_turned; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override;

private:
    plat::ResourceModule m_pack;
    CSkinImage m_board[2];  // as it is, and turned
    bool m_turned = false;
};

// Makes board pictures from the default pack in the skin folder.
class BoardPictureFactory : public BoardViewFactory {
public:
    explicit BoardPictureFactory(std::string skinFolder) : m_skinFolder(std::move(skinFolder)) {}
    FrameBoardView* CreateBoardView(plat::Window& frame, FrameDocument& document, std::string_view line,
                                    plat::Point origin) override;

private:
    std::string m_skinFolder;
};
