/*
 * Lets the frame use a Display through its general board view interface, by way of a small adapter
 * made for each view.
 */
#include "app/frame/display_board_view.h"

#include "app/frame/game_document.h"
#include "app/frame/main_frame.h"

void DisplayBoardView::DrawPiece2D(plat::Canvas& canvas, Piece piece, const plat::Rect& cell) {
    if (const CPieceSprite* sprite = m_display.GetPieceSprite(piece)) sprite->Draw2D(canvas, cell, false);
}

FrameBoardView* DisplayFactory::CreateBoardView(plat::Window& frame, FrameDocument& document,
                                                std::string_view line, plat::Point origin) {
    // Only a GameDocument has the BoardSide that Display needs; any other document gets no view.
    auto* game = dynamic_cast<GameDocument*>(&document);
    if (!game) return nullptr;
    Display* display = frame.MakeChild<Display>(m_key);
    // The folder has to be set before Create, which already loads the packs.
    display->SetSkinFolder(m_skinFolder);
    if (auto* target = dynamic_cast<CMessageTarget*>(&frame)) display->SetMessageTarget(target);
    if (!display->Create(frame, &game->BoardSide(), line, origin)) return nullptr;
    m_views.push_back(std::make_unique<DisplayBoardView>(*display));
    return m_views.back().get();
}
