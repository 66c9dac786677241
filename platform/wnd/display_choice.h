#pragma once
// Which of SDL's video drivers the game may use. Left to itself SDL falls back
// to its invisible "offscreen" driver when no desktop can be reached, and the
// game would run on unseen; so only the desktops the environment names are
// tried, and with none named there is nothing to try. An SDL_VIDEODRIVER set
// by the user is taken as it stands.
#include <string>

namespace plat {

struct DisplayChoice {
    std::string drivers;  // for SDL's video driver hint; empty: leave SDL's own choice
    std::string where;    // the desktops tried, as the environment names them, for messages
    std::string error;    // set when there is no desktop to open a window on
};

// The arguments are the environment's DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER
// (nullptr when unset).
DisplayChoice ChooseVideoDrivers(const char* x11Display, const char* waylandDisplay, const char* sdlDriver);

}  // namespace plat
