#pragma once
// The sound thread: requests carry a WAVE resource id and are played one
// after another, each to its end, in the order they were posted; nothing is
// mixed, skipped or cut short. A quit request is queued like any other, so
// the thread ends once the sounds posted before it have been played.
//
// The resource bytes are found through a lookup taken at start (type "wave",
// name "#<id>"); the bytes it returns must stay valid while they play, as the
// program's embedded resources do.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include "platform/audio/wave_sink.h"

namespace plat {

using ResourceLookup =
    std::function<std::optional<std::span<const std::uint8_t>>(std::string_view type, std::string_view name)>;

class SoundThread {
public:
    SoundThread() = default;
    ~SoundThread();  // quits and joins when still running
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // False when already running or when lookup or sink is missing.
    bool Start(ResourceLookup lookup, std::unique_ptr<WaveSink> sink);
    // Queues a sound (the low 16 bits of id name the resource) and returns at
    // once; ignored when the thread is not running.
    void Post(std::uint32_t id);
    // Queues the quit request, waits for the thread to end and then releases
    // the sink on the calling thread, the one that made it.
    void Quit();
    bool IsRunning() const { return m_thread.joinable(); }

private:
    struct Request {
        bool quit = false;
        std::uint16_t id = 0;
    };
    void Push(Request request);
    void Run();
    void PlayResource(std::uint16_t id);

    ResourceLookup m_lookup;
    std::unique_ptr<WaveSink> m_sink;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_queue;
    std::thread m_thread;
};

}  // namespace plat
