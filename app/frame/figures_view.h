#pragma once
// The strip of captured pieces under the board: the pieces White has taken from Black line up
// in strip B from its left end, those Black has taken in strip A from its right end, each in a
// square cell as high as the strip, over the main window's face.
#include <string_view>
#include <vector>

#include "engine/primitives.h"

#include "platform/wnd/window.h"
#include "skinui/skin_image.h"

class Board;
class FrameBoardView;
class FrameDocument;

class CFiguresView : public plat::Window {
public:
    static constexpr int kId = 105;

    // The rest of a `figs` line: strip A then strip B, each left, top, right, bottom in face
    // coordinates. The view covers their union, moved by origin, as a child of frame.
    bool Create(plat::Window& frame, FrameDocument* document, std::string_view line, plat::Point origin,
                const CSkinImage* face);
    // Who draws the pieces (the board view's 2D pictures); without one only the face shows.
    void SetBoardView(FrameBoardView* view) { m_boardView = view; }

    plat::Rect FaceRect() const { return m_faceRect; }
    plat::Rect StripA() const { return m_stripA; }
    plat::Rect StripB() const { return m_stripB; }

    // The cells of the missing pieces for a position, in drawing order.
    struct Icon {
        Piece piece;
        plat::Rect cell;  // view coordinates
    };
    std::vector<Icon> Icons(const Board& board) const;

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override;

private:
    const CSkinImage* m_face = nullptr;
    FrameDocument* m_document = nullptr;
    FrameBoardView* m_boardView = nullptr;
    plat::Rect m_faceRect;
    plat::Rect m_stripA;
    plat::Rect m_stripB;
};
