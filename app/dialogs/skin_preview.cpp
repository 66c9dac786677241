#include "app/dialogs/skin_preview.h"

#include <string>

namespace {

// Pawn to king.
constexpr const char* kPieceWords[6] = {"PESHKA", "HORSE", "SLON", "LADYA", "FERS", "KOROL"};

struct PieceRowLook {
    const char* black;  // colour image prefixes and the mask prefix both colours share
    const char* white;
    const char* mask;
    plat::Point start;       // top-left of the first cell
    plat::Point blackShift;  // the Black row sits behind and to the right
    int step;                // from one cell to the next
    bool flat;               // the cell size rule (below)
};

constexpr PieceRowLook kPlainRow{"BP", "WP", "MP", {14, 28}, {20, -5}, 54, true};
constexpr PieceRowLook kVolumeRow{"BV", "WV", "MV", {10, 30}, {20, -20}, 50, false};

// The first cell of a row, sized from the row's first picture (w x h, both positive). Flat
// pieces get cells 54 wide; perspective pieces get a height that steps with how many times the
// picture is taller than wide, and the width that keeps its proportions.
plat::Rect FirstCell(const PieceRowLook& look, int w, int h) {
    int cellW, cellH;
    if (look.flat) {
        cellW = 54;
        cellH = 54 * h / w;
    } else {
        cellH = (h / w) * 22 + 44;
        cellW = w * cellH / h;
    }
    return plat::Rect::FromSize(look.start.x, look.start.y, cellW, cellH);
}

bool HasImage(const plat::ResourceModule& pack, const std::string& name) {
    return pack.Contains("jpeg", name);
}

// One colour's row. A row whose first picture is missing has no cell size and is left out; a
// later missing picture leaves its cell empty.
void DrawPieceRow(const PieceRowLook& look, bool black, const plat::ResourceModule& pack,
                  CSkinImage& preview) {
    plat::Rect cell;
    for (int i = 0; i < 6; ++i) {
        const std::string colour = std::string(black ? look.black : look.white) + kPieceWords[i];
        const std::string mask = std::string(look.mask) + kPieceWords[i];
        CSkinImage piece;
        const bool loaded = HasImage(pack, colour) && HasImage(pack, mask) &&
                            piece.LoadWithMask(colour.c_str(), mask.c_str(), 255, &pack);
        if (i == 0) {
            if (!loaded) return;
            cell = FirstCell(look, piece.GetWidth(), piece.GetHeight());
            if (black) cell = cell.Offset(look.blackShift.x, look.blackShift.y);
        }
        if (loaded) {
            // Composed pieces hold red first; the preview, like every solid image, holds blue first.
            piece.SwapRedBlue();
            piece.BlendInto(&preview, cell, 255);
        }
        cell = cell.Offset(look.step, 0);
    }
}

}  // namespace

bool ComposeSkinPreview(int kind, const plat::ResourceModule* pack, int width, int height, CSkinImage& out) {
    if (!out.CreateSolid(width, height, kPreviewBackground)) return false;
    if (!pack) return true;
    if (kind == 0) {
        CSkinImage board;
        if (HasImage(*pack, "BOARDPREVIEW") && board.LoadJpeg("BOARDPREVIEW", pack, true))
            board.BlendInto(&out, plat::Rect::FromSize(0, 0, board.GetWidth(), board.GetHeight()), 255);
    } else if (kind == 1 || kind == 2) {
        const PieceRowLook& look = kind == 1 ? kPlainRow : kVolumeRow;
        // White stands in front, so Black is drawn first.
        DrawPieceRow(look, true, *pack, out);
        DrawPieceRow(look, false, *pack, out);
    }
    return true;
}
