/*
 * Keeps a list of marks on squares and draws them from the artwork of the current board pack.
 * AddHighlight filters new marks by the options and either reuses an existing item or appends one.
 * Each item points back to its highlighter and through it reaches the host, for geometry, view and
 * clock, and the artwork. Fading advances only while drawing: an item ages in its own DrawToDC and
 * removes itself from the list when it is nearly invisible, which the drawing loop has to allow
 * for.
 */
#include "app/board/highlighter.h"

#include "skinui/registry_key.h"
#include "skinui/skin_dialog.h"

namespace {

struct TypeLook {
    int look;
    int alpha;
};
// Indexed by HighlightType, so the order must follow the enum: HL_DESTINATION, value 3, draws look
// 2 at alpha 128.
constexpr TypeLook kLooks[6] = {{3, 255}, {2, 255}, {1, 255}, {2, 128}, {2, 255}, {2, 128}};

// The order here, in OptionAt and in the dialog's check ids must agree, since one index from 0 to
// 4 addresses all three.
constexpr const char* kOptionNames[5] = {"highl_status", "highl_allmoves", "highl_statistic", "highl_hint",
                                         "highl_fade"};

int* OptionAt(CHighlighter::Options& o, int i) {
    int* fields[5] = {&o.status, &o.allmoves, &o.statistic, &o.hint, &o.fade};
    return fields[i];
}

// The perspective cell sprite of a square: the 64 cells go by screen row from the near edge.
int CellSpriteIndex(Square square, bool turned) {
    int col = 0, row = 0;
    BoardGeometry::ScreenCell(square, turned, col, row);
    // Row 8, column 1 gives 0; row 6, column 3 gives 2 * 8 + 2 = 18; row 1, column 8 gives 63.
    return (8 - row) * 8 + (col - 1);
}

}  // namespace

// ---- CHighlightItem -----------------------------------------------------------------------------

void CHighlightItem::Init(Square square, int type, CHighlighter* owner) {
    // Each field is reset because AddHighlight also calls this on items already in the list, which
    // may carry an old fade.
    m_owner = owner;
    m_fadeStart = 0;
    m_fading = false;
    m_alpha = 255;
    m_type = type;
    m_square = square;
    m_lastRect = {};
}

// The flat view needs geometry alone, but the perspective view takes the place from the cell
// sprite, so without artwork the result is empty.
plat::Rect CHighlightItem::GetSquareRect() const {
    const CHighlightHost* host = m_owner ? m_owner->Host() : nullptr;
    if (!host || !m_square.IsValid()) return {};
    if (host->Is2D()) return host->Geometry().CellRect2D(m_square, host->IsTurned());
    const HighlightArt* art = m_owner->Art();
    return art ? art->cells[CellSpriteIndex(m_square, host->IsTurned())].GetRect() : plat::Rect{};
}

void CHighlightItem::StartFade() {
    if (!m_owner || !m_owner->Host()) return;
    m_fading = true;
    m_fadeStart = m_owner->Host()->NowMs();
}

// Tells whether this item takes over the new mark. With fading active that is an item already on
// the square, brought back to full strength, while the others start to fade. Without fading it is
// a hover item on whatever square. The picked mark never gives way.
bool CHighlightItem::Update(Square square) {
    if (m_type == HL_PICKED) return false;
    if (m_owner && m_owner->FadeActive()) {
        if (m_square == square) {
            m_alpha = 255;
            m_fading = false;
            m_fadeStart = 0;
            return true;
        }
        // A fade under way is not restarted; a new start time on each call would keep the item
        // from ever running out.
        if (!m_fading) StartFade();
        return false;
    }
    return m_type == HL_HOVER_LEGAL || m_type == HL_HOVER_ILLEGAL;
}

