#pragma once
// The description of a blinking animation: a leading word (ignored), the view's position from
// the origin it is placed against, then one image name per word, across lines, to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"

struct AnimScript {
    plat::Point position;
    std::vector<std::string> frames;
};

// No result when the word or the position is missing; the frame list may come back empty.
std::optional<AnimScript> ParseAnimScript(std::string_view text);
