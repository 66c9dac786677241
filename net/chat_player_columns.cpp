/*
 * Turns a click position into an icon band and a list row.
 */
#include "net/chat_player_columns.h"

PlayerClick PlayerClickAt(int x) {
    if (x > kMessageIconX && x < kGameIconX) return PlayerClick::Message;
    if (x > kGameIconX && x < kGameBandRight) return PlayerClick::Game;
    return PlayerClick::None;
}

int PlayerRowAt(int y, double scrollOffset, int lineHeight, int count) {
    if (lineHeight <= 0) return -1;
    const double position = (y + scrollOffset) / lineHeight;
    // Tested before the cast, which truncates toward zero and would make -0.5 row 0.
    if (position < 0) return -1;
    const int row = static_cast<int>(position);
    return row < count ? row : -1;
}