bool CHighlightItem::DrawToDC(plat::Canvas* dc, plat::Rect* out) {
    if (!m_owner || !m_owner->Host() || !m_square.IsValid()) return false;
    const CHighlightHost& host = *m_owner->Host();
    // An unknown type gets look 0, which draws nothing but still reports the cell's place.
    const TypeLook look = m_type >= 0 && m_type < 6 ? kLooks[m_type] : TypeLook{0, 0};
    // The type's alpha is scaled by the fade: 128 at a fade level of 127 gives 63.
    const int alpha = look.alpha * m_alpha / 255;
    // Placing the shared flat sprite at this item's cell is the only change drawing makes.
    HighlightArt* art = m_owner->Art();
    plat::Rect drawn;
    if (art) {
        if (host.Is2D()) {
            const plat::Rect cell = host.Geometry().CellRect2D(m_square, host.IsTurned());
            art->flat.SetPos(cell.left, cell.top);
            art->flat.DrawToDC(dc, &drawn, look.look, alpha);
        } else {
            art->cells[CellSpriteIndex(m_square, host.IsTurned())].DrawToDC(dc, &drawn, look.look, alpha);
        }
    }
    m_lastRect = drawn;
    if (out) *out = drawn;
    // The fade stands still while the perspective view is shown or the option is off.
    if (m_fading && m_owner->FadeActive()) {
        const long long age = static_cast<long long>(host.NowMs() - m_fadeStart);
        // The new alpha counts from the next draw. At 500 ms it is 255 - 127 = 128; at 965 ms it
        // is 9, below kGoneAlpha, and the item goes. A late redraw gives a negative value and ends
        // the same way.
        m_alpha = static_cast<int>(255 - age * 255 / kFadeMs);
        if (m_alpha < kGoneAlpha) {
            // Nothing of this item may be touched after it is removed.
            m_owner->Remove(this);
            return true;
        }
    }
    return false;
}

// ---- CHighlighter -------------------------------------------------------------------------------

CHighlighter::CHighlighter(CHighlightHost* host, CRegistryKey* key) : m_host(host), m_key(key) {
    LoadOptions();
}

// Growing the vector can move the items, so a pointer or reference to one must not be kept across
// this call.
void CHighlighter::Append(Square square, int type) {
    CHighlightItem item;
    item.Init(square, type, this);
    m_items.push_back(item);
}

void CHighlighter::AddHighlight(Square square, int type) {
    const bool fadeActive = FadeActive();
    switch (type) {
        case HL_DESTINATION:
            if (!m_options.allmoves) return;
            Append(square, type);
            // Destinations begin to fade as soon as they appear, without waiting for the piece to
            // move.
            if (fadeActive) m_items.back().StartFade();
            return;
        case HL_MOVE:
            Append(square, type);
            return;
        case HL_HINT:
            if (m_options.hint) Append(square, type);
            return;
        case HL_PICKED:
        case HL_HOVER_LEGAL:
        case HL_HOVER_ILLEGAL: {
            if (!m_options.status) return;
            bool answered = false;
            // With fading the loop visits each item, since Update also starts the fade of those
            // left behind. Without it the first hover item is moved to the new square and the
            // search ends, so no trail builds up.
            for (CHighlightItem& item : m_items) {
                if (!item.Update(square)) continue;
                answered = true;
                if (!fadeActive) {
                    item.Init(square, type, this);
                    break;
                }
                item.SetType(type);
            }
            if (!answered) Append(square, type);
            return;
        }
        default:
            return;
    }
}

void CHighlighter::DrawToDC(plat::Canvas& dc) {
    m_drawn = {};
    for (std::size_t i = 0; i < m_items.size();) {
        plat::Rect out;
        // A removed item's successor slides into index i, so i advances only when nothing was
        // removed; otherwise one mark would be skipped.
        const bool removed = m_items[i].DrawToDC(&dc, &out);
        m_drawn = m_drawn.Union(out);
        if (!removed) ++i;
    }
}

// Matches by address. Erasing shifts the later items down, so the pointer passed in no longer
// refers to the same mark afterwards.
void CHighlighter::Remove(const CHighlightItem* item) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (&*it == item) {
            m_items.erase(it);
            return;
        }
    }
}

void CHighlighter::ResetRects() {
    m_drawn = {};
    for (CHighlightItem& item : m_items) item.EmptyRect();
}

