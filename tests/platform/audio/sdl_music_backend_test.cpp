/*
 * Runs the SDL music backend against SDL's dummy driver and against a driver name that does not
 * exist. The first test writes a short MP3 with the media writer, plays it in real time and counts
 * end notices; the second checks that Play fails without a device. SDL_AUDIODRIVER is process-wide
 * and is set before a backend is built.
 */
#include "platform/audio/sdl_music_backend.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "media_writer.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Counts end notices, which may come from another thread, so count is changed under the mutex. The
// closures from Make share one count and point at this object.
struct Notice {
    std::mutex mutex;
    std::condition_variable cv;
    int count = 0;
    plat::MusicBackend::Finished Make() {
        return [this] {
            std::lock_guard lock(mutex);
            ++count;
            cv.notify_all();
        };
    }
    bool WaitFor(int n, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        // The predicate is checked first, so a notice that came before the wait is not missed.
        return cv.wait_for(lock, limit, [&] { return count >= n; });
    }
};

}  // namespace

// SDL's dummy driver plays in real time, so a short generated track really
// ends and its notice arrives, without a sound card.
TEST(SdlMusicBackend, PlaysAnMp3ToItsEndAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("korv-mp3-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string track = (dir / "a.mp3").string();
    std::string error;
    ASSERT_TRUE(test_audio::WriteMp3(track, 250, &error)) << error;
    std::ofstream(dir / "bad.mp3") << "not music";

    plat::SdlMusicBackend backend;
    ASSERT_TRUE(backend.IsAvailable());
    plat::SdlMusicBackend second;  // the mixer is one per process
    EXPECT_FALSE(second.IsAvailable());
    EXPECT_FALSE(second.Play(track, nullptr));

    Notice notice;
    EXPECT_FALSE(backend.Play((dir / "bad.mp3").string(), notice.Make()));
    EXPECT_FALSE(backend.Play((dir / "none.mp3").string(), notice.Make()));
    ASSERT_TRUE(backend.Play(track, notice.Make()));
    EXPECT_TRUE(notice.WaitFor(1, 3000ms));

    // Replacing and stopping a track are not its end.
    ASSERT_TRUE(backend.Play(track, notice.Make()));
    ASSERT_TRUE(backend.Play(track, notice.Make()));
    backend.Stop();
    // A timeout is the expected result: the count stays at the 1 from the track that ran out, and
    // the two failed plays added none.
    EXPECT_FALSE(notice.WaitFor(2, 100ms));
    EXPECT_EQ(notice.count, 1);
    fs::remove_all(dir);
}

TEST(SdlMusicBackend, WithoutAnAudioDeviceItIsUnavailable) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        plat::SdlMusicBackend backend;
        EXPECT_FALSE(backend.IsAvailable());
        EXPECT_FALSE(backend.Play("/nonexistent.mp3", nullptr));
        backend.Stop();
    }
    // Put back for tests that run later in the same process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
