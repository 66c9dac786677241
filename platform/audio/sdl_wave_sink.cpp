#include "platform/audio/sdl_wave_sink.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace plat {

namespace {

SDL_AudioFormat SdlFormat(int bits) {
    switch (bits) {
        case 8:
            return AUDIO_U8;
        case 16:
            return AUDIO_S16LSB;
        default:
            return AUDIO_S32LSB;
    }
}

// How long past a sound's own length we wait for a device that stopped
// consuming before giving up on it, so a wedged device cannot hang the thread.
constexpr std::int64_t kStallSlackMs = 1000;

}  // namespace

SdlWaveSink::SdlWaveSink() {
    m_initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_initialised) std::fprintf(stderr, "korvendal: no sound: %s\n", SDL_GetError());
}

SdlWaveSink::~SdlWaveSink() {
    CloseDevice();
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlWaveSink::CloseDevice() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    m_device = 0;
}

bool SdlWaveSink::OpenFor(const WaveFormat& format) {
    if (m_device != 0 && m_format == format) return true;
    CloseDevice();
    SDL_AudioSpec want{};
    want.freq = format.sampleRate;
    want.format = SdlFormat(format.bitsPerSample);
    want.channels = std::uint8_t(format.channels);
    // A buffer of about 20 ms: short enough that the end of a sound is noticed
    // promptly, long enough not to underrun.
    want.samples = 256;
    while (std::int64_t(want.samples) * 1000 < std::int64_t(format.sampleRate) * 20) want.samples *= 2;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts from our format to whatever the device takes.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) return false;
    m_format = format;
    m_bufferMs = have.freq > 0 ? int(std::int64_t(have.samples) * 1000 / have.freq) : 0;
    return true;
}

void SdlWaveSink::Play(const WaveData& wave) {
    if (!m_initialised || wave.samples.empty()) return;
    if (!OpenFor(wave.format)) return;
    if (SDL_QueueAudio(m_device, wave.samples.data(), Uint32(wave.samples.size())) != 0) return;
    SDL_PauseAudioDevice(m_device, 0);
    const std::int64_t deadline = std::int64_t(SDL_GetTicks64()) + wave.DurationMs() + kStallSlackMs;
    while (SDL_GetQueuedAudioSize(m_device) > 0 && std::int64_t(SDL_GetTicks64()) < deadline) {
        const std::int64_t left = std::int64_t(SDL_GetQueuedAudioSize(m_device)) * 1000 /
                                  std::max(1, wave.format.sampleRate * wave.format.BytesPerFrame());
        SDL_Delay(Uint32(std::clamp<std::int64_t>(left, 1, 10)));
    }
    // The queue is empty once SDL has taken the last samples; the device still
    // has to play its own buffer before the sound is really over.
    SDL_Delay(Uint32(m_bufferMs));
    SDL_ClearQueuedAudio(m_device);
    SDL_PauseAudioDevice(m_device, 1);
}

}  // namespace plat
