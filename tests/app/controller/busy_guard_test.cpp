// Commands that arrive while the engine searches: guarded ones stop the search and run again
// once it has unwound; unguarded ones run at once, nested, and the search goes on.
#include <algorithm>
#include <map>

#include "app/main_window_ids.h"
#include "controller_fixture.h"

namespace controller_test {
namespace {

struct GuardCase {
    int id;
    bool guarded;
    int movesAfter;  // logged moves once everything has run
};

class BusyGuard : public Harness, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(BusyGuard, CommandArrivingDuringTheEnginesSearch) {
    const GuardCase c = GetParam();
    SetLimit(LIMIT_PLIES, 3, 0);
    onPump = [&](int n) {
        if (n == 5) queue.push_back({c.id, true});
    };
    DropAndRun("e2e4");
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
    // Every command came once during the search.
    EXPECT_EQ(CountNested(c.id), 1) << c.id;
    const int injectedGo = c.id == ID_GO ? 1 : 0;
    if (c.guarded) {
        // Stopped and re-posted: it runs again with no search below it. The engine's move was
        // not applied (unless the command was the engine's own), and the engine was started
        // again when its colour was still to move.
        EXPECT_EQ(Count(c.id) - CountNested(c.id), 1 + injectedGo) << c.id;
        EXPECT_EQ(Count(ID_GO) - injectedGo, c.movesAfter == 0 ? 1 : 2) << c.id;
    } else {
        // Ran at once; the search went on and its move was played.
        EXPECT_EQ(Count(c.id), 1) << c.id;
        EXPECT_EQ(Count(ID_GO), 1) << c.id;
    }
    EXPECT_EQ(chess->GetLog().GetCursor(), c.movesAfter) << c.id;
    EXPECT_TRUE(chess->IsHumanToMove()) << c.id;  // nobody is left waiting on nobody
    EXPECT_EQ(chess->GetSideToMove(), WHITE) << c.id;
    EXPECT_FALSE(frame.blink) << c.id;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BusyGuard,
    ::testing::Values(
        // Guarded commands of the document and of the main window.
        GuardCase{ID_GO, true, 2}, GuardCase{ID_PONDER, true, 2}, GuardCase{ID_NEW_GAME, true, 0},
        GuardCase{ID_COMPUTER_PLAYS_WHITE, true, 2}, GuardCase{ID_TAKE_BACK, true, 0},
        GuardCase{ID_FORWARD, true, 2}, GuardCase{ID_ACCEPT_HINT, true, 2},
        GuardCase{ID_SEARCH_LIMITS, true, 2}, GuardCase{ID_RESET_CLOCK, true, 2},
        GuardCase{ID_LOAD_BOARD, true, 2}, GuardCase{ID_SAVE_BOARD, true, 2},
        GuardCase{ID_LOAD_GAME_RECORD, true, 2}, GuardCase{ID_SAVE_GAME_RECORD, true, 2},
        GuardCase{ID_POSITION_CENTRE, true, 2}, GuardCase{MainWindow::ID_EXIT, true, 2},
        GuardCase{MainWindow::ID_UNDO_MOVE, true, 2}, GuardCase{MainWindow::ID_REDO_MOVE, true, 2},
        GuardCase{MainWindow::ID_NEW_GAME, true, 2}, GuardCase{ID_CONNECT, true, 2},
        // Unguarded: hints, pause, preferences, skins, 2D/3D, rotate, resume clock, game moves, file save.
        GuardCase{ID_GIVE_HINT, false, 2}, GuardCase{ID_ANOTHER_HINT, false, 2},
        GuardCase{ID_PAUSE_CLOCK, false, 2}, GuardCase{ID_PREFERENCES, false, 2},
        GuardCase{ID_SKINS, false, 2}, GuardCase{ID_TOGGLE_3D, false, 2},
        GuardCase{ID_ROTATE_BOARD, false, 2}, GuardCase{ID_RESUME_CLOCK, false, 2},
        GuardCase{ID_SHOW_GAME_MOVES, false, 2}, GuardCase{ID_SAVE_BOARD_FILE, false, 2}),
    [](const auto& info) { return std::to_string(info.param.id); });

// The document's command table against the split the game is built on: every command it takes,
// each once, with whether it waits for a running search.
TEST(CommandTable, ListsEachCommandOnceWithItsGuard) {
    const std::map<int, bool> expected = {
        // Guarded: they stop a running search and run once it has unwound.
        {ID_GO, true},
        {ID_PONDER, true},
        {ID_LOSS_ON_TIME, true},
        {ID_NEW_GAME, true},
        {ID_COMPUTER_PLAYS_WHITE, true},
        {ID_TAKE_BACK, true},
        {ID_FORWARD, true},
        {ID_ACCEPT_HINT, true},
        {ID_SEARCH_LIMITS, true},
        {ID_CHANGE_SIDE, true},
        {ID_RESET_CLOCK, true},
        {ID_LOAD_BOARD, true},
        {ID_SAVE_BOARD, true},
        {ID_LOAD_GAME_RECORD, true},
        {ID_SAVE_GAME_RECORD, true},
        {ID_POSITION_CENTRE, true},
        {ID_CONNECT, true},
        {MainWindow::ID_EXIT, true},
        {MainWindow::ID_UNDO_MOVE, true},
        {MainWindow::ID_REDO_MOVE, true},
        {MainWindow::ID_NEW_GAME, true},
        {MainWindow::ID_PROBLEMS, true},
        // Unguarded: they run at once, nested in the search.
        {ID_HUMAN_MOVE, false},
        {ID_GIVE_HINT, false},
        {ID_ANOTHER_HINT, false},
        {ID_PAUSE_CLOCK, false},
        {ID_PREFERENCES, false},
        {ID_SKINS, false},
        {ID_TOGGLE_3D, false},
        {ID_ROTATE_BOARD, false},
        {ID_RESUME_CLOCK, false},
        {ID_SHOW_GAME_MOVES, false},
        {ID_SAVE_BOARD_FILE, false},
        {ID_PRIVATE_MESSAGE, false},
        {ID_RESIGN, false},
        {ID_REMIND, false},
    };
    std::map<int, bool> table;
    for (const Chess::CommandEntry& entry : Chess::Commands()) {
        EXPECT_TRUE(table.emplace(entry.id, entry.guarded).second) << "listed twice: " << entry.id;
        EXPECT_EQ(Chess::IsGuardedCommand(entry.id), entry.guarded) << entry.id;
    }
    EXPECT_EQ(table, expected);
    EXPECT_FALSE(Chess::IsGuardedCommand(ID_NO_COMMAND));
    EXPECT_EQ(Chess::FindCommand(ID_NO_COMMAND), nullptr);
}

// The guard stays up until the search has returned: two guarded commands dispatched in one
// search both wait for the unwind, and each runs once.
TEST_F(Harness, TwoGuardedCommandsInOneSearchEachRunOnceAfterIt) {
    SetLimit(LIMIT_PLIES, 3, 0);
    onPump = [&](int n) {
        if (n == 3) queue.push_back({MainWindow::ID_EXIT, true});
        if (n == 4) queue.push_back({ID_TAKE_BACK, true});
    };
    DropAndRun("e2e4");
    for (int id : {int(MainWindow::ID_EXIT), ID_TAKE_BACK}) {
        EXPECT_EQ(CountNested(id), 1) << id;
        EXPECT_EQ(Count(id), 2) << id;
    }
    // The take-back took back the user's move; the engine's was never made.
    EXPECT_EQ(chess->GetLog().GetCursor(), 0);
    EXPECT_TRUE(chess->IsHumanToMove());
}

// An offer taken inside a search (the engine thinks, online): the network game starts there
// and then with its colours, and nothing of the search, nor a new game coming back after it,
// changes them.
TEST_F(Harness, ANetworkGameStartedInsideASearchKeepsItsColours) {
    struct Case {
        const char* what;
        bool white;
        bool ponder;  // during thinking on the user's time rather than the engine's move
    };
    const Case cases[] = {
        {"as Black during the engine's move", false, false},
        {"as White during the engine's move", true, false},
        {"as Black while thinking on the user's time", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", MODE_VS_COMPUTER);
        SetLimit(LIMIT_PLIES, c.ponder ? 2 : 4, 0);
        SetFlags(c.ponder, false);
        bool started = false;
        onPump = [&](int) {
            const bool inTheRightSearch = c.ponder ? chess->IsHumanToMove() : !chess->IsHumanToMove();
            if (started || !chess->IsThinking() || !inTheRightSearch) return;
            started = true;
            chess->SetGameMode(MODE_NETWORK);
            chess->StartNetworkGame(c.white);
        };
        DropAndRun("e2e4");
        ASSERT_TRUE(started);
        onPump = nullptr;
        EXPECT_EQ(chess->GetGameMode(), MODE_NETWORK);
        EXPECT_TRUE(chess->IsNetworkGameOn());
        EXPECT_EQ(chess->GetLog().GetCursor(), 0);
        EXPECT_EQ(GetFen(chess->GetBoard()), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        EXPECT_EQ(chess->GetEngineColour(), c.white ? BLACK : WHITE);
        EXPECT_EQ(chess->IsHumanToMove(), c.white);
        EXPECT_EQ(frame.blink, !c.white);
        EXPECT_EQ(Count(ID_NEW_GAME), 0);
        // Only the user's own pieces move, and only on the user's turn.
        DropAndRun("e2e4");
        EXPECT_EQ(chess->GetLog().GetCursor(), c.white ? 1 : 0);
    }
}

}  // namespace
}  // namespace controller_test
