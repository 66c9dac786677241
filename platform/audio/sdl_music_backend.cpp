#include "platform/audio/sdl_music_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace plat {

namespace {

// SDL_mixer takes one plain function as its end-of-music hook, with no user
// data; the one live backend's notice is kept here for it. The hook runs on
// the audio thread with the mixer locked, and inside Mix_HaltMusic on the
// caller's, so the notice is cleared before any halt we cause.
std::mutex g_hookMutex;
MusicBackend::Finished g_finished;
bool g_backendLive = false;

void OnMusicFinished() {
    MusicBackend::Finished finished;
    {
        std::lock_guard lock(g_hookMutex);
        finished = std::move(g_finished);
        g_finished = nullptr;
    }
    if (finished) finished();
}

void SetFinished(MusicBackend::Finished finished) {
    std::lock_guard lock(g_hookMutex);
    g_finished = std::move(finished);
}

}  // namespace

SdlMusicBackend::SdlMusicBackend() {
    {
        std::lock_guard lock(g_hookMutex);
        if (g_backendLive) return;
        g_backendLive = true;
        m_owner = true;
    }
    m_sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_sdlAudio) {
        std::fprintf(stderr, "korvendal: no music: %s\n", SDL_GetError());
        return;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        std::fprintf(stderr, "korvendal: no MP3 decoder: %s\n", Mix_GetError());
    m_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (!m_open) {
        std::fprintf(stderr, "korvendal: no music: %s\n", Mix_GetError());
        return;
    }
    Mix_HookMusicFinished(OnMusicFinished);
}

SdlMusicBackend::~SdlMusicBackend() {
    if (m_open) {
        Release();
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
    }
    if (m_sdlAudio) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_owner) {
        std::lock_guard lock(g_hookMutex);
        g_backendLive = false;
    }
}

void SdlMusicBackend::Release() {
    SetFinished(nullptr);
    Mix_HaltMusic();
    if (m_music != nullptr) Mix_FreeMusic(m_music);
    m_music = nullptr;
}

bool SdlMusicBackend::Play(const std::string& path, Finished finished) {
    if (!m_open) return false;
    Release();
    m_music = Mix_LoadMUS(path.c_str());
    if (m_music == nullptr) {
        std::fprintf(stderr, "korvendal: cannot open music %s: %s\n", path.c_str(), Mix_GetError());
        return false;
    }
    SetFinished(std::move(finished));
    if (Mix_PlayMusic(m_music, 1) != 0) {
        std::fprintf(stderr, "korvendal: cannot play music %s: %s\n", path.c_str(), Mix_GetError());
        Release();
        return false;
    }
    return true;
}

void SdlMusicBackend::Stop() {
    if (m_open) Release();
}

}  // namespace plat
