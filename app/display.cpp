/*
 * Turns mouse input on the board view into moves for the document, and repaints small areas as the
 * dragged piece and the highlights change. Create loads the skin, sizes the window from it and
 * ties the view to the document. A press picks up a piece, DragTo moves it, and the release either
 * leaves a legal move with the document and posts ID_HUMAN_MOVE or puts the piece back. A valid
 * m_dragged means that a drag is under way.
 */
#include "app/display.h"

#include <charconv>

#include "engine/movegen.h"
#include "platform/wnd/desktop.h"
#include "skinui/registry_key.h"

namespace {

// An empty geometry for a view with no board pack: every point is off the board.
const BoardGeometry kNoGeometry{};

plat::Point Plus(plat::Point a, plat::Point b) {
    return {a.x + b.x, a.y + b.y};
}
plat::Point Minus(plat::Point a, plat::Point b) {
    return {a.x - b.x, a.y - b.y};
}

// The integers and the word of a script line, in order.
bool ReadDisplayLine(std::string_view line, int (&numbers)[3]) {
    std::size_t pos = 0;
    for (int& n : numbers) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        // from_chars skips no blanks itself, hence the loop above, and its end pointer is where
        // the search for the next number starts. From "10 20 1 board" it takes 10, 20 and 1 and
        // leaves the rest unread; fewer than three numbers fail.
        const auto [ptr, ec] = std::from_chars(line.data() + pos, line.data() + line.size(), n);
        if (ec != std::errc()) return false;
        pos = std::size_t(ptr - line.data());
    }
    return true;
}

}  // namespace

Display::Display(CRegistryKey* key) : m_key(key), m_highlighter(this, key) {
    if (m_key) {
        m_turned = m_key->GetInt("turned", 0) ? 1 : 0;
        m_2d = m_key->GetInt("d2view", 0) ? 1 : 0;
    }
    LoadVisualFx(false);
}

Display::~Display() = default;

bool Display::Create(plat::Window& frame, CBoardDocument* document, std::string_view line,
                     plat::Point origin) {
    int numbers[3] = {};
    if (!ReadDisplayLine(line, numbers)) return false;
    // Board images, sprites and highlights are all made for the view's own size; other factors
    // are read and drawn as 1.
    m_factor = 1;
    m_origin = origin;
    m_boxDesktop = frame.GetDesktop();
    const std::string board = m_key ? m_key->GetString("skin\\board", kDefaultPack) : kDefaultPack;
    const std::string plain = m_key ? m_key->GetString("skin\\plain", kDefaultPack) : kDefaultPack;
    const std::string volume = m_key ? m_key->GetString("skin\\volume", kDefaultPack) : kDefaultPack;
    // The skins are loaded before the window is made, because the window takes its size from a
    // skin image.
    LoadSkins(board.c_str(), plain.c_str(), volume.c_str());
    if (!m_skin) return false;
    const plat::Size size = m_skin->images[2].GetSize();
    // The line's position is relative to origin: "10 20 1" with origin (5, 7) puts the view at
    // (15, 27).
    const plat::Rect rect =
        plat::Rect::FromSize(numbers[0] + origin.x, numbers[1] + origin.y, size.cx, size.cy);
    if (!plat::Window::Create(frame, rect, kId, "board", true)) return false;
    OnInitialUpdate(document);
    return IsLive();
}

// Ties view and document to each other and forgets an earlier drag. The document may be null; a
// press then picks nothing up.
void Display::OnInitialUpdate(CBoardDocument* document) {
    m_document = document;
    SetDocument(document ? &document->Commands() : nullptr);
    if (document) document->SetView(this);
    m_dragged = NoneSquare;
    m_lastDragArea = {};
}

const BoardGeometry& Display::Geometry() const {
    return m_skin ? m_skin->geometry : kNoGeometry;
}

std::uint64_t Display::NowMs() const {
    plat::Desktop* desktop = GetDesktop();
    return desktop ? desktop->Clock().NowMs() : 0;
}

plat::Point Display::SquareToScreen(Square square) const {
    return Geometry().SquareToScreen(square, m_turned, m_2d);
}

Square Display::ScreenToSquare(plat::Point point) const {
    if (!m_skin) return NoneSquare;
    return Geometry().ScreenToSquare(point, m_turned, m_2d);
}

void Display::Beep() {
    if (m_document && m_document->GetBeepOnError() && GetDesktop()) GetDesktop()->Beep();
}

