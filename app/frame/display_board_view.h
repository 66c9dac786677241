#pragma once
// The game's board view as the main window sees it.
#include <memory>
#include <string>
#include <vector>

#include "app/board/display.h"
#include "app/frame/frame_board_view.h"

class CRegistryKey;

class DisplayBoardView : public FrameBoardView {
public:
    explicit DisplayBoardView(Display& display) : m_display(display) {}
    plat::Window& ViewWindow() override { return m_display; }
    void SetTurned(bool turned) override { m_display.SetTurned(turned ? 1 : 0); }
    void LoadVisualFx(bool reload) override { m_display.LoadVisualFx(reload); }
    void DrawPiece2D(plat::Canvas& canvas, Piece piece, const plat::Rect& cell) override;
    Display& GetDisplay() { return m_display; }

private:
    Display& m_display;
};

// Makes the board view for a document that has a board side (the game's document).
class DisplayFactory : public BoardViewFactory {
public:
    // Packs come from skinFolder; the view keeps its settings in key (may be null).
    DisplayFactory(CRegistryKey* key, std::string skinFolder)
        : m_key(key), m_skinFolder(std::move(skinFolder)) {}
    void SetKey(CRegistryKey* key) { m_key = key; }
    FrameBoardView* CreateBoardView(plat::Window& frame, FrameDocument& document, std::string_view line,
                                    plat::Point origin) override;

private:
    CRegistryKey* m_key;
    std::string m_skinFolder;
    std::vector<std::unique_ptr<DisplayBoardView>> m_views;
};
