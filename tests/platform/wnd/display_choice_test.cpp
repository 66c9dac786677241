// Which video drivers the game lets SDL try: only the desktops the environment
// names, so that SDL never falls back to its invisible driver.
#include <gtest/gtest.h>

#include "platform/wnd/display_choice.h"

namespace plat::test {
namespace {

TEST(DisplayChoice, TriesOnlyTheDesktopsTheEnvironmentNames) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* sdl;
        const char* drivers;
        const char* where;
        bool refused;
    };
    const Case cases[] = {
        {":0", nullptr, nullptr, "x11", "DISPLAY=:0", false},
        {nullptr, "wayland-0", nullptr, "wayland", "WAYLAND_DISPLAY=wayland-0", false},
        {":1", "wayland-0", nullptr, "x11,wayland", "DISPLAY=:1 or WAYLAND_DISPLAY=wayland-0", false},
        {nullptr, nullptr, nullptr, "", "", true},
        // An empty variable names nothing.
        {"", "", nullptr, "", "", true},
        // The user's own choice of driver stands, whatever else is set.
        {nullptr, nullptr, "kmsdrm", "", "", false},
        {":0", nullptr, "offscreen", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-") + " " +
                     (c.sdl ? c.sdl : "-"));
        const DisplayChoice choice = ChooseVideoDrivers(c.display, c.wayland, c.sdl);
        EXPECT_EQ(choice.drivers, c.drivers);
        EXPECT_EQ(choice.where, c.where);
        EXPECT_EQ(!choice.error.empty(), c.refused);
    }
}

}  // namespace
}  // namespace plat::test
