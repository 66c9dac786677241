#pragma once
// The one random sequence the engine uses for the book choice and the "Randomize Moves" term.
// Both formulas assume a generator whose largest value is 32767, so this is the classic linear
// congruential generator with a 15-bit output, not the platform's rand().
#include <cstdint>

class Random15 {
public:
    static constexpr int kMax = 32767;
    virtual ~Random15() = default;
    virtual void Seed(uint32_t seed) { m_state = seed; }
    virtual int Next() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

private:
    uint32_t m_state = 1;
};

// The engine's one sequence, seeded when the opening books are loaded.
Random15& EngineRandom();
