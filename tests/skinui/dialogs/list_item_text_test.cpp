/*
 * Pins two text rules by table: a list item ends in two characters that are cut before it is
 * shown, the last being 0 when the item is marked, and text cells are laid out from the right edge
 * leftwards. Both work in whole characters, not bytes.
 */
#include "skinui/list_item_text.h"
#include "skinui/text_cells.h"

#include <gtest/gtest.h>

namespace {

TEST(ListItemText, SuffixIsHiddenAndMarks) {
    struct Case {
        const char* item;
        const char* shown;
        bool marked;
    } cases[] = {
        {"String0  ", "String0", false},
        {"server 0", "server", true},
        {"server 1", "server", false},
        {"Сервер 0", "Сервер", true},  // whole Cyrillic letters
        {"Я0", "", true},
        {"0", "", true},
        {"", "", false},
        {"ab", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownItemText(c.item), c.shown) << c.item;
        EXPECT_EQ(IsMarkedItem(c.item), c.marked) << c.item;
    }
    EXPECT_EQ(ShownItemText(RenamedItem("новый")), "новый");
    // A name that itself ends in 0 must not come back marked, so the suffix has to be added even
    // here.
    EXPECT_FALSE(IsMarkedItem(RenamedItem("x0")));
}

// A cell's number is the character's place in the alphabet counted from one: in "123Ж56", Ж gives
// 4. That leaves 0 for blanks and unknown characters.
TEST(TextCells, RightAlignedCellsFromTheLastCharacter) {
    using R = plat::Rect;
    struct Case {
        const char* label;
        const char* text;
        int right;
        std::vector<TextCell> expected;
    } cases[] = {
        // Cells of 10 pixels, drawn 11 wide; the window is 40 wide.
        {"short text, filled with blanks", "12", 40,
         {{2, R{29, 0, 40, 8}}, {1, R{19, 0, 30, 8}}, {0, R{9, 0, 20, 8}}}},
        {"longer than the window shows its tail", "12356", 40,
         {{6, R{29, 0, 40, 8}}, {5, R{19, 0, 30, 8}}, {3, R{9, 0, 20, 8}}}},
        {"unknown characters and blanks use cell 0", "a 3", 40,
         {{3, R{29, 0, 40, 8}}, {0, R{19, 0, 30, 8}}, {0, R{9, 0, 20, 8}}}},
        {"empty text is all blanks", "", 21, {{0, R{10, 0, 21, 8}}}},
        {"letters beyond ASCII", "Ж", 11, {{4, R{0, 0, 11, 8}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(LayoutTextCells(c.text, "123Ж56", c.right, 10, 8), c.expected) << c.label;
    // With a width of 0 the position would never move left, so no cells may come back.
    EXPECT_TRUE(LayoutTextCells("1", "1", 40, 0, 8).empty());
}

}  // namespace
