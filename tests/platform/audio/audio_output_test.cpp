// The program's audio output at start-up: a device that opens is used; one
// that does not leaves the program silent without a word of the sound
// libraries' own on stderr. Each test runs in a process of its own, so SDL and
// ALSA read the environment set here afresh.
#include "platform/audio/audio_output.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

TEST(AudioOutput, UsesADeviceThatOpens) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const plat::AudioOutput audio;
    EXPECT_TRUE(audio.Available()) << audio.Why();
}

TEST(AudioOutput, WithoutADeviceIsSilentAndQuiet) {
    struct Case {
        const char* name;
        const char* driver;
        const char* alsaConfig;  // nullptr: the system's own
    };
    // The first is ALSA with a default device that cannot be opened: left to
    // itself, ALSA writes its look-up errors to stderr.
    const Case cases[] = {
        {"alsa, no device", "alsa", "pcm.!default { type nonesuch }\n"},
        {"no such driver", "nonesuch", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        const std::filesystem::path config =
            std::filesystem::temp_directory_path() / "korv_audio_output.conf";
        if (c.alsaConfig) {
            std::ofstream(config) << c.alsaConfig;
            setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
        }
        testing::internal::CaptureStderr();
        {
            const plat::AudioOutput audio;
            EXPECT_FALSE(audio.Available());
            EXPECT_FALSE(audio.Why().empty());
        }
        std::fflush(stderr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        unsetenv("ALSA_CONFIG_PATH");
        std::filesystem::remove(config);
    }
}

}  // namespace
