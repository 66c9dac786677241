#include "skinui/scroller_track.h"

#include <algorithm>

ScrollerTrack::ScrollerTrack(plat::Size track, plat::Size thumb)
    : m_track(track), m_thumb(plat::Rect::FromSize((track.cx - thumb.cx) / 2, 0, thumb.cx, thumb.cy)) {}

void ScrollerTrack::SetRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

bool ScrollerTrack::ButtonDown(plat::Point p) {
    if (!m_thumb.Contains(p)) return false;
    m_dragging = true;
    m_last = p;
    return true;
}

int ScrollerTrack::PositionAt(int y, int minimum, int maximum, int travel) {
    // A thumb as tall as the track has nowhere to go; dividing by its travel would trap.
    if (travel <= 0) return minimum;
    return minimum + y * (maximum - minimum) / travel;
}

std::optional<int> ScrollerTrack::MouseMove(plat::Point p) {
    if (!m_dragging) return std::nullopt;
    m_position = PositionAt(p.y, m_minimum, m_maximum, Travel());
    int top = m_thumb.top + (p.y - m_last.y);
    top = std::min(top, m_track.cy - m_thumb.Height());
    top = std::max(top, 0);
    m_thumb = m_thumb.Offset(0, top - m_thumb.top);
    m_last = p;
    return m_position;
}

double ScrollerTrack::PosRatio() const {
    int travel = Travel();
    return travel > 0 ? double(m_thumb.top) / travel : 0.0;
}
