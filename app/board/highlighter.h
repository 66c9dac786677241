#pragma once
// Translucent marks on board squares: the picked square, the square under a dragged piece,
// the legal destinations of the picked piece, a move the program shows and the automatic hint.
// In the flat view marks left behind by the dragged piece fade out within a second.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/board/board_geometry.h"
#include "app/board/highlight_sprite.h"
#include "app/board/skin_texts.h"
#include "engine/primitives.h"
#include "platform/gfx/canvas.h"
#include "platform/res/resource_module.h"

class CRegistryKey;
class CHighlighter;

namespace plat {
class Window;
}

enum HighlightType : int {
    HL_PICKED = 0,
    HL_HOVER_LEGAL = 1,
    HL_HOVER_ILLEGAL = 2,
    HL_DESTINATION = 3,
    HL_MOVE = 4,
    HL_HINT = 5,
};

// What the highlighter needs of the board view.
class CHighlightHost {
public:
    virtual ~CHighlightHost() = default;
    virtual int IsTurned() const = 0;
    virtual bool Is2D() const = 0;
    virtual const BoardGeometry& Geometry() const = 0;
    // Milliseconds of the one clock the window layer runs on.
    virtual std::uint64_t NowMs() const = 0;
};

// The artwork of a board pack's highlights: one sprite for the flat board (placed at each
// cell's corner) and one per screen cell of the perspective board, nearest row first.
struct HighlightArt {
    CHighlightSprite flat;
    std::array<CHighlightSprite, 64> cells;
};

class CHighlightItem {
public:
    static constexpr int kFadeMs = 1000;
    static constexpr int kGoneAlpha = 10;

    void Init(Square square, int type, CHighlighter* owner);
    // The flat cell in the flat view, the cell sprite's place in the perspective view.
    plat::Rect GetSquareRect() const;
    // True when the item faded out and removed itself from its highlighter (it is then gone).
    bool DrawToDC(plat::Canvas* dc, plat::Rect* out);
    void EmptyRect() { m_lastRect = {}; }
    void StartFade();
    bool Update(Square square);

    int Type() const { return m_type; }
    void SetType(int type) { m_type = type; }
    Square GetSquare() const { return m_square; }
    int Alpha() const { return m_alpha; }
    bool IsFading() const { return m_fading; }

private:
    CHighlighter* m_owner = nullptr;
    std::uint64_t m_fadeStart = 0;
    bool m_fading = false;
    int m_alpha = 255;
    int m_type = HL_PICKED;
    Square m_square;
    plat::Rect m_lastRect;
};

class CHighlighter {
public:
    struct Options {
        int status = 0;
        int allmoves = 0;
        int statistic = 0;
        int hint = 0;
        int fade = 1;
    };
    // Ids of the check boxes of the "highlight" dialog, in the options' order.
    static constexpr int kFirstCheckId = 2001;

    explicit CHighlighter(CHighlightHost* host = nullptr, CRegistryKey* key = nullptr);
    virtual ~CHighlighter() = default;
    CHighlighter(const CHighlighter&) = delete;
    CHighlighter& operator=(const CHighlighter&) = delete;

    void AddHighlight(Square square, int type);
    void Clear() { m_items.clear(); }
    // Draws every item (view coordinates) and records the union of what was drawn, the places
    // of items that faded out included, so the next redraw of that union wipes them.
    void DrawToDC(plat::Canvas& dc);
    void ResetRects();
    void GetUpdateRect(plat::Rect* rect) const;
    void GetVisibleRect(plat::Rect* rect) const;
    Square GetLastSquare() const;
    void Remove(const CHighlightItem* item);

    // Builds the artwork from the highlight lines of a BOARD text; null, with the reason, when an
    // image is missing or a cell does not fit its sheets.
    static std::unique_ptr<HighlightArt> LoadDescription(const BoardText& text,
                                                         const plat::ResourceModule* pack,
                                                         std::string& error);
    void SetArt(std::unique_ptr<HighlightArt> art) { m_art = std::move(art); }
    const HighlightArt* Art() const { return m_art.get(); }
    HighlightArt* Art() { return m_art.get(); }

    void LoadOptions();
    bool SaveOptions() const;
    // Runs the dialog "highlight" over frame at origin; on OK takes the ticks and saves them.
    void DoOptionsDialog(plat::Window* frame, plat::Point origin);
    // Takes the check states of the five ids (-1 for an id with no box) as the dialog reports them.
    void ApplyChecks(const std::array<int, 5>& checks);

    Options& GetOptions() { return m_options; }
    const Options& GetOptions() const { return m_options; }
    bool FadeActive() const { return m_options.fade && m_host && m_host->Is2D(); }
    const std::vector<CHighlightItem>& Items() const { return m_items; }
    const plat::Rect& DrawnUnion() const { return m_drawn; }
    CHighlightHost* Host() const { return m_host; }
    void SetHost(CHighlightHost* host) { m_host = host; }

private:
    void Append(Square square, int type);

    std::vector<CHighlightItem> m_items;
    plat::Rect m_drawn;
    Options m_options;
    std::unique_ptr<HighlightArt> m_art;
    CHighlightHost* m_host;
    CRegistryKey* m_key;
    int m_removedDuringDraw = 0;
    plat::Rect m_removedRect;
};
