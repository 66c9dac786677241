#pragma once
// Where the sound thread sends a sound: Play returns only when the sound has
// been heard to its end, which is what keeps queued sounds from overlapping.

#include "platform/audio/wave_data.h"

namespace plat {

class WaveSink {
public:
    virtual ~WaveSink() = default;
    virtual void Play(const WaveData& wave) = 0;
};

}  // namespace plat
