#pragma once
// A search limit as the limit dialogs edit it: the page (the limit dialog's radio button) and
// the texts of its two edits. Converting back brings the numbers into the dialogs' own bounds,
// which are wider than those the settings reader keeps at the next start.
#include <string_view>

#include "engine/search_limit.h"

struct SearchLimitText {
    static constexpr int kTextSize = 20;  // the terminating NUL included

    int page = 0;
    char text1[kTextSize] = {};
    char text2[kTextSize] = {};

    // Primary pages are the limit types 0 to 4; secondary pages 0, 1, 2 stand for none, a game
    // in N minutes and N moves in M minutes. Always true.
    bool FromLimit(const SearchLimit& limit, bool secondary);
    // Sets the type from the page and only the values that type uses; the other value keeps
    // what limit held. Always true.
    bool ToLimit(SearchLimit* limit, bool secondary) const;

    // Stores a text when it fits (shorter than kTextSize bytes); false leaves the old one.
    static bool SetText(char (&field)[kTextSize], std::string_view text);
};

// The type a page stands for: the page itself for the primary limit, none / game / moves for
// the secondary; a page outside the dialog's range stands for none.
int LimitTypeOfPage(int page, bool secondary);
