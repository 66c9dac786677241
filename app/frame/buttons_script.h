#pragma once
// The main window's layout script "BUTTONS": one element of the main screen per keyword, with
// coordinates from the face origin. Reading is a pure function from the script's text to the
// elements in script order, so the frame builds from lines that have already been split; any
// word that is no keyword is passed over word by word, as are the numbers that follow it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"

enum class FrameKeyword { Face, Text, Jbut, Display, Clock, Log, Figs, Blink, Info };

struct FrameScriptLine {
    FrameKeyword keyword = FrameKeyword::Face;
    // Face: the image name. Info: the font name. Every other keyword: the rest of its line after
    // the blank that follows the keyword, which its builder reads.
    std::string rest;
    plat::Rect rect;  // Info only: the view's rectangle in face coordinates
    int line = 0;     // 1-based
};

struct FrameScript {
    std::vector<FrameScriptLine> lines;
    // Lines of a keyword whose own columns are malformed (a `face` without a name, an `info`
    // without four numbers and a font); they are left out of lines.
    std::vector<int> faultyLines;
};

// Lines end with LF or CR LF; the last one may lack it.
FrameScript ReadFrameScript(std::string_view text);

const char* FrameKeywordName(FrameKeyword keyword);
