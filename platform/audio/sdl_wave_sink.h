#pragma once
// Plays sounds on an SDL audio device. The device is opened for the format of
// the first sound and kept while later sounds share it. Without an audio
// device (or with SDL's audio unavailable) sounds are dropped silently.
//
// Construct on the thread that owns SDL's initialisation (the UI thread); Play
// may then run on the sound thread.

#include <cstdint>

#include "platform/audio/wave_sink.h"

namespace plat {

class SdlWaveSink : public WaveSink {
public:
    SdlWaveSink();
    ~SdlWaveSink() override;
    SdlWaveSink(const SdlWaveSink&) = delete;
    SdlWaveSink& operator=(const SdlWaveSink&) = delete;

    void Play(const WaveData& wave) override;
    bool IsAvailable() const { return m_initialised; }

private:
    bool OpenFor(const WaveFormat& format);
    void CloseDevice();

    bool m_initialised = false;
    std::uint32_t m_device = 0;
    WaveFormat m_format;
    int m_bufferMs = 0;
};

}  // namespace plat
