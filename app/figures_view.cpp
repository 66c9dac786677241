/*
 * Paints the captured pieces of both colours as icons over a part of the main window's face.
 * Creation turns one script line into two strips and a window covering both; each paint compares
 * the document's board with a full set and passes the resulting cells to the board view. No icon
 * list is kept between paints.
 */
#include "app/figures_view.h"

#include <algorithm>
#include <charconv>

#include "app/frame_board_view.h"
#include "app/frame_document.h"
#include "engine/board.h"
#include "skinui/layout_script.h"

namespace {

// A full set per colour, by piece type (empty, pawn, knight, bishop, rook, queen, king).
constexpr int kFullSet[7] = {0, 8, 2, 2, 2, 1, 1};

// A word must be a number to its last character, so "12x" fails; words beyond count are ignored.
// On false, out may already hold the earlier numbers.
bool ReadInts(std::string_view line, int* out, int count) {
    const std::vector<std::string_view> words = SplitScriptWords(line);
    if (int(words.size()) < count) return false;
    for (int i = 0; i < count; ++i) {
        const char* end = words[i].data() + words[i].size();
        auto [ptr, ec] = std::from_chars(words[i].data(), end, out[i]);
        if (ec != std::errc() || ptr != end) return false;
    }
    return true;
}

}  // namespace

bool CFiguresView::Create(plat::Window& frame, FrameDocument* document, std::string_view line,
                          plat::Point origin, const CSkinImage* face) {
    int v[8];
    if (!ReadInts(line, v, 8)) return false;
    const plat::Rect a{v[0], v[1], v[2], v[3]};
    const plat::Rect b{v[4], v[5], v[6], v[7]};
    if (a.IsEmpty() || b.IsEmpty()) return false;
    // The window spans both strips, which are then kept relative to it: {10,5,110,25} and
    // {120,5,220,25} give a face rectangle of {10,5,220,25} and a second strip of {110,0,210,20}.
    m_faceRect = a.Union(b);
    m_face = face;
    m_document = document;
    m_stripA = a.Offset(-m_faceRect.left, -m_faceRect.top);
    m_stripB = b.Offset(-m_faceRect.left, -m_faceRect.top);
    if (!Window::Create(frame, m_faceRect.Offset(origin.x, origin.y), kId, "figs")) return false;
    SetDocument(document ? &document->Commands() : nullptr);
    return true;
}

std::vector<CFiguresView::Icon> CFiguresView::Icons(const Board& board) const {
    int count[16] = {};
    for (int sq = 0; sq < 64; ++sq) ++count[board.At(Square(sq)).Code() & 15];
    // Cells are squares of strip A's height. Black icons run rightwards from strip B's left edge,
    // white ones leftwards from strip A's right edge.
    const int s = m_stripA.Height();
    int cellB = m_stripB.left;
    int cellA = m_stripA.right - s;
    // A pawn that promoted left the board without being taken: each piece beyond a full set
    // stands for one, and the pawns it stands for are not shown as captured. A type beyond its
    // full set draws nothing itself.
    for (int colour : {BLACK, WHITE}) {
        int promoted = 0;
        for (int type = KNIGHT; type <= QUEEN; ++type)
            promoted += std::max(0, count[Piece::Make(type, colour).Code()] - kFullSet[type]);
        // With six pawns and two queens, promoted is 1 and the pawns count as seven: one pawn
        // icon, not two.
        count[Piece::Make(PAWN, colour).Code()] += promoted;
    }
    std::vector<Icon> icons;
    for (int type = PAWN; type <= KING; ++type) {
        const Piece black = Piece::Make(type, BLACK);
        const Piece white = Piece::Make(type, WHITE);
        for (int i = count[black.Code()]; i < kFullSet[type]; ++i, cellB += s)
            icons.push_back({black, plat::Rect::FromSize(cellB, 0, s, s)});
        for (int i = count[white.Code()]; i < kFullSet[type]; ++i, cellA -= s)
            icons.push_back({white, plat::Rect::FromSize(cellA, 0, s, s)});
    }
    return icons;
}

void CFiguresView::OnPaint(plat::Canvas& canvas) {
    if (m_face) m_face->DrawRop(canvas, ClientRect(), m_faceRect);
    if (!m_document || !m_boardView) return;
    for (const Icon& icon : Icons(m_document->GetBoard()))
        m_boardView->DrawPiece2D(canvas, icon.piece, icon.cell);
}
