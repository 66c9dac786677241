#pragma once
// Account passwords are kept only as salted, deliberately slow hashes
// (Argon2id through libsodium), never as the text clients send.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The work one hash costs. The default is libsodium's interactive level;
// tests choose the minimum so that a log-in costs microseconds.
struct HashCost {
    unsigned long long operations;
    std::size_t memoryBytes;

    static HashCost Interactive();
    static HashCost Minimum();
};

// The encoded hash (salt and cost included), or nothing when the library
// cannot start or runs out of memory.
std::optional<std::string> HashPassword(std::string_view password, const HashCost& cost);

// True when password matches a hash that HashPassword made.
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace server
