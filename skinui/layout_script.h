#pragma once
// The layout-script language of the skinned dialogs: a header line naming the
// face and the dialog's place, then one control per line, introduced by a
// keyword. The reader is a pure function from the script's text to parsed
// control descriptions, so every dialog builds from data that has already been
// checked; a malformed line is reported with its number and left out, and the
// lines after it read as if it were not there.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"

// `but` buttons draw from bitmap resources, `jbut` from JPEG images, `jbutd`
// adds a disabled look.
enum class ButtonKind { But, Jbut, Jbutd };

struct ButtonSpec {
    ButtonKind kind = ButtonKind::Jbut;
    std::string style;  // "check", "radio", "left", "right", "type" or empty
    int state = -1;     // -1 push button, 0 a two-state button (off)
    std::string name;
    int id = 0;
    int x = 0;
    int y = 0;
};

struct EditSpec {
    std::string name;
    bool readOnly = false;
    int id = 0;
    plat::Rect rect;
    plat::Pixel textColour = 0;
    plat::Pixel backColour = 0;
};

struct StaticSpec {
    std::string name;
    plat::Rect rect;
    plat::Pixel colour = 0;
};

struct TextSpec {
    std::string name;
    plat::Rect rect;  // bottom is top + cell height
    std::string fontImage;
    std::string alphabet;  // the characters of the strip's cells after the blank one
    int cellWidth = 0;
    int cellHeight = 0;
};

struct ListBoxSpec {
    plat::Rect list;
    plat::Pixel backColour = 0;
    plat::Pixel textColour = 0;
    plat::Pixel markedColour = 0;
    plat::Pixel selectionColour = 0;
    std::string thumb;
    plat::Rect track;
};

struct ImageSpec {
    std::string name;
    int x = 0;
    int y = 0;
};

// Lines whose columns belong to controls that read them themselves.
struct ProgressLine {
    std::string rest;
};
struct ViewLine {
    std::string rest;  // everything after "view "
};
struct ScrollBlock {
    std::string body;  // the block's lines, each ended by LF
};

using ScriptControl =
    std::variant<ButtonSpec, EditSpec, StaticSpec, TextSpec, ListBoxSpec, ImageSpec, ProgressLine, ViewLine, ScrollBlock>;

struct ScriptEntry {
    int line = 0;  // 1-based line of the keyword
    ScriptControl control;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct LayoutScript {
    bool headerOk = false;
    std::string face;  // JPEG resource of the face
    int x = 0;         // place of the dialog relative to the caller's origin
    int y = 0;
    std::vector<ScriptEntry> entries;  // in script order
    std::vector<ScriptError> errors;
};

// Reads a whole script. Lines end with LF or CR LF; the last one may lack it.
LayoutScript ReadLayoutScript(std::string_view text);

// Column readers, also used where a control line is built or passed on by code
// (the list box's in-place edit, the main window's buttons). Each returns false
// and names the fault in `error` when the columns do not match.
bool ParseButtonColumns(ButtonKind kind, std::string_view columns, ButtonSpec& out, std::string& error);
bool ParseEditColumns(std::string_view columns, EditSpec& out, std::string& error);
bool ParseStaticColumns(std::string_view columns, StaticSpec& out, std::string& error);
bool ParseTextColumns(std::string_view columns, TextSpec& out, std::string& error);
bool ParseListBoxColumns(std::string_view columns, ListBoxSpec& out, std::string& error);
bool ParseImageColumns(std::string_view columns, ImageSpec& out, std::string& error);

// Splits on blanks (spaces and tabs).
std::vector<std::string_view> SplitScriptWords(std::string_view text);
