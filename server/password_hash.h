#pragma once
// Account passwords are kept only as salted, deliberately slow hashes
// (Argon2id through libsodium), never as the text clients send.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The work one hash costs. The default is Argon2id with two passes over
// 19 MiB, the least that current guidance for password storage accepts: a
// guess costs an attacker as much as it costs us, while a few threads still
// answer hundreds of log-ins a second within a bounded amount of memory.
// libsodium's interactive level (64 MiB) costs four times as much of both.
// Tests choose the minimum so that a log-in costs microseconds. A stored hash
// carries its own cost, so hashes made at any level keep verifying.
struct HashCost {
    unsigned long long operations;
    std::size_t memoryBytes;

    static HashCost Default();
    static HashCost Interactive();
    static HashCost Minimum();
};

// The encoded hash (salt and cost included), or nothing when the library
// cannot start or runs out of memory.
std::optional<std::string> HashPassword(std::string_view password, const HashCost& cost);

// True when password matches a hash that HashPassword made.
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace server
