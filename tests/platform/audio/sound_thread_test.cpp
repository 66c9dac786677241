/*
 * Checks the order, timing and shutdown of SoundThread with a sink that sleeps instead of playing.
 * Posted ids reach Lookup as names such as #997; the wave found there goes to RecordingSink, which
 * logs its first sample byte with start and end times. The log is shared with the sound thread
 * under m_mutex, and tests read it directly only after Quit has returned. Each resource has its
 * own fill byte, so the log shows which sounds were played and in what order.
 */
#include "platform/audio/sound_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "wave_builder.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Played {
    std::uint8_t fill;
    Clock::time_point start;
    Clock::time_point end;
};

// Records every sound it is given, identified by its sample bytes, and takes
// a fixed short time for each, as a device would.
class RecordingSink : public plat::WaveSink {
public:
    RecordingSink(std::vector<Played>& log, std::mutex& mutex, std::chrono::milliseconds length)
        : m_log(log), m_mutex(mutex), m_length(length) {}
    void Play(const plat::WaveData& wave) override {
        const auto start = Clock::now();
        std::this_thread::sleep_for(m_length);
        // Locked after the sleep, so the log is not held while a sound lasts.
        std::lock_guard lock(m_mutex);
        m_log.push_back({wave.samples.empty() ? std::uint8_t(0) : wave.samples[0], start, Clock::now()});
    }

private:
    std::vector<Played>& m_log;
    std::mutex& m_mutex;
    std::chrono::milliseconds m_length;
};

// m_thread is declared last and so destroyed first, while the resources, log and mutex its lookup
// and sink refer to still exist.
class SoundThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_resources["#800"] = test_audio::MakeWave({.fill = 0x80});
        m_resources["#997"] = test_audio::MakeWave({.fill = 0x97});
        m_resources["#998"] = test_audio::MakeWave({.fill = 0x98});
    }
    plat::ResourceLookup Lookup() {
        return [this](std::string_view type,
                      std::string_view name) -> std::optional<std::span<const std::uint8_t>> {
            if (type != "wave") return std::nullopt;
            const auto it = m_resources.find(std::string(name));
            if (it == m_resources.end()) return std::nullopt;
            // A view into m_resources, so the entry must not change while the thread may be using
            // it; tests edit the map before Start.
            return std::span<const std::uint8_t>(it->second);
        };
    }
    bool Start(std::chrono::milliseconds length = 15ms) {
        return m_thread.Start(Lookup(), std::make_unique<RecordingSink>(m_log, m_mutex, length));
    }
    std::vector<std::uint8_t> Fills() {
        std::lock_guard lock(m_mutex);
        std::vector<std::uint8_t> fills;
        for (const auto& p : m_log) fills.push_back(p.fill);
        return fills;
    }

    std::map<std::string, Bytes> m_resources;
    std::vector<Played> m_log;
    std::mutex m_mutex;
    plat::SoundThread m_thread;
};

}  // namespace

TEST_F(SoundThreadTest, PlaysEverySoundToItsEndInPostingOrder) {
    ASSERT_TRUE(Start());
    // 1501 is a speech code without a sound; the high bits of an id are not part of it.
    for (std::uint32_t id : {997u, 998u, 1501u, 0x10000u + 800u, 997u}) m_thread.Post(id);
    m_thread.Quit();
    EXPECT_FALSE(m_thread.IsRunning());
    // Five posts give four sounds: 1501 has no resource, and 0x10000 + 800 is cut to its low 16
    // bits, 800, whose fill is 0x80.
    EXPECT_EQ(Fills(), (std::vector<std::uint8_t>{0x97, 0x98, 0x80, 0x97}));
    for (std::size_t i = 1; i < m_log.size(); ++i) EXPECT_GE(m_log[i].start, m_log[i - 1].end) << i;
}

TEST_F(SoundThreadTest, SkipsAMalformedWaveAndGoesOn) {
    // The size field reads 0x7FFFFFFF, little-endian, in an image of just 12 bytes.
    m_resources["#997"] = Bytes{'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F, 'W', 'A', 'V', 'E'};
    m_resources["#800"].resize(30);  // cut inside the data chunk
    ASSERT_TRUE(Start());
    // Both damaged waves come first, so the 0x98 in the log shows that the thread went on after
    // them.
    for (std::uint32_t id : {997u, 800u, 998u}) m_thread.Post(id);
    m_thread.Quit();
    EXPECT_EQ(Fills(), (std::vector<std::uint8_t>{0x98}));
}

TEST_F(SoundThreadTest, QuitLetsTheSoundsBeforeItEndAndJoins) {
    ASSERT_TRUE(Start(60ms));
    m_thread.Post(997);
    m_thread.Post(998);
    const auto asked = Clock::now();
    m_thread.Quit();
    EXPECT_FALSE(m_thread.IsRunning());
    ASSERT_EQ(Fills().size(), 2u);
    EXPECT_LE(m_log.back().end, Clock::now());
    // Two sounds of 60 ms need about 120 ms; the bound leaves room for the first having started
    // before asked was taken.
    EXPECT_GE(Clock::now() - asked, 100ms);
    // A stopped thread takes no more requests, and can be started again.
    m_thread.Post(997);
    m_thread.Quit();
    EXPECT_EQ(Fills().size(), 2u);
    ASSERT_TRUE(Start(1ms));
    m_thread.Post(800);
    m_thread.Quit();
    EXPECT_EQ(Fills().back(), 0x80);
}

TEST_F(SoundThreadTest, RefusesABadStartAndIgnoresPostsBeforeIt) {
    m_thread.Post(997);
    EXPECT_FALSE(m_thread.Start(nullptr, std::make_unique<RecordingSink>(m_log, m_mutex, 1ms)));
    EXPECT_FALSE(m_thread.Start(Lookup(), nullptr));
    ASSERT_TRUE(Start(1ms));
    // Refused because the thread is already running; the two refusals above did not prevent the
    // good start.
    EXPECT_FALSE(Start(1ms));
    m_thread.Quit();
    m_thread.Quit();  // a second quit is harmless
    EXPECT_TRUE(Fills().empty());
}

TEST_F(SoundThreadTest, DestructionEndsARunningThread) {
    auto thread = std::make_unique<plat::SoundThread>();
    ASSERT_TRUE(thread->Start(Lookup(), std::make_unique<RecordingSink>(m_log, m_mutex, 5ms)));
    thread->Post(998);
    // The destructor waits like Quit: the posted sound is in the log as soon as reset returns.
    thread.reset();
    EXPECT_EQ(Fills(), (std::vector<std::uint8_t>{0x98}));
}
