#pragma once
// Music through SDL2_mixer. The mixer is a single instance per process, so is
// this backend: a second one while the first lives reports itself unavailable.
// Without an audio device it is unavailable and plays nothing.

#include <mutex>

#include "platform/audio/music_backend.h"

struct _Mix_Music;

namespace plat {

class SdlMusicBackend : public MusicBackend {
public:
    SdlMusicBackend();
    ~SdlMusicBackend() override;
    SdlMusicBackend(const SdlMusicBackend&) = delete;
    SdlMusicBackend& operator=(const SdlMusicBackend&) = delete;

    bool IsAvailable() const override { return m_open; }
    bool Play(const std::string& path, Finished finished) override;
    void Stop() override;

private:
    void Release();

    bool m_owner = false;
    bool m_sdlAudio = false;
    bool m_open = false;
    _Mix_Music* m_music = nullptr;
};

}  // namespace plat
