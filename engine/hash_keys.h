#pragma once
// The position-hash keys, one per square and piece code (index square * 16 + code). They are
// generated at compile time from a fixed seed, so the program and the tool that builds the
// opening books share one table by construction. Bit 0 of every key is clear: the hash keeps the
// side to move there. All keys are distinct and non-zero.
#include <array>
#include <cstdint>

namespace hash_keys_detail {
constexpr uint64_t kSeed = 0x4B6F7276656E6461ull;

constexpr uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::array<uint32_t, 1024> BuildKeys() {
    std::array<uint32_t, 1024> keys{};
    uint64_t state = kSeed;
    for (int i = 0; i < 1024; ++i) {
        for (;;) {
            uint32_t key = static_cast<uint32_t>(SplitMix(state) >> 32) & ~uint32_t{1};
            bool fresh = key != 0;
            for (int j = 0; j < i && fresh; ++j) fresh = keys[j] != key;
            if (fresh) {
                keys[i] = key;
                break;
            }
        }
    }
    return keys;
}
}  // namespace hash_keys_detail

inline constexpr std::array<uint32_t, 1024> HashKey = hash_keys_detail::BuildKeys();
