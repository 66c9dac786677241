#pragma once
// The `view` lines of the chat window's script, after the view's name: the view's rectangle, its
// text and background colours, the scroll bar's thumb picture and track, and (for the players
// list) the names of its two icons.
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"

struct ChatViewLine {
    plat::Rect rect;
    plat::Pixel text = 0;
    plat::Pixel back = 0;
    std::string thumb;
    plat::Rect track;
    std::string gameIcon;     // players list only
    std::string messageIcon;  // players list only
};

// Longest icon name kept; a longer one is cut.
constexpr std::size_t kMaxIconName = 31;

// False when a number or the thumb is missing or a colour part lies outside 0..255; with icons,
// also when either icon name is missing.
bool ParseChatViewLine(std::string_view rest, bool withIcons, ChatViewLine& out);
