#pragma once
// Plays an AVI clip for the clip dialog: frames decoded into surfaces at the
// clip's own frame rate, and the clip's sound, if it has one, on an SDL audio
// device (silently skipped when there is none).
//
// The dialog asks NextFrame(now) on a timer; the clip's clock starts at the
// first call. Each answer is a new frame to show, "keep showing the last
// one", or the end of the clip (the last frame has had its time).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/surface.h"

namespace plat {

struct ClipStep {
    enum class Kind { Frame, Wait, End };
    Kind kind = Kind::End;
    // The frame to show: the new one for Frame, the current one for Wait;
    // valid until the next call. Null at the end.
    const Surface* frame = nullptr;
};

class ClipPlayer {
public:
    ClipPlayer();
    ~ClipPlayer();
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    // Opens the clip and decodes its first frame. False, with the reason in
    // error, for a missing file, one that is not an AVI with a video stream
    // we can decode, or one that holds no frame.
    bool Open(const std::string& path, std::string* error = nullptr);
    ClipStep NextFrame(std::int64_t nowMs);
    void Close();

    bool IsOpen() const { return m_state != nullptr; }
    int Width() const;
    int Height() const;
    double FrameRate() const;
    bool HasSound() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace plat
