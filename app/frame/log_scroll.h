#pragma once
// The move list's scrolling: which entry is the first one shown and where the scroll bar's thumb
// sits, driven by presses, drags, releases and the arrows' auto-repeat. No window here; the
// view feeds it events and repaints when told.
#include "platform/gfx/geometry.h"

class LogScrollModel {
public:
    enum DragMode { DRAG_NONE = 0, DRAG_DOWN_ARROW = 1, DRAG_UP_ARROW = 2, DRAG_TRACK = 3, DRAG_THUMB = 4 };

    // The scroll bar lies at fixed client coordinates: the arrows are painted on the face behind
    // the view, the thumb is the only part drawn.
    static constexpr plat::Rect kUpArrow{128, 1, 140, 13};
    static constexpr plat::Rect kDownArrow{128, 171, 140, 183};
    static constexpr plat::Rect kTrack{128, 14, 138, 171};
    static constexpr int kTopMargin = 5;
    // Line height when the font has no height of its own (its table is missing): the shipped
    // font's, so the list keeps its icons and stays scrollable.
    static constexpr int kDefaultLineHeight = 17;

    // Back to the top with a thumb of this size. A thumb as tall as the track leaves no room to
    // scroll: the list then always shows its newest entries.
    void SetThumbSize(plat::Size size);
    void SetFontHeight(int height) { m_lineHeight = height > 0 ? height + 1 : kDefaultLineHeight; }
    void SetClientHeight(int height) { m_clientHeight = height; }
    // The number of entries listed; the first line follows at the next scroll.
    void SetCount(int count) { m_count = count > 0 ? count : 0; }

    int FirstLine() const { return m_firstLine; }
    int ThumbOffset() const { return m_offset; }
    int OffsetMaximum() const { return m_offsetMax; }
    int ScrollPositions() const { return m_positions; }
    int LineHeight() const { return m_lineHeight; }
    DragMode Mode() const { return m_mode; }
    plat::Rect Thumb() const {
        return plat::Rect::FromSize(kTrack.left, kTrack.top + m_offset, m_thumb.cx, m_thumb.cy);
    }
    // The top of entry `index` in the view (entries above the first line are not drawn).
    int LineTop(int index) const { return (index - m_firstLine) * m_lineHeight + kTopMargin; }
    // The number of entries one window-full shows.
    int VisibleLines() const;
    // The thumb offset that would show the current first line.
    int ThumbFromLine() const;

    // Moves the thumb (clamped); true when it moved and the view needs repainting.
    bool ScrollTo(int offset);
    // The thumb to the bottom and the first line worked out again even when the thumb was there
    // already, so that the newest entry is in view after every added entry and after a clear.
    void ScrollToEnd();

    struct PressResult {
        bool capture = false;      // the view takes the mouse until the release
        bool startRepeat = false;  // the arrows repeat on the view's timer
    };
    PressResult Press(plat::Point p);
    bool Drag(plat::Point p);
    bool Repeat();
    // Ends any drag; the view kills its repeat timer and releases the mouse in every case.
    bool Release(plat::Point p);

private:
    void LineFromThumb();
    bool Step(int delta) { return ScrollTo(m_offset + delta); }

    plat::Size m_thumb{13, 4};
    int m_offset = 0;
    int m_offsetMax = kTrack.Height() - 4;
    int m_firstLine = 0;
    int m_positions = 1;
    int m_lineHeight = kDefaultLineHeight;
    int m_clientHeight = 0;
    int m_count = 0;
    // Where the thumb was taken hold of, from its top, so that thumb and offset move together.
    int m_grab = 0;
    DragMode m_mode = DRAG_NONE;
};
