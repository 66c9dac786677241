/*
 * Gives a dialog test a disk folder of its own and a simulated desktop, so that it can write skin
 * packs, send clicks and keys, and compare pixel colours. SetUp makes the folder and opens the
 * settings key before the test body runs; TearDown closes the key and deletes the whole tree. The
 * backend and the desktop share one manual clock, which Click also moves forward.
 */
#pragma once
// A folder of skin packs for one test (the default pack and copies of it with some entries
// replaced or left out), a settings key beside it, and a headless desktop to run dialogs on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/input.h"
#include "platform/wnd/window.h"
#include "skinui/registry_key.h"
#include "skinui/skin_image.h"
#include "tests/app/boardview/test_packs.h"
#include "tests/platform/image/test_jpeg.h"

namespace skinstest {

namespace fs = std::filesystem;

// A flat-colour JPEG as a pack entry's text.
inline std::string SolidJpeg(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // The channels are handed on blue first, while callers here name them red first.
    const auto bytes = testjpeg::Solid(w, h, b, g, r);
    return {bytes.begin(), bytes.end()};
}

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8040 reads as 255, 128,
// 64.
inline int Red(plat::Pixel p) {
    return int((p >> 16) & 0xFF);
}
inline int Green(plat::Pixel p) {
    return int((p >> 8) & 0xFF);
}
inline int Blue(plat::Pixel p) {
    return int(p & 0xFF);
}
// The tolerance applies to each channel separately and is inclusive; JPEG is lossy, so exact
// equality would be too strict.
inline bool Near(plat::Pixel p, int r, int g, int b, int tolerance = 6) {
    return std::abs(Red(p) - r) <= tolerance && std::abs(Green(p) - g) <= tolerance &&
           std::abs(Blue(p) - b) <= tolerance;
}

template <int Width, int Height>
class SkinsTest : public testing::Test {
protected:
    // Declaration order matters: the backend is built from the clock, the desktop from both, and
    // folder from root.
    plat::ManualTimeSource clock{1'000'000};
    plat::HeadlessBackend backend{{Width, Height}, clock};
    plat::Desktop desktop{backend, clock};
    // The process id and test name keep tests running in parallel out of each other's files.
    fs::path root =
        fs::path(testing::TempDir()) / ("skins_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string folder = (root / "skin").string();
    CRegistryKey settings;

    void SetUp() override {
        // Clears what an interrupted run with the same name may have left.
        fs::remove_all(root);
        fs::create_directories(folder);
        ASSERT_EQ(settings.OpenFolder((root / "settings").string()), 0) << settings.LastError();
        CSkinImage::SetMissingResourceNotice(IgnoreMissing);
        backend.SetIdleTimeLimit(5000);
    }
    void TearDown() override {
        // The key is closed before its files are deleted, and the static notice is reset so that
        // it does not carry over into the next test.
        settings.Close();
        CSkinImage::SetMissingResourceNotice(nullptr);
        fs::remove_all(root);
    }
    static void IgnoreMissing(const std::string&) {}

    // folder/relative.zip: the default pack with entries replaced (nullopt: left out).
    void Pack(const std::string& relative,
              const std::map<std::string, std::optional<std::string>>& changes = {}) {
        const fs::path at = fs::path(folder) / relative;
        testpacks::WritePack(at.parent_path().string(), at.filename().string(), changes);
    }
    void File(const std::string& relative, const std::string& bytes) {
        fs::create_directories((fs::path(folder) / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before File returns.
        std::ofstream(fs::path(folder) / relative, std::ios::binary) << bytes;
    }

    void Click(plat::Point p) {
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, p, plat::MouseButton::None));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        // Far enough apart that two clicks never make a double-click.
        clock.Advance(1000);
    }
    void Click(const plat::Window& w) {
        // Aims at the middle of the client area: for 80 by 20 that is (40, 10), converted to
        // desktop coordinates.
        Click(w.ToDesktop({w.ClientRect().Width() / 2, w.ClientRect().Height() / 2}));
    }
    void Press(int key) {
        desktop.InjectInput(
            plat::InputEvent::Key(plat::EventType::KeyDown, key, 0, plat::ControlText(key, 0)));
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyUp, key, 0));
    }
};

}  // namespace skinstest