// ---- highlights shown for the document ----------------------------------------------------------

void Display::ShowMove(const ::Move& move) {
    m_highlighter.Clear();
    m_highlighter.AddHighlight(move.From(), HL_MOVE);
    m_highlighter.AddHighlight(move.To(), HL_MOVE);
    RedrawNow();
}

void Display::ShowPendingMove(const ::Move& move) {
    // A null move is stored too, which drops the pending one, but asks for no repaint.
    m_pending = move;
    if (!move.IsNull()) RedrawNow();
}

void Display::ShowHint() {
    if (!m_highlighter.GetOptions().hint || !m_document) return;
    ::Move hint;
    if (!m_document->ComputeHint(hint) || hint.IsNull()) return;
    m_highlighter.AddHighlight(hint.To(), HL_HINT);
    m_highlighter.AddHighlight(hint.From(), HL_HINT);
    RedrawNow();
    if (FadeTimerWanted()) SetTimer(kFadeTimer, kFadePeriodMs);
}

void Display::ShowLegalMoves(const Board& board, Square square) {
    if (!m_highlighter.GetOptions().allmoves || !square.IsValid() || board.At(square).IsEmpty()) return;
    MoveList legal;
    GenerateLegal(board, legal);
    std::uint64_t marked = 0;
    for (const ::Move& move : legal) {
        if (move.From() != square) continue;
        // A promotion is listed once per piece; its square is marked once.
        const std::uint64_t bit = std::uint64_t{1} << move.To().Index();
        if (marked & bit) continue;
        marked |= bit;
        m_highlighter.AddHighlight(move.To(), HL_DESTINATION);
    }
}

// ---- drag and drop ------------------------------------------------------------------------------

void Display::OnMouseDown(const plat::InputEvent& event) {
    if (event.button != plat::MouseButton::Left || !m_document) return;
    if (m_dragged.IsValid()) return;  // a second press while dragging changes nothing
    if (!m_document->IsHumanToMove()) {
        Beep();
        m_document->SetDragFrom(NoneSquare);
        return;
    }
    const Square origin = ScreenToSquare(event.pos);
    // The document is told the square before the piece on it is checked, so each refusal below has
    // to set it back to none. An empty square is refused silently, a piece of the other side
    // through Beep.
    m_document->SetDragFrom(origin);
    if (!origin.IsValid()) return;
    const Board& board = m_document->GetBoard();
    const Piece piece = board.At(origin);
    if (piece.IsEmpty()) {
        m_document->SetDragFrom(NoneSquare);
        return;
    }
    if (piece.Colour() != board.SideToMove()) {
        // Only the side to move's own pieces can be picked up.
        Beep();
        m_document->SetDragFrom(NoneSquare);
        return;
    }
    // This and m_lastMouse are set before DragTo, which then works out a step of zero and repaints
    // the piece in place.
    m_draggedPos = SquareToScreen(origin);
    m_dragged = origin;
    m_draggedPiece = piece;
    m_highlighter.Clear();
    m_highlighter.AddHighlight(origin, HL_PICKED);
    ShowLegalMoves(board, origin);
    // Staying on the origin is no move, so it starts out marked as illegal.
    m_highlighter.AddHighlight(origin, HL_HOVER_ILLEGAL);
    m_lastMouse = event.pos;
    DragTo(event.pos.x, event.pos.y);
    // With the capture, moves and the release reach the view even when the pointer has left it.
    SetCapture();
    if (FadeTimerWanted()) SetTimer(kFadeTimer, kFadePeriodMs);
}

void Display::OnMouseMove(const plat::InputEvent& event) {
    if (!(event.buttons & plat::kButtonLeft) || !m_dragged.IsValid() || !m_document) return;
    if (event.pos == m_lastMouse) return;
    KillTimer(kFadeTimer);
    const Square under = ScreenToSquare(Plus(m_draggedPos, Minus(event.pos, m_lastMouse)));
    if (under.IsValid() && under != m_highlighter.GetLastSquare()) {
        const bool legal = m_document->IsLegalMove(m_document->GetBoard(), m_dragged, under);
        m_highlighter.AddHighlight(under, legal ? HL_HOVER_LEGAL : HL_HOVER_ILLEGAL);
    }
    DragTo(event.pos.x, event.pos.y);
    if (FadeTimerWanted()) SetTimer(kFadeTimer, kFadePeriodMs);
}

