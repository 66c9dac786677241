#pragma once
// Where things are in a row of the chat window's players list, and what a click there means.
// Pixels from the list's left edge; the click bands exclude their edges.

constexpr int kPlayerNameRight = 76;     // the name, clipped, from 0
constexpr int kPlayerRatingRight = 106;  // "(rating)", clipped, from the name's end
constexpr int kMessageIconX = 106;
constexpr int kGameIconX = 116;  // drawn after the message icon, over its right part
constexpr int kGameBandRight = 126;

enum class PlayerClick { None, Message, Game };

// The band a click at x falls in.
PlayerClick PlayerClickAt(int x);

// The row under y, given the pixels scrolled and the line height of the last painting; -1
// outside the list, and before the first painting (no line height yet).
int PlayerRowAt(int y, double scrollOffset, int lineHeight, int count);
