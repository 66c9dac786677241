/*
 * Keeps the thumb offset and the first shown entry in step for a scrolling list. Input arrives
 * through Press, Drag, Repeat and Release, which change the offset through ScrollTo; LineFromThumb
 * then derives the first line from it. A change of count or height takes effect at the next such
 * derivation.
 */
#include "app/frame/log_scroll.h"

#include <algorithm>

void LogScrollModel::SetThumbSize(plat::Size size) {
    m_thumb = size;
    m_offset = 0;
    m_firstLine = 0;
    // The floor of 0 keeps the range given to std::clamp in ScrollTo valid when the thumb is
    // taller than the track.
    m_offsetMax = std::max(kTrack.Height() - size.cy, 0);
}

int LogScrollModel::VisibleLines() const {
    return std::max((m_clientHeight - kTopMargin) / m_lineHeight, 0);
}

void LogScrollModel::LineFromThumb() {
    m_positions = m_count - VisibleLines();
    if (m_positions > 0) {
        // With 20 positions and offset 76 of 153, the first line is 20 * 76 / 153 = 9, rounded
        // down.
        m_firstLine = m_offsetMax > 0 ? m_positions * m_offset / m_offsetMax : m_positions;
    } else {
        m_positions = 1;
        m_firstLine = 0;
    }
}

int LogScrollModel::ThumbFromLine() const {
    return m_positions > 0 ? m_offsetMax * m_firstLine / m_positions : 0;
}

bool LogScrollModel::ScrollTo(int offset) {
    offset = std::clamp(offset, 0, m_offsetMax);
    // An unmoved thumb skips LineFromThumb, so ScrollToEnd sets the offset itself instead of
    // calling this.
    if (offset == m_offset) return false;
    m_offset = offset;
    LineFromThumb();
    return true;
}

void LogScrollModel::ScrollToEnd() {
    m_offset = m_offsetMax;
    LineFromThumb();
}

LogScrollModel::PressResult LogScrollModel::Press(plat::Point p) {
    // The thumb lies over the track, so it must be tested first.
    if (Thumb().Contains(p)) {
        m_mode = DRAG_THUMB;
        m_grab = p.y - Thumb().top;
        return {true, false};
    }
    if (kUpArrow.Contains(p)) {
        m_mode = DRAG_UP_ARROW;
        return {true, true};
    }
    if (kDownArrow.Contains(p)) {
        m_mode = DRAG_DOWN_ARROW;
        return {true, true};
    }
    if (kTrack.Contains(p)) {
        m_mode = DRAG_TRACK;
        return {true, false};
    }
    return {};
}

bool LogScrollModel::Drag(plat::Point p) {
    return m_mode == DRAG_THUMB && ScrollTo(p.y - kTrack.top - m_grab);
}

bool LogScrollModel::Repeat() {
    if (m_mode == DRAG_UP_ARROW) return Step(-m_thumb.cy);
    if (m_mode == DRAG_DOWN_ARROW) return Step(m_thumb.cy);
    return false;
}

bool LogScrollModel::Release(plat::Point p) {
    bool moved = false;
    // An arrow steps once more on release, so a click shorter than the timer's period still
    // scrolls.
    if (m_mode == DRAG_UP_ARROW || m_mode == DRAG_DOWN_ARROW)
        moved = Repeat();
    else if (m_mode == DRAG_TRACK)
        moved = ScrollTo(p.y - kTrack.top + m_thumb.cy / 2);
    m_mode = DRAG_NONE;
    return moved;
}
