#pragma once
// Items of the skinned list box carry a two-character suffix that is never
// shown; its last character marks the item ("0" draws it in the marked colour).
// Characters are UTF-8 code points, so a Cyrillic name loses no half letters.

#include <string>
#include <string_view>

std::string ShownItemText(std::string_view item);
bool IsMarkedItem(std::string_view item);
// The suffix an item renamed in place gets: two blanks, shown as nothing, unmarked.
inline std::string RenamedItem(std::string_view text) { return std::string(text) + "  "; }

// Splits UTF-8 text into its code points; a malformed byte counts as one character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
