#pragma once
// The three descriptions a skin pack may hold, read into plain values: "BOARD" (board images,
// geometry and highlight artwork), "PLAIN" (the 2D pieces) and "VOLUME" (the 3D pieces).
// Lines end with CR LF or LF; tokens are separated by white space. A text with a missing line, a
// missing or malformed number, or numbers that make no board is refused with a reason.

#include <array>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"

// Sprite order: colour * 6 + piece type - 1 (Black pawn 0 ... White king 11).
constexpr int kSpriteCount = 12;

struct BoardText {
    struct Cell {
        std::string mask;
        int x = 0;
        int y = 0;
    };
    // Line 1: the perspective board (image N and the turned N_).
    std::string image3D;
    int xFarLeft = 0, yFar = 0, xFarRight = 0, yFarRight = 0;
    int xNearLeft = 0, yNear = 0, xNearRight = 0, yNearRight = 0;
    double nearHeight = 1, farHeight = 1;
    // Line 2: the flat board.
    std::string image2D;
    plat::Rect playing;
    // Line 3: the outline that clips reflections and shadows.
    std::array<plat::Point, 4> outline{};
    // Line 4: the flat highlight's three sheets and its one-cell mask.
    std::array<std::string, 3> sheets2D;
    std::string mask2D;
    // Line 5 and the 64 cell lines after it: the perspective highlight, nearest screen row first.
    std::array<std::string, 3> sheets3D;
    std::array<Cell, 64> cells;
};

struct PlainLine {
    std::string name, colour, mask;
};

struct VolumeLine {
    std::string name, colour, mask, reflectionColour, reflectionMask, shadow;
    plat::Point pieceAnchor, reflectionAnchor, shadowAnchor;
};

struct VolumeText {
    double nearScale = 1, farScale = 1;
    std::array<VolumeLine, kSpriteCount> lines;
};

bool ParseBoardText(std::string_view text, BoardText& out, std::string& error);
bool ParsePlainText(std::string_view text, std::array<PlainLine, kSpriteCount>& out, std::string& error);
bool ParseVolumeText(std::string_view text, VolumeText& out, std::string& error);
