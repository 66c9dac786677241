/*
 * Runs one worker thread that takes sound ids from a queue and plays them through the sink. Post
 * and Quit only add requests, and Run removes them in order. The mutex guards the queue alone:
 * m_lookup and m_sink are set before the thread starts and released after it is joined, so the
 * worker reads them without a lock.
 */
#include "platform/audio/sound_thread.h"

#include <cstdio>
#include <string>

#include "platform/res/resource_module.h"

namespace plat {

SoundThread::~SoundThread() {
    Quit();
}

bool SoundThread::Start(ResourceLookup lookup, std::unique_ptr<WaveSink> sink) {
    if (IsRunning() || !lookup || !sink) return false;
    m_lookup = std::move(lookup);
    m_sink = std::move(sink);
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
    }
    m_thread = std::thread([this] { Run(); });
    return true;
}

void SoundThread::Post(std::uint32_t id) {
    if (!IsRunning()) return;
    Push({false, std::uint16_t(id & 0xFFFFu)});
}

void SoundThread::Quit() {
    if (!IsRunning()) return;
    Push({true, 0});
    m_thread.join();
    m_sink.reset();
    m_lookup = nullptr;
}

void SoundThread::Push(Request request) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(request);
    }
    m_wake.notify_one();
}

void SoundThread::Run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            // The predicate catches a request pushed before the wait began, and sends spurious
            // wake-ups back to sleep.
            m_wake.wait(lock, [this] { return !m_queue.empty(); });
            request = m_queue.front();
            m_queue.pop_front();
        }
        if (request.quit) return;
        // The lock is already released here, so Post does not block for the length of a sound.
        PlayResource(request.id);
    }
}

void SoundThread::PlayResource(std::uint16_t id) {
    const std::string name = ResourceIdName(id);
    const auto bytes = m_lookup("wave", name);
    if (!bytes) return;  // ids without a sound (the speech codes) play nothing
    const auto wave = ParseWave(*bytes);
    if (!wave) {
        std::fprintf(stderr, "korvendal: sound %s is not a playable WAVE; skipped\n", name.c_str());
        return;
    }
    m_sink->Play(*wave);
}

}  // namespace plat
