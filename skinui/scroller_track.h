#pragma once
// The arithmetic of the list scroller: a thumb dragged along a vertical track.
// The position follows the pointer and is not held to the range (above the track
// it falls below the minimum, below it passes the maximum); the thumb follows the
// pointer's movement and stays inside the track. The two are computed apart.

#include <optional>

#include "platform/gfx/geometry.h"

class ScrollerTrack {
public:
    ScrollerTrack() = default;
    // The thumb starts centred across the track, at its top.
    ScrollerTrack(plat::Size track, plat::Size thumb);

    void SetRange(int minimum, int maximum);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Position() const { return m_position; }
    plat::Rect Thumb() const { return m_thumb; }
    bool Dragging() const { return m_dragging; }

    // Points are in the track's coordinates. ButtonDown starts a drag only on the thumb.
    bool ButtonDown(plat::Point p);
    // While dragging: the new position, to be sent to the list.
    std::optional<int> MouseMove(plat::Point p);
    void ButtonUp() { m_dragging = false; }

    // Thumb top over the distance it can travel; 0 when it cannot travel.
    double PosRatio() const;

    // Position for pointer height y; the minimum when the thumb fills the track.
    static int PositionAt(int y, int minimum, int maximum, int travel);

private:
    int Travel() const { return m_track.cy - m_thumb.Height(); }

    plat::Size m_track;
    plat::Rect m_thumb;
    plat::Point m_last;
    bool m_dragging = false;
    int m_minimum = 0;
    int m_maximum = 10;
    int m_position = 0;
};
