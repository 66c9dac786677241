/*
 * Lists the SDL drivers for the displays the environment names, x11 before wayland, or sets an
 * error when it names none; a given sdlDriver leaves all fields empty.
 */
#include "platform/wnd/display_choice.h"

namespace plat {

namespace {
// A variable set to nothing counts as unset.
bool Named(const char* value) {
    return value && *value;
}
}  // namespace

DisplayChoice ChooseVideoDrivers(const char* x11Display, const char* waylandDisplay, const char* sdlDriver) {
    DisplayChoice out;
    if (Named(sdlDriver)) return out;
    const auto add = [&out](const char* driver, const char* variable, const char* value) {
        if (!Named(value)) return;
        if (!out.drivers.empty()) {
            out.drivers += ',';
            // Two displays give "x11,wayland" and a text joined by "or".
            out.where += " or ";
        }
        out.drivers += driver;
        out.where.append(variable).append("=").append(value);
    };
    add("x11", "DISPLAY", x11Display);
    add("wayland", "WAYLAND_DISPLAY", waylandDisplay);
    if (out.drivers.empty()) out.error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return out;
}

}  // namespace plat
