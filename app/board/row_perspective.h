#pragma once
// The row model of the perspective board: rows grow linearly in height from the far edge to
// the near one. A depth fraction t (0 far edge, 1 near edge) maps to a screen fraction s
// (0 at the far edge's y, 1 at the near edge's y) and back.

class RowPerspective {
public:
    RowPerspective() = default;
    virtual ~RowPerspective() = default;

    // Heights of the farthest and the nearest row, relative to each other; both must be positive.
    void Set(double farHeight, double nearHeight);
    double Far() const { return m_far; }
    double Near() const { return m_near; }
    double Mean() const { return m_mean; }

    double RowToScreen(double t) const;
    // The inverse of RowToScreen. Written in the form that stays exact when both heights are equal
    // and picks the right root whichever row is taller; NaN where no depth maps to s (far beyond
    // the far edge), which callers treat as off the board.
    double ScreenToRow(double s) const;

private:
    double m_far = 1.0;
    double m_near = 1.0;
    double m_mean = 1.0;
};
