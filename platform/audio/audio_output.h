#pragma once
// The program's audio output, opened once at start-up: SDL's audio is started
// and a device is tried, with the sound libraries' own diagnostics silenced
// (ALSA writes a screenful to stderr when there is no card). Without a device
// the program runs silently, and says so once; the sound thread and the music
// are then never made, so nothing tries the missing device again.
//
// Make it on the UI thread before anything else that uses SDL's audio.

#include <string>

namespace plat {

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool Available() const { return m_available; }
    // Why there is no device (SDL's words), when there is none.
    const std::string& Why() const { return m_why; }

private:
    bool m_initialised = false;
    bool m_available = false;
    std::string m_why;
};

}  // namespace plat
