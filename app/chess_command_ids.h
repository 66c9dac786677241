#pragma once
// The document's command ids and its game modes, named once: the document's command table, the
// windows that post or send these commands (the board view, the clock, the main window's buttons
// and accelerators) and the tests all use these names.

enum GameMode { MODE_VS_COMPUTER = 0, MODE_TWO_PLAYERS = 1, MODE_NETWORK = 2 };

// ---- the turn cycle -------------------------------------------------------------------------
constexpr int ID_HUMAN_MOVE = 1043;  // the board view, after a legal drop
constexpr int ID_GO = 2045;
constexpr int ID_PONDER = 1044;
constexpr int ID_LOSS_ON_TIME = 1047;  // the clock, when a side's time runs out
constexpr int ID_NEW_GAME = 1036;
constexpr int ID_COMPUTER_PLAYS_WHITE = 1042;
// An id no handler has: what the busy guard would re-post before any guarded command ran.
constexpr int ID_NO_COMMAND = 1046;

// ---- game commands and hints ----------------------------------------------------------------
constexpr int ID_TAKE_BACK = 1030;
constexpr int ID_FORWARD = 1031;
constexpr int ID_GIVE_HINT = 1032;
constexpr int ID_ROTATE_BOARD = 1034;
constexpr int ID_SHOW_GAME_MOVES = 1035;
constexpr int ID_RESUME_CLOCK = 1038;
constexpr int ID_RESET_CLOCK = 1039;
constexpr int ID_ACCEPT_HINT = 2040;
constexpr int ID_ANOTHER_HINT = 2041;
constexpr int ID_SEARCH_LIMITS = 2042;
constexpr int ID_CHANGE_SIDE = 2048;
constexpr int ID_TOGGLE_3D = 2050;
constexpr int ID_PREFERENCES = 2051;
constexpr int ID_PAUSE_CLOCK = 2052;
constexpr int ID_SKINS = 2054;

// ---- saved positions and games --------------------------------------------------------------
constexpr int ID_LOAD_BOARD = 1024;
constexpr int ID_SAVE_BOARD = 1025;
constexpr int ID_LOAD_GAME_RECORD = 1026;
constexpr int ID_SAVE_GAME_RECORD = 1027;
constexpr int ID_SAVE_BOARD_FILE = 1049;
constexpr int ID_POSITION_CENTRE = 1053;
// Results of the slot dialog: a slot's edit id, the set-up board, or cancel (2).
constexpr int ID_FIRST_SLOT = 2001;
constexpr int ID_LAST_SLOT = 2006;
constexpr int ID_SLOT_GAME_POSITION = 2008;
// Results of the position set-up dialog besides close, cancel and Escape.
constexpr int ID_SETUP_START = 2004;
constexpr int ID_SETUP_QUICK_LOAD = 2031;
constexpr int ID_SETUP_QUICK_SAVE = 2032;

// ---- network play ---------------------------------------------------------------------------
constexpr int ID_CONNECT = 2043;          // the new-game dialog's network choice
constexpr int ID_PRIVATE_MESSAGE = 1050;  // Ctrl+M
constexpr int ID_RESIGN = 1051;           // Ctrl+R
constexpr int ID_REMIND = 1052;           // Ctrl+S
// Results of the private-message dialog.
constexpr int ID_SEND_MESSAGE = 2001;
