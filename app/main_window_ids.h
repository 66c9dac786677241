#pragma once
// The main window's command ids, named once: the buttons of its layout script "BUTTONS", its
// accelerators and the results of its new-game dialog. Buttons that carry a document command
// carry the document's id.
#include "app/chess_command_ids.h"

namespace MainWindow {

enum Command : int {
    ID_EXIT = 2000,
    ID_SHOW_HINT = 2004,
    ID_LOAD_GAME = 2008,
    ID_NEW_GAME = 2010,
    ID_SAVE_GAME = 2012,
    ID_NETWORK = 2014,
    ID_ROTATE_BOARD = 2029,
    ID_ACCEPT = ID_ACCEPT_HINT,
    ID_ANOTHER = ID_ANOTHER_HINT,
    ID_ABOUT = 2044,
    ID_UNDO_MOVE = 2046,
    ID_REDO_MOVE = 2047,
    ID_PREFERENCES = ::ID_PREFERENCES,
    ID_SOUND_FX = 2053,
    ID_RULES_HELP = 2056,
    ID_FACE_HELP = 2057,
    ID_SERVER = 2058,
    ID_VISUAL_FX = 2060,
    ID_PROBLEMS = 2080,
    // Enter as a key gives a command nobody takes, so it never reaches the board as a character.
    ID_ENTER_KEY = 40001,
};

// Results of the new-game dialog.
enum NewGameResult : int {
    NEW_BLACK = 2000,
    NEW_WHITE = 2001,
    NEW_CANCEL = 2002,
    NEW_NETWORK = 2003,
    NEW_TWO_PLAYERS = 2004,
};

}  // namespace MainWindow
