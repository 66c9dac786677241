#pragma once
// Values protected for the current user: sealed with a secret key kept in a
// file that only its owner can read (mode 0600), so the value itself never
// lies in the settings in the clear. The protection is that of the key file's
// permissions, as good as the user's own account.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {

class ValueProtector {
public:
    ValueProtector() = default;
    ~ValueProtector();
    ValueProtector(const ValueProtector&) = delete;
    ValueProtector& operator=(const ValueProtector&) = delete;

    // Reads the key file; with create, makes a new random key first when the
    // file does not exist (safely against another process doing the same).
    bool Load(const std::string& keyPath, bool create, std::string* error = nullptr);
    bool IsLoaded() const { return m_loaded; }
    void Unload();

    // Seals a value under a fresh random nonce.
    std::optional<std::vector<std::uint8_t>> Seal(std::span<const std::uint8_t> plain) const;
    // The original value, or nothing for a sealed value that does not open
    // under this key (another key, damaged bytes, not sealed at all).
    std::optional<std::vector<std::uint8_t>> Unseal(std::span<const std::uint8_t> sealed) const;

private:
    static constexpr std::size_t kKeyBytes = 32;
    std::array<std::uint8_t, kKeyBytes> m_key{};
    bool m_loaded = false;
};

}  // namespace plat
