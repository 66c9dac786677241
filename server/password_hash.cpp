/*
 * Wraps libsodium's password strings: hashing yields one text that holds all that checking needs,
 * so no cost is passed to VerifyPassword.
 */
#include "server/password_hash.h"

#include <sodium.h>

namespace server {
namespace {

bool SodiumReady() {
    // sodium_init returns 1 when already initialised, so only a negative result is failure. The
    // static makes the first call happen once even when several threads arrive together.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

HashCost HashCost::Default() {
    return {2, std::size_t(19) << 20};
}

HashCost HashCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost HashCost::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::optional<std::string> HashPassword(std::string_view password, const HashCost& cost) {
    if (!SodiumReady()) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost.operations, cost.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    // The library ends the text with a zero byte, where the copy stops.
    return std::string(out);
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    if (!SodiumReady() || hash.empty()) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
