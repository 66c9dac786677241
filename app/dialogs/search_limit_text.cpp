/*
 * Converts between a search limit and the page and texts its dialogs edit. FromLimit picks the
 * page and formats the numbers; ToLimit maps the page back to a type, parses the texts and forces
 * them into range. Bad input is thus never reported, only replaced by a usable number.
 */
#include "app/dialogs/search_limit_text.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reads a decimal integer the way the edits are meant to be read (leading blanks, a sign,
// digits, anything after them ignored), with no number reading as 0; numbers beyond int
// saturate instead of overflowing.
int ReadNumber(const char* text) {
    // strtoll itself saturates at the limits of long long, so even longer digit strings end up at
    // the int bounds.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

void Format(char (&field)[SearchLimitText::kTextSize], int value) {
    std::snprintf(field, sizeof field, "%d", value);
}

// Zero, which also stands for an empty text, gives 2; 25 and -3 both give 20.
int Plies(int v) {
    return v == 0 ? 2 : (v > 20 || v < 0) ? 20 : v;
}
// Zero gives 1; 5000 and -5 both give 1000.
int Seconds(int v) {
    return v == 0 ? 1 : (v > 1000 || v < 0) ? 1000 : v;
}
// Unlike the two above, a negative number gets the default: 0 and -5 give 10, while 600 with an
// upper bound of 500 gives 500.
int Bounded(int v, int upper) {
    return v < 1 ? 10 : v > upper ? upper : v;
}

}  // namespace

int LimitTypeOfPage(int page, bool secondary) {
    if (secondary) {
        static constexpr int kTypes[] = {LIMIT_NONE, LIMIT_GAME, LIMIT_TOURNAMENT};
        return page >= 0 && page < 3 ? kTypes[page] : LIMIT_NONE;
    }
    // Primary pages need no table, which holds only while the limit types keep their numbering.
    return page >= LIMIT_PLIES && page <= LIMIT_NONE ? page : LIMIT_NONE;
}

bool SearchLimitText::SetText(char (&field)[kTextSize], std::string_view text) {
    // Refuses rather than cuts: 19 bytes fit with the NUL, 20 do not.
    if (text.size() >= std::size_t(kTextSize)) return false;
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
    return true;
}

bool SearchLimitText::FromLimit(const SearchLimit& limit, bool secondary) {
    // Cleared first, so an edit the type does not use shows empty.
    text1[0] = '\0';
    text2[0] = '\0';
    switch (limit.GetType()) {
        case LIMIT_PLIES:
        case LIMIT_SECONDS:
            // The secondary dialog has no page for plies or seconds, so such a limit opens as
            // none.
            page = secondary ? 0 : limit.GetType();
            Format(text1, limit.Value1());
            break;
        case LIMIT_GAME:
            page = secondary ? 1 : 2;
            // A game keeps its minutes in the second value but shows them in the first edit;
            // ToLimit reverses this.
            Format(text1, limit.Value2());
            break;
        case LIMIT_TOURNAMENT:
            page = secondary ? 2 : 3;
            Format(text1, limit.Value1());
            Format(text2, limit.Value2());
            break;
        default:
            // None, or a type no page shows.
            page = secondary ? 0 : LIMIT_NONE;
            break;
    }
    return true;
}

bool SearchLimitText::ToLimit(SearchLimit* limit, bool secondary) const {
    if (!limit) return true;
    const int type = LimitTypeOfPage(page, secondary);
    const int first = ReadNumber(text1);
    const int second = ReadNumber(text2);
    int value1 = limit->Value1();
    int value2 = limit->Value2();
    switch (type) {
        case LIMIT_PLIES:
            value1 = Plies(first);
            break;
        case LIMIT_SECONDS:
            value1 = Seconds(first);
            break;
        case LIMIT_GAME:
            value2 = Bounded(first, 500);
            break;
        case LIMIT_TOURNAMENT:
            // 40 moves with an empty minutes text become 40 moves in 10 minutes; 300 moves become
            // 200.
            value1 = Bounded(first, 200);
            value2 = Bounded(second, 500);
            break;
        default:
            break;
    }
    limit->Set(type, value1, value2);
    return true;
}
