// The document's one command table: every command id the document takes, its handler, and
// whether it waits for a running search (guarded) or runs at once, nested in it (unguarded).
#include <algorithm>

#include "app/chess.h"
#include "app/main_window_ids.h"

std::span<const Chess::CommandEntry> Chess::Commands() {
    constexpr bool kGuarded = true;
    constexpr bool kUnguarded = false;
    // clang-format off
    static constexpr CommandEntry kTable[] = {
        // The turn cycle.
        {ID_HUMAN_MOVE,           [](Chess& c) { c.OnHumanMove(); },          kUnguarded},
        {ID_GO,                   [](Chess& c) { c.OnGo(); },                 kGuarded},
        {ID_PONDER,               [](Chess& c) { c.OnPonder(); },             kGuarded},
        {ID_LOSS_ON_TIME,         [](Chess& c) { c.OnLossOnTime(); },         kGuarded},
        {ID_NEW_GAME,             [](Chess& c) { c.OnNewGame(); },            kGuarded},
        {ID_COMPUTER_PLAYS_WHITE, [](Chess& c) { c.OnComputerPlaysWhite(); }, kGuarded},
        // Game commands and hints.
        {ID_TAKE_BACK,            [](Chess& c) { c.OnTakeBack(); },           kGuarded},
        {ID_FORWARD,              [](Chess& c) { c.OnForward(); },            kGuarded},
        {ID_GIVE_HINT,            [](Chess& c) { c.OnGiveHint(); },           kUnguarded},
        {ID_ANOTHER_HINT,         [](Chess& c) { c.OnAnotherHint(); },        kUnguarded},
        {ID_ACCEPT_HINT,          [](Chess& c) { c.OnAcceptHint(); },         kGuarded},
        {ID_SEARCH_LIMITS,        [](Chess& c) { c.OnSearchLimits(); },       kGuarded},
        {ID_PREFERENCES,          [](Chess& c) { c.OnPreferences(); },        kUnguarded},
        {ID_SKINS,                [](Chess& c) { c.OnSkins(); },              kUnguarded},
        {ID_PAUSE_CLOCK,          [](Chess& c) { c.OnPauseClock(); },         kUnguarded},
        {ID_TOGGLE_3D,            [](Chess& c) { c.OnToggle3D(); },           kUnguarded},
        {ID_ROTATE_BOARD,         [](Chess& c) { c.OnRotateBoard(); },        kUnguarded},
        {ID_CHANGE_SIDE,          [](Chess& c) { c.OnChangeSide(); },         kGuarded},
        {ID_RESET_CLOCK,          [](Chess& c) { c.OnResetClock(); },         kGuarded},
        {ID_RESUME_CLOCK,         [](Chess& c) { c.OnResumeClock(); },        kUnguarded},
        {ID_SHOW_GAME_MOVES,      [](Chess& c) { c.OnShowGameMoves(); },      kUnguarded},
        // Saved positions and games.
        {ID_LOAD_BOARD,           [](Chess& c) { c.OnLoadBoard(); },          kGuarded},
        {ID_SAVE_BOARD,           [](Chess& c) { c.OnSaveBoard(); },          kGuarded},
        {ID_LOAD_GAME_RECORD,     [](Chess& c) { c.OnLoadGameRecord(); },     kGuarded},
        {ID_SAVE_GAME_RECORD,     [](Chess& c) { c.OnSaveGameRecord(); },     kGuarded},
        {ID_SAVE_BOARD_FILE,      [](Chess& c) { c.SaveBoardFile(); },        kUnguarded},
        {ID_POSITION_CENTRE,      [](Chess& c) { c.OnPositionCentre(); },     kGuarded},
        // Network play.
        {ID_CONNECT,              [](Chess& c) { c.OnConnect(); },            kGuarded},
        {ID_PRIVATE_MESSAGE,      [](Chess& c) { c.SendPrivateMessage(""); }, kUnguarded},
        {ID_RESIGN,               [](Chess& c) { c.OnResign(); },             kUnguarded},
        {ID_REMIND,               [](Chess& c) { c.OnRemind(); },             kUnguarded},
        // The main window's commands that chain several of the document's steps (exit, undo,
        // redo, new game, the problems folder): the main window runs them, once they have passed
        // the guard as one.
        {MainWindow::ID_EXIT,     nullptr,                                    kGuarded},
        {MainWindow::ID_UNDO_MOVE, nullptr,                                   kGuarded},
        {MainWindow::ID_REDO_MOVE, nullptr,                                   kGuarded},
        {MainWindow::ID_NEW_GAME, nullptr,                                    kGuarded},
        {MainWindow::ID_PROBLEMS, nullptr,                                    kGuarded},
    };
    // clang-format on
    return kTable;
}

const Chess::CommandEntry* Chess::FindCommand(int id) {
    const std::span<const CommandEntry> table = Commands();
    const auto it =
        std::find_if(table.begin(), table.end(), [id](const CommandEntry& e) { return e.id == id; });
    return it == table.end() ? nullptr : &*it;
}

bool Chess::IsGuardedCommand(int id) {
    const CommandEntry* entry = FindCommand(id);
    return entry && entry->guarded;
}

bool Chess::OnCommand(const plat::Command& command) {
    const CommandEntry* entry = FindCommand(command.id);
    if (!entry) return false;
    if (entry->handler) {
        entry->handler(*this);
        return true;
    }
    // A command of the main window still stops a search first: it goes on to the main window's
    // handler once the search has unwound.
    return PassGuard(command.id);
}
