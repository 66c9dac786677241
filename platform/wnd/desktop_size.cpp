/*
 * Reads a desktop size such as 1280x720 from text or the environment, writing the caller's Size
 * only when both numbers lie in 1 to 16384 and nothing follows them.
 */
#include <cstdlib>
#include <cstring>

#include "platform/wnd/backend.h"

namespace plat {

namespace {
bool ParseDimension(const char*& p, int& out) {
    if (*p < '0' || *p > '9') return false;
    long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p - '0');
        // Checked after each digit, so a long number cannot overflow v.
        if (v > 16384) return false;
        ++p;
    }
    if (v < 1) return false;
    out = int(v);
    return true;
}
}  // namespace

bool ParseDesktopSize(const char* text, Size& out) {
    if (!text) return false;
    const char* p = text;
    Size s;
    if (!ParseDimension(p, s.cx)) return false;
    if (*p != 'x' && *p != 'X') return false;
    ++p;
    if (!ParseDimension(p, s.cy) || *p != '\0') return false;
    out = s;
    return true;
}

bool DesktopSizeFromEnvironment(Size& out) {
    return ParseDesktopSize(std::getenv("KORVENDAL_DESKTOP"), out);
}

}  // namespace plat
