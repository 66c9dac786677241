#include "platform/audio/sdl_wave_sink.h"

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