void Display::OnMouseUp(const plat::InputEvent& event) {
    if (event.button != plat::MouseButton::Left) return;
    // Letting go of the capture can call OnCaptureLost; the flag keeps that from snapping the
    // piece back before the drop is judged.
    m_releasing = true;
    ReleaseCapture();
    m_releasing = false;
    KillTimer(kFadeTimer);
    m_highlighter.Clear();
    if (!m_dragged.IsValid() || !m_document) return;
    const Square from = m_dragged;
    const Square target = ScreenToSquare(event.pos);
    const Board& board = m_document->GetBoard();
    // Messages dispatched during the drag may have changed the game; the drop must still fit it.
    const bool stillOurs = m_document->IsHumanToMove() && board.At(from) == m_draggedPiece;
    if (stillOurs && target.IsValid() && m_document->IsLegalMove(board, from, target)) {
        // The posted command carries no move, so the move must be with the document first. No
        // promotion piece is chosen at this point.
        m_document->SetMove(UndoMove(board, from, target, kNoPromotion));
        m_dragged = NoneSquare;
        PostCommand(ID_HUMAN_MOVE);
        return;
    }
    // A drop off the board or back on the piece's own square makes no sound.
    if (target.IsValid() && target != from) Beep();
    SnapBack();
}

void Display::OnCaptureLost() {
    // Our own release at the drop is not a loss.
    if (m_releasing || !m_dragged.IsValid()) return;
    KillTimer(kFadeTimer);
    m_highlighter.Clear();
    SnapBack();
}

void Display::SnapBack() {
    // m_dragged must be valid here and is read before it is cleared. The point back is the pointer
    // position that makes DragTo end at centre: with centre (100, 100), the piece at (160, 130)
    // and the pointer at (165, 138), back is (105, 108), and DragTo moves the piece by (-60, -30)
    // to (100, 100).
    const plat::Point centre = SquareToScreen(m_dragged);
    const plat::Point back = Plus(centre, Minus(m_lastMouse, m_draggedPos));
    m_dragged = NoneSquare;
    DragTo(back.x, back.y);
    m_lastDragArea = {};
    RedrawNow();
    if (m_document) m_document->SetDragFrom(NoneSquare);
}

void Display::DragTo(int x, int y) {
    const plat::Point p{x, y};
    // The piece moves by as much as the pointer did, so it keeps its offset from the pointer
    // instead of jumping to it.
    const plat::Point newPos = Plus(m_draggedPos, Minus(p, m_lastMouse));
    const plat::Rect pieceArea = DragArea(newPos);
    // The old place and the new one; the old one alone is kept for the next step, so the area
    // stays the size of two piece places however far the piece travels.
    plat::Rect area = pieceArea.Union(m_lastDragArea);
    m_lastDragArea = pieceArea;
    m_highlighter.GetUpdateRect(&area);
    // Position and pointer are stored before RedrawArea, because that paints before it returns.
    m_draggedPos = newPos;
    m_lastMouse = p;
    RedrawArea(area);
}

void Display::RedrawArea(const plat::Rect& area) {
    const plat::Rect clipped = area.Intersect(ClientRect());
    if (clipped.IsEmpty() || !IsLive()) return;
    // The flag covers just the paint made by UpdateNow; a paint left for later would find it
    // already false.
    m_partialPaint = true;
    Invalidate(clipped);
    UpdateNow();
    m_partialPaint = false;
}

// ---- timer, commands, life ----------------------------------------------------------------------

void Display::OnTimer(int id) {
    if (id != kFadeTimer) return;
    plat::Rect area;
    m_highlighter.GetVisibleRect(&area);
    RedrawArea(area);
}

bool Display::OnCommand(const plat::Command& command) {
    if (command.id != kHighlightOptions) return false;
    m_highlighter.DoOptionsDialog(Parent(), m_origin);
    RedrawNow();
    return true;
}

bool Display::OnMessage(const plat::Message& message) {
    if (message.id != kGameOffer) return false;
    // Run from here, outside the socket's notice, because the offer dialog is modal.
    if (m_document) m_document->AcceptGameOffer();
    return true;
}

void Display::OnDestroy() {
    // The timer is stopped before the test for settings, so that it ends without them too.
    KillTimer(kFadeTimer);
    if (!m_key) return;
    m_key->WriteInt("turned", m_turned);
    m_key->WriteInt("d2view", m_2d);
}
