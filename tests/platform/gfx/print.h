#pragma once
// Readable failure messages for the geometry types.

#include <ostream>

#include "platform/gfx/geometry.h"

namespace plat {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << "," << r.top << " " << r.right << "," << r.bottom << "}";
}
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

}  // namespace plat
