/*
 * Converts a square name to a square, ignoring anything after the second character.
 */
#include "engine/primitives.h"

Square ParseSquare(std::string_view text) {
    if (text.size() < 2) return NoneSquare;
    char file = text[0], rank = text[1];
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return NoneSquare;
    // "e4" gives 5 - 32 + 63 = 36.
    return Square::FromFileRank(file - 'a' + 1, rank - '0', true);
}
