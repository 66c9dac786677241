#pragma once
// The arguments of the main window script's lines for the clock and the move list: rectangles
// in face coordinates and the digit font's table name, blank-separated.
#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"

struct ClockLine {
    plat::Rect white;
    plat::Rect black;
    std::string font;
};

struct LogLine {
    plat::Rect rect;
    std::string font;
};

// No result when a token is missing or a coordinate is not a number.
std::optional<ClockLine> ParseClockLine(std::string_view rest);
std::optional<LogLine> ParseLogLine(std::string_view rest);
