/*
 * Accepts a name only if its length fits and each byte passes one test, so brackets, colons,
 * spaces and control bytes are refused.
 */
#include "server/name_rules.h"

namespace server {
namespace {

bool IsNameByte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= '0' && c <= '9') return true;
    if (c == '_' || c == '-' || c == '.') return true;
    // Windows-1251 Cyrillic: А..я, Ё, ё.
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // The cast matters: where char is signed, Cyrillic bytes would be negative and fail the 0xC0
    // comparison.
    for (const char c : name)
        if (!IsNameByte(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace server
