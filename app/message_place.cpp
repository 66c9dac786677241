/*
 * Tests the box's own place, then a spot below and above each cover, checking each against the
 * face and all covers, and keeps the smallest clear shift.
 */
#include "app/message_place.h"

#include <cstdlib>
#include <optional>

namespace {
// Room between the box and the window it moves off.
constexpr int kGap = 4;

bool Clear(const plat::Rect& box, const std::vector<plat::Rect>& covers, const plat::Rect& face) {
    if (box.Intersect(face) != box) return false;
    for (const plat::Rect& cover : covers)
        if (!box.Intersect(cover).IsEmpty()) return false;
    return true;
}
}  // namespace

int MessageBoxShift(const plat::Rect& box, const std::vector<plat::Rect>& covers, const plat::Rect& face) {
    if (Clear(box, covers, face)) return 0;
    std::optional<int> best;
    for (const plat::Rect& cover : covers) {
        // Box 100 to 130, cover 90 to 200: down 104 or up 44.
        for (int shift : {cover.bottom + kGap - box.top, cover.top - kGap - box.bottom}) {
            if (!Clear(box.Offset(0, shift), covers, face)) continue;
            // On a tie the earlier candidate stays, so down beats up for one cover.
            if (!best || std::abs(shift) < std::abs(*best)) best = shift;
        }
    }
    return best.value_or(0);
}
