/*
 * Shows the board image of a skin pack in a child window and swaps it for the turned image on
 * request. The factory finds the pack file, makes the view as a child of the frame and lets Create
 * parse the layout line, load the pack and both images, and open the window. SetTurned then only
 * flips a flag and repaints, since OnPaint picks the image by that flag.
 */
#include "app/board_picture.h"

#include <charconv>
#include <iostream>

#include "app/frame_document.h"
#include "platform/res/skin_pack.h"
#include "skinui/layout_script.h"

namespace {

bool ParseInt(std::string_view word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

bool BoardPicture::Create(plat::Window& frame, std::string_view line, plat::Point origin,
                          const std::string& packPath) {
    const std::vector<std::string_view> words = SplitScriptWords(line);
    int x = 0, y = 0, factor = 0;
    // The count is tested first, so no missing word is read. A factor below 1 is refused because
    // the sizes are divided by it.
    if (words.size() < 4 || !ParseInt(words[0], x) || !ParseInt(words[1], y) || !ParseInt(words[2], factor) ||
        factor < 1)
        return false;
    std::string error;
    if (!plat::LoadSkinPack(packPath, m_pack, &error)) {
        std::cerr << "skin pack " << packPath << ": " << error << "\n";
        return false;
    }
    if (!m_board[0].LoadJpegResource("BOARD2D", &m_pack) || !m_board[1].LoadJpegResource("BOARD2D_", &m_pack))
        return false;
    // Integer division: a width of 601 with factor 2 gives 300. Only the unturned image sets the
    // size; OnPaint draws either one whole into the client area.
    const plat::Rect rect = plat::Rect::FromSize(origin.x + x, origin.y + y, m_board[0].GetWidth() / factor,
                                                 m_board[0].GetHeight() / factor);
    return Window::Create(frame, rect, kId, std::string(words[3]));
}

void BoardPicture::SetTurned(bool turned) {
    m_turned = turned;
    Invalidate();
}

void BoardPicture::OnPaint(plat::Canvas& canvas) {
    const CSkinImage& board = m_board[m_turned ? 1 : 0];
    board.DrawRop(canvas, ClientRect(), {0, 0, board.GetWidth(), board.GetHeight()});
}

FrameBoardView* BoardPictureFactory::CreateBoardView(plat::Window& frame, FrameDocument& document,
                                                     std::string_view line, plat::Point origin) {
    const auto pack = plat::FindSkinPack(m_skinFolder, "skin01");
    if (!pack) {
        std::cerr << "no skin pack skin01 in " << m_skinFolder << "\n";
        return nullptr;
    }
    BoardPicture* view = frame.MakeChild<BoardPicture>();
    if (!view->Create(frame, line, origin, *pack)) return nullptr;
    // The document is attached only once Create has succeeded.
    view->SetDocument(&document);
    return view;
}
