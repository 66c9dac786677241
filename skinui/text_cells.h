#pragma once
// Where the bitmap-font text control draws each cell of its font strip: the
// text right-aligned, from its last character leftwards, then the space to the
// left filled with the blank cell. Cell 0 of the strip is the blank; cell k is
// the alphabet's k-th character.

#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"

struct TextCell {
    int cell = 0;     // strip cell, drawn from (cellWidth * cell, 0, cellWidth, cellHeight)
    plat::Rect dest;  // one pixel wider than the cell
    friend bool operator==(const TextCell&, const TextCell&) = default;
};

std::vector<TextCell> LayoutTextCells(std::string_view text, std::string_view alphabet, int clientRight,
                                      int cellWidth, int cellHeight);
