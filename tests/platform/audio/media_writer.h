#pragma once
// Encodes tiny media files for the tests with libavformat/libavcodec: AVI
// clips (MPEG-4 video, optional PCM sound) and MP3 tracks.

#include <string>

namespace test_audio {

struct ClipRecipe {
    int width = 64;
    int height = 48;
    int frames = 5;
    int fps = 10;
    bool withSound = false;
};

// Frame i is filled with luma 30 + 40 * i, so a test can tell frames apart.
bool WriteAvi(const std::string& path, const ClipRecipe& recipe, std::string* error = nullptr);
bool WriteMp3(const std::string& path, int durationMs, std::string* error = nullptr);

}  // namespace test_audio