// Grows the caller's rectangle, which must therefore hold a valid value on entry; GetVisibleRect
// starts from empty instead. The item at index 0 is left out by position, not by type.
void CHighlighter::GetUpdateRect(plat::Rect* rect) const {
    for (std::size_t i = 1; i < m_items.size(); ++i) *rect = rect->Union(m_items[i].GetSquareRect());
    if (!m_drawn.IsEmpty()) *rect = rect->Union(m_drawn);
}

void CHighlighter::GetVisibleRect(plat::Rect* rect) const {
    *rect = {};
    for (const CHighlightItem& item : m_items)
        if (item.Type() != HL_PICKED) *rect = rect->Union(item.GetSquareRect());
    if (!m_drawn.IsEmpty()) *rect = rect->Union(m_drawn);
}

// Answers only from three items upwards; with two or fewer it gives NoneSquare.
Square CHighlighter::GetLastSquare() const {
    return m_items.size() > 2 ? m_items.back().GetSquare() : NoneSquare;
}

std::unique_ptr<HighlightArt> CHighlighter::LoadDescription(const BoardText& text,
                                                            const plat::ResourceModule* pack,
                                                            std::string& error) {
    // Sheets and mask are reused for both views, so the flat sprite has to be cut before the
    // perspective sheets are loaded over its own.
    auto art = std::make_unique<HighlightArt>();
    std::array<CSkinImage, 3> sheets;
    CSkinImage mask;
    for (int k = 0; k < 3; ++k)
        if (!sheets[k].LoadJpegResource(text.sheets2D[k].c_str(), pack)) {
            error = "missing highlight image " + text.sheets2D[k];
            return nullptr;
        }
    if (!mask.LoadJpegResource(text.mask2D.c_str(), pack) ||
        !art->flat.Build(&sheets[0], &sheets[1], &sheets[2], &mask, 0, 0)) {
        error = "the flat highlight " + text.mask2D + " does not fit its sheets";
        return nullptr;
    }
    for (int k = 0; k < 3; ++k)
        if (!sheets[k].LoadJpegResource(text.sheets3D[k].c_str(), pack)) {
            error = "missing highlight image " + text.sheets3D[k];
            return nullptr;
        }
    // The description's cells must come in the order of CellSpriteIndex, nearest row first and
    // left to right.
    for (int k = 0; k < 64; ++k) {
        const BoardText::Cell& cell = text.cells[k];
        if (!mask.LoadJpegResource(cell.mask.c_str(), pack) ||
            !art->cells[k].Build(&sheets[0], &sheets[1], &sheets[2], &mask, cell.x, cell.y)) {
            error = "the highlight cell " + cell.mask + " does not fit its sheets";
            return nullptr;
        }
    }
    return art;
}

// Starts again from the defaults, so changes not yet saved are lost; a value absent from the key
// keeps its default.
void CHighlighter::LoadOptions() {
    const Options defaults;
    m_options = defaults;
    if (!m_key) return;
    for (int i = 0; i < 5; ++i)
        *OptionAt(m_options, i) = m_key->GetInt(kOptionNames[i], *OptionAt(m_options, i));
}

bool CHighlighter::SaveOptions() const {
    if (!m_key) return false;
    bool ok = true;
    // OptionAt hands out writable pointers, so this const method works on a copy.
    Options o = m_options;
    for (int i = 0; i < 5; ++i) ok = m_key->WriteInt(kOptionNames[i], *OptionAt(o, i)) && ok;
    return ok;
}

void CHighlighter::ApplyChecks(const std::array<int, 5>& checks) {
    for (int i = 0; i < 5; ++i) *OptionAt(m_options, i) = checks[i];
    // The new options hold in memory even if saving fails.
    SaveOptions();
}

void CHighlighter::DoOptionsDialog(plat::Window* frame, plat::Point origin) {
    CSkinDialog dialog("highlight", &origin, frame, false, 1);
    for (int i = 0; i < 5; ++i)
        if (*OptionAt(m_options, i)) dialog.AddChecked(kFirstCheckId + i);
    // Any result other than 1 leaves the options untouched.
    if (dialog.DoModal() != 1) return;
    std::array<int, 5> checks{};
    for (int i = 0; i < 5; ++i) checks[i] = dialog.GetCheck(kFirstCheckId + i);
    ApplyChecks(checks);
}
