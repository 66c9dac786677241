// The real back-end on an X server: it opens, shows a test picture, reads it
// back, and answers a click and a key sent from outside by xdotool.
#include <gtest/gtest.h>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/png_io.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/sdl_backend.h"
#include "platform/wnd/window.h"

extern char** environ;

// The X, GL and D-Bus libraries that SDL loads keep allocations until the
// process ends; they are not ours to free, so this program skips the leak check.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace plat::test {
namespace {

constexpr Pixel kColours[4] = {Rgb(220, 30, 30), Rgb(30, 200, 60), Rgb(40, 60, 230), Rgb(250, 250, 250)};

// Four coloured quadrants; records what input reaches it.
struct Picture : Window {
    std::vector<std::string> seen;
    void OnPaint(Canvas& c) override {
        const int w = ClientRect().Width() / 2, h = ClientRect().Height() / 2;
        for (int i = 0; i < 4; ++i) c.FillRect(Rect::FromSize((i % 2) * w, (i / 2) * h, w, h), kColours[i]);
    }
    void OnMouseDown(const InputEvent& e) override {
        seen.push_back("down " + std::to_string(e.pos.x) + "," + std::to_string(e.pos.y));
    }
    void OnMouseUp(const InputEvent&) override { seen.push_back("up"); }
    void OnKeyDown(const InputEvent& e) override { seen.push_back("key " + std::to_string(e.key)); }
    void OnChar(const InputEvent& e) override { seen.push_back("char " + std::to_string(int(e.ch))); }
};

int RunTool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pumps the real loop until pred holds or the time is up.
template <typename Pred>
bool PumpUntil(Desktop& desktop, Pred pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (desktop.PumpOne() == PumpResult::Idle) SDL_Delay(1);
    }
    return true;
}

TEST(SdlEndToEnd, OpensDrawsAndAnswersAClickAndAKey) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    setenv("KORVENDAL_DESKTOP", "320x240", 1);
    std::string error;
    auto backend = SdlBackend::Open("window layer test", &error);
    ASSERT_TRUE(backend) << error;
    ASSERT_EQ(backend->DesktopSize(), (Size{320, 240}));
    SteadyTimeSource clock;
    Desktop desktop(*backend, clock);
    Picture picture;
    ASSERT_TRUE(picture.Create(desktop, {0, 0, 320, 240}));
    desktop.SetMainWindow(&picture);
    picture.SetFocus();
    desktop.RunPending();

    Surface shot;
    ASSERT_TRUE(backend->ReadScreen(shot));
    const Point probes[4] = {{80, 60}, {240, 60}, {80, 180}, {240, 180}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shot.At(probes[i].x, probes[i].y) | 0xFF000000u, kColours[i]) << i;
    const std::string path = (std::filesystem::temp_directory_path() / "wnd_sdl_e2e.png").string();
    ASSERT_TRUE(desktop.SaveScreenshot(path, &error)) << error;
    Surface read;
    ASSERT_TRUE(ReadPng(path, read, &error)) << error;
    EXPECT_EQ(read.At(240, 180), kColours[3]);
    std::filesystem::remove(path);

    int wx = 0, wy = 0;
    SDL_GetWindowPosition(backend->NativeWindow(), &wx, &wy);
    ASSERT_EQ(RunTool({"xdotool", "mousemove", "--sync", std::to_string(wx + 100), std::to_string(wy + 50),
                       "click", "1"}),
              0);
    ASSERT_TRUE(PumpUntil(desktop, [&] { return picture.seen.size() >= 2; }));
    EXPECT_EQ(picture.seen[0], "down 100,50");
    EXPECT_EQ(picture.seen[1], "up");

    picture.seen.clear();
    ASSERT_EQ(RunTool({"xdotool", "key", "a"}), 0);
    ASSERT_TRUE(PumpUntil(desktop, [&] { return picture.seen.size() >= 2; }));
    EXPECT_EQ(picture.seen[0], "key 65");
    EXPECT_EQ(picture.seen[1], "char 97");
    picture.Destroy();
}

}  // namespace
}  // namespace plat::test
