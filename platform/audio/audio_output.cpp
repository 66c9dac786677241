#include "platform/audio/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

namespace plat {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports every failed look-up of its configuration on stderr through
// its own handler. SDL loads the library at run time; loading it first (the
// same copy SDL then gets) lets us replace that handler. The library stays
// loaded for the life of the process, as it would under SDL.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
}

}  // namespace

AudioOutput::AudioOutput() {
    SilenceAlsa();
    m_initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_initialised) {
        m_why = SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0) {
        m_why = SDL_GetError();
        return;
    }
    SDL_CloseAudioDevice(device);
    m_available = true;
}

AudioOutput::~AudioOutput() {
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat
