/*
 * Checks that ValueProtector makes a private key file, seals and opens values with it, and refuses
 * data that was changed, never sealed, or sealed under another key. One protector creates the key,
 * a second loads the same file, and a third has a key of its own.
 */
#include "platform/store/value_protector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace plat {
namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(ValueProtector, SealsUnderAPrivateKeyFile) {
    const fs::path dir = fs::path(::testing::TempDir()) / "protector";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string key = (dir / "protect.key").string();

    ValueProtector p;
    // The second argument decides whether a missing key file is created.
    EXPECT_FALSE(p.Load(key, false));  // no key yet, none made
    ASSERT_TRUE(p.Load(key, true));
    struct stat st {};
    ASSERT_EQ(::stat(key.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    // The empty string must seal and open like any other value, not be taken for a failure.
    for (const std::string& plain : {std::string(), std::string("пароль secret")}) {
        const auto a = p.Seal(Bytes(plain));
        const auto b = p.Seal(Bytes(plain));
        ASSERT_TRUE(a && b);
        EXPECT_NE(*a, *b);  // fresh nonce each time
        const auto back = p.Unseal(*a);
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }

    // The same key file opens it again; a changed byte or another key does not.
    auto sealed = *p.Seal(Bytes("hunter2"));
    ValueProtector again;
    ASSERT_TRUE(again.Load(key, true));
    EXPECT_TRUE(again.Unseal(sealed).has_value());
    // One flipped bit in the last byte must make Unseal fail outright, not return altered text.
    sealed.back() ^= 1;
    EXPECT_FALSE(again.Unseal(sealed).has_value());
    EXPECT_FALSE(again.Unseal(Bytes("hunter2")).has_value());
    ValueProtector other;
    ASSERT_TRUE(other.Load((dir / "other.key").string(), true));
    EXPECT_FALSE(other.Unseal(*p.Seal(Bytes("x"))).has_value());
}

}  // namespace
}  // namespace plat
