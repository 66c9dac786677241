#include "app/log_drawing.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/notation.h"

namespace {

constexpr plat::Pixel kFace = plat::Rgb(10, 20, 30), kInk = plat::Rgb(250, 250, 250);
constexpr plat::Pixel kThumb = plat::Rgb(200, 0, 0);

struct Fixture {
    plat::Surface face{300, 300, kFace};
    plat::Surface thumb{13, 4, kThumb};
    CDigitFont font;
    std::vector<std::pair<int, plat::Rect>> icons;
    MoveListLook look;
    LogScrollModel scroll;

    explicit Fixture(int count) {
        // A font of one solid glyph, E, as high as the shipped one.
        font.Assign({"c", "m", {{'E', 0}}}, plat::Surface(5, 16, kInk));
        look = {&face,
                {100, 50, 239, 234},
                &font,
                &thumb,
                [this](plat::Canvas&, int piece, const plat::Rect& square) {
                    icons.emplace_back(piece, square);
                }};
        scroll.SetThumbSize({13, 4});
        scroll.SetFontHeight(font.GetHeight());
        scroll.SetClientHeight(look.faceRect.Height());
        scroll.SetCount(count);
    }
};

std::vector<MoveListLine> Lines(int count) {
    std::vector<MoveListLine> lines;
    for (int i = 0; i < count; ++i) lines.push_back({i, "e2-e4"});
    return lines;
}

TEST(MoveListDrawing, IconsAndTextsFromTheFirstLine) {
    Fixture f(12);
    plat::Surface view(139, 184, 0);
    plat::Canvas canvas(view);
    DrawMoveList(canvas, f.look, f.scroll, Lines(12));
    // Eleven lines start inside the 184-pixel view; the eleventh is cut at its edge.
    ASSERT_EQ(f.icons.size(), 11u);
    EXPECT_EQ(f.icons[0], (std::pair{0, plat::Rect{20, 5, 36, 21}}));
    EXPECT_EQ(f.icons[1], (std::pair{1, plat::Rect{20, 22, 36, 38}}));
    EXPECT_EQ(view.At(41, 5), kInk);  // the text starts five pixels right of the icon
    EXPECT_EQ(view.At(40, 5), kFace);
    EXPECT_EQ(view.At(41 + 6 * 3, 22), kInk);  // the second E of the second line
    EXPECT_EQ(view.At(0, 0), kFace);
    EXPECT_EQ(view.At(128, 14), kThumb);
    EXPECT_EQ(view.At(140, 17), kFace);

    f.icons.clear();
    f.scroll.ScrollToEnd();
    DrawMoveList(canvas, f.look, f.scroll, Lines(12));
    ASSERT_EQ(f.icons.size(), 10u);
    EXPECT_EQ(f.icons.front(), (std::pair{2, plat::Rect{20, 5, 36, 21}}));
    EXPECT_EQ(f.icons.back().first, 11);
    EXPECT_EQ(view.At(128, 14 + 153), kThumb);
    EXPECT_EQ(view.At(128, 14), kFace);
}

TEST(MoveListDrawing, NothingButTheFaceWithoutFontOrThumb) {
    Fixture f(3);
    f.look.font = nullptr;
    f.look.thumb = nullptr;
    plat::Surface view(139, 184, 0);
    plat::Canvas canvas(view);
    DrawMoveList(canvas, f.look, f.scroll, Lines(3));
    EXPECT_EQ(f.icons.size(), 3u);
    EXPECT_EQ(view.At(41, 5), kFace);
    EXPECT_EQ(view.At(128, 14), kFace);
}

// A promotion's line shows the new piece as an icon after the squares, as the font has no
// letters for it; other moves show their long text as it stands.
TEST(MoveListDrawing, APromotionShowsItsNewPiece) {
    Board board;
    ASSERT_TRUE(SetFen(board, "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1"));
    const struct {
        const char* name;
        Move move;
        const char* text;
        Piece promotion;
    } cases[] = {
        {"to a queen", Move(ParseSquare("e7"), ParseSquare("e8"), QUEEN), "e7-e8", Piece::Make(QUEEN, WHITE)},
        {"to a knight, taking", Move(ParseSquare("e7"), ParseSquare("d8"), KNIGHT), "e7xd8",
         Piece::Make(KNIGHT, WHITE)},
        {"a king's move", Move(ParseSquare("e1"), ParseSquare("d2")), "e1-d2", EmptyPiece},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MoveListLine line = MoveListLineFor(DetailedMove(board, c.move));
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.promotion, c.promotion.Code());
        EXPECT_EQ(line.piece, board.At(c.move.From()).Code());

        Fixture f(1);
        plat::Surface view(139, 184, 0);
        plat::Canvas canvas(view);
        DrawMoveList(canvas, f.look, f.scroll, {line});
        if (c.promotion.IsEmpty()) {
            ASSERT_EQ(f.icons.size(), 1u);
            continue;
        }
        // The mover's icon, then the new piece's right after the five characters of text.
        ASSERT_EQ(f.icons.size(), 2u);
        EXPECT_EQ(f.icons[1].first, c.promotion.Code());
        const int left = 41 + 5 * f.font.Pitch() + 5;
        EXPECT_EQ(f.icons[1].second, (plat::Rect{left, 5, left + 16, 21}));
    }
}

}  // namespace
