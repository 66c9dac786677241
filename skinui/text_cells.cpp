#include "skinui/text_cells.h"

#include "skinui/list_item_text.h"

std::vector<TextCell> LayoutTextCells(std::string_view text, std::string_view alphabet, int clientRight,
                                      int cellWidth, int cellHeight) {
    std::vector<TextCell> cells;
    if (cellWidth <= 0 || cellHeight <= 0) return cells;
    std::u32string chars = DecodeUtf8(text);
    std::u32string letters = U" " + DecodeUtf8(alphabet);
    plat::Rect dest = plat::Rect::FromSize(clientRight - cellWidth - 1, 0, cellWidth + 1, cellHeight);
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
        std::size_t at = letters.find(*it);
        cells.push_back({at == std::u32string::npos ? 0 : int(at), dest});
        dest = dest.Offset(-cellWidth, 0);
        if (dest.left < 0) return cells;
    }
    for (; dest.left > 0; dest = dest.Offset(-cellWidth, 0)) cells.push_back({0, dest});
    return cells;
}
