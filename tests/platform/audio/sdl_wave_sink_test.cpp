#include "platform/audio/sdl_wave_sink.h"

#include "platform/audio/sound_thread.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

#include "wave_builder.h"

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

std::chrono::milliseconds TimePlay(plat::SdlWaveSink& sink, const std::vector<std::uint8_t>& file) {
    const auto wave = plat::ParseWave(file);
    EXPECT_TRUE(wave);
    const auto start = Clock::now();
    if (wave) sink.Play(*wave);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

}  // namespace

// SDL's dummy driver consumes samples at the real rate, so the time Play takes
// shows that it waits for the sound's end, without needing a sound card.
TEST(SdlWaveSink, PlayReturnsWhenTheSoundHasBeenConsumed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::SdlWaveSink sink;
    ASSERT_TRUE(sink.IsAvailable());
    const auto first = TimePlay(sink, test_audio::MakeWave({.sampleRate = 8000, .frames = 800}));
    EXPECT_GE(first, 90ms);
    EXPECT_LT(first, 600ms);
    // Another format reopens the device and is waited for the same way.
    const auto second = TimePlay(
        sink, test_audio::MakeWave({.channels = 2, .sampleRate = 22050, .bitsPerSample = 8, .frames = 1103}));
    EXPECT_GE(second, 45ms);
    EXPECT_LT(second, 600ms);
}

TEST(SdlWaveSink, WithoutAnAudioDeviceSoundsAreDroppedAtOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    plat::SdlWaveSink sink;
    EXPECT_FALSE(sink.IsAvailable());
    EXPECT_LT(TimePlay(sink, test_audio::MakeWave({.frames = 8000})), 100ms);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The program's own arrangement: the sound thread in front of the SDL sink.
// Two sounds posted at once are heard one after the other; without a device
// the thread still takes them and ends at once.
TEST(SdlWaveSink, BehindTheSoundThreadSoundsFollowEachOther) {
    const std::vector<std::uint8_t> sound =
        test_audio::MakeWave({.sampleRate = 8000, .frames = 480});  // 60 ms
    const plat::ResourceLookup lookup =
        [&](std::string_view, std::string_view name) -> std::optional<std::span<const std::uint8_t>> {
        if (name == "#997" || name == "#998") return std::span<const std::uint8_t>(sound);
        return std::nullopt;
    };
    for (const char* driver : {"dummy", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        plat::SoundThread thread;
        ASSERT_TRUE(thread.Start(lookup, std::make_unique<plat::SdlWaveSink>()));
        const auto start = Clock::now();
        thread.Post(997);
        thread.Post(998);
        thread.Quit();
        const auto took = Clock::now() - start;
        if (std::string_view(driver) == "dummy")
            EXPECT_GE(took, 115ms);
        else
            EXPECT_LT(took, 50ms);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
