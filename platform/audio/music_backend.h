#pragma once
// What plays one music file at a time. The player above it decides which
// file; a backend only opens, plays once, and says when a track has ended by
// itself (never when it was stopped or replaced).

#include <functional>
#include <string>

namespace plat {

class MusicBackend {
public:
    using Finished = std::function<void()>;
    virtual ~MusicBackend() = default;

    virtual bool IsAvailable() const = 0;
    // Replaces whatever plays with the file at path, played once. finished
    // may run on any thread; it must only hand the news on.
    virtual bool Play(const std::string& path, Finished finished) = 0;
    virtual void Stop() = 0;
};

}  // namespace plat
