#pragma once
// What a fuzz target checks beyond "no crash". A broken property names itself on stderr and
// aborts, so that libFuzzer keeps the input that broke it as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// The caller's file and line come from the builtins: clang 14's library has no source_location.
inline void Require(bool holds, std::string_view what, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE()) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed at %s:%d: %.*s\n", file, line, int(what.size()), what.data());
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
