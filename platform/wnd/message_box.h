#pragma once
// The plain message box: a title, lines of text and a row of buttons, modal,
// centred on the desktop.

#include <string_view>

namespace plat {

class Desktop;

enum class MessageBoxButtons { Ok, OkCancel, YesNo };

// Ids of the buttons (OK and Cancel are kIdOk and kIdCancel).
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// Runs the box until a button is chosen and returns its id. Enter chooses the
// focused button (the first one at the start); Escape chooses Cancel, or OK
// in a box with OK alone, and does nothing in a Yes/No box. -1 when the
// program quits first.
int ShowMessageBox(Desktop& desktop, std::string_view text, std::string_view title,
                   MessageBoxButtons buttons = MessageBoxButtons::Ok);

}  // namespace plat
