#include "app/board/row_perspective.h"

#include <cmath>
#include <limits>

void RowPerspective::Set(double farHeight, double nearHeight) {
    m_far = farHeight;
    m_near = nearHeight;
    m_mean = (farHeight + nearHeight) / 2;
}

double RowPerspective::RowToScreen(double t) const {
    return (t * t * (m_near - m_far) / 2 + t * m_far) / m_mean;
}

// s * mean = (near - far) / 2 * t^2 + far * t solved for t as 2 s mean / (far + sqrt(far^2 + 2 s
// mean (near - far))): no division by near - far, and no cancellation near s = 0.
double RowPerspective::ScreenToRow(double s) const {
    const double sm = s * m_mean;
    const double radicand = m_far * m_far + 2 * sm * (m_near - m_far);
    if (!(radicand >= 0)) return std::numeric_limits<double>::quiet_NaN();
    const double denominator = m_far + std::sqrt(radicand);
    if (!(denominator > 0)) return std::numeric_limits<double>::quiet_NaN();
    return 2 * sm / denominator;
}
