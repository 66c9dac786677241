// The commands around the game: the board's orientation and look, the skins, the preferences,
// the clock, the game-moves list and passing the move.
#include <algorithm>

#include "app/game/game_moves.h"
#include "commands_fixture.h"

namespace commands_test {
namespace {

using Commands = CommandsHarness;

// Turning the board and switching between flat and perspective redraw everything at once; the
// chat window goes with the perspective board.
TEST_F(Commands, RotateAndSwitchRedrawAtOnce) {
    const int updates = view.updates;
    Run(ID_ROTATE_BOARD);
    EXPECT_TRUE(rview.turned);
    EXPECT_EQ(view.updates, updates + 1);
    Run(ID_ROTATE_BOARD);
    EXPECT_FALSE(rview.turned);
    Run(ID_TOGGLE_3D);
    EXPECT_TRUE(rview.flat);
    EXPECT_FALSE(rframe.chatShown);
    Run(ID_TOGGLE_3D);
    EXPECT_FALSE(rview.flat);
    EXPECT_TRUE(rframe.chatShown);
    EXPECT_EQ(view.updates, updates + 4);
}

TEST_F(Commands, SkinsLoadOnlyWhenChosen) {
    Run(ID_SKINS);
    rframe.skinsResult = 1;
    Run(ID_SKINS);
    std::vector<std::string> seen;
    for (const Call& call : calls) seen.push_back(call.what);
    EXPECT_EQ(seen, (std::vector<std::string>{"skins", "skins", "load wood flat round"}));
}

// The preferences are stored back for every result but an Escape that reached the dialog itself;
// the dialog itself writes its boxes only on OK.
TEST_F(Commands, PreferencesStoredBackUnlessEscaped) {
    struct Case {
        int result;
        int beep;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{0, 1}, Case{-1, 1}}) {
        SetFlags(false, false);  // beep after move on
        rframe.preferencesResult = c.result;
        rframe.preferencesBeepAfterMove = 0;
        Run(ID_PREFERENCES);
        EXPECT_EQ(g_pOptions->GetPreferences().beepAfterMove, c.beep) << c.result;
        EXPECT_FALSE(g_pOptions->CanResign());
    }
}

TEST_F(Commands, PauseTellsWhatItDoesBeforeItDoesIt) {
    ASSERT_TRUE(clock.IsRunning());
    Run(ID_PAUSE_CLOCK);
    EXPECT_FALSE(clock.IsRunning());
    seconds.now += 50;  // paused time is charged to nobody
    Run(ID_PAUSE_CLOCK);
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_EQ(frame.messages, (std::vector<std::string>{"Часы Остановлены", "Часы Запущены"}));
    seconds.now += 7;
    DropAndRun("e2e4");
    EXPECT_EQ(clock.GetUsed(WHITE), 7);
    // The command no control sends resumes only.
    Run(ID_PAUSE_CLOCK);
    Run(ID_RESUME_CLOCK);
    EXPECT_TRUE(clock.IsRunning());
    Run(ID_RESUME_CLOCK);
    EXPECT_TRUE(clock.IsRunning());
}

// Once the game has ended its clock stays stopped: neither pause nor a clock reset restart it.
TEST_F(Commands, FinishedGameKeepsItsClockStopped) {
    StartFrom("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", MODE_TWO_PLAYERS);
    DropAndRun("d8h4");
    ASSERT_TRUE(chess->IsGameOver());
    frame.messages.clear();
    for (int id : {ID_PAUSE_CLOCK, ID_RESUME_CLOCK, ID_RESET_CLOCK, ID_PAUSE_CLOCK}) {
        Run(id);
        EXPECT_FALSE(clock.IsRunning()) << id;
    }
    EXPECT_EQ(frame.messages, (std::vector<std::string>{"Часы Остановлены", "Часы Остановлены"}));
    EXPECT_EQ(clock.GetUsed(WHITE) + clock.GetUsed(BLACK), 0);  // the reset did its part
}

TEST_F(Commands, GameMovesListPairsTheMovesByNumber) {
    struct Case {
        const char* fen;
        std::vector<const char*> moves;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {}, {}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         {"e2e4", "e7e5", "g1f3"},
         {"1. e4\te5", "2. Nf3"}},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
         {"c7c5", "g1f3"},
         {"1. ...\tc5", "2. Nf3"}},
    };
    for (const Case& c : cases) {
        StartFrom(c.fen, MODE_TWO_PLAYERS);
        for (const char* move : c.moves) DropAndRun(move);
        Run(ID_SHOW_GAME_MOVES);
        EXPECT_EQ(rframe.gameMoves, c.lines) << c.fen;
    }
    // Taken-back moves are still in the log, and in the list.
    Run(ID_TAKE_BACK);
    EXPECT_EQ(GameMovesLines(chess->GetLog()), (std::vector<std::string>{"1. ...\tc5", "2. Nf3"}));
}

// Passing the move: the other colour is to move, the position's hash and en-passant square agree
// with it, and the record starts afresh from here (the moves before no longer lead to it).
TEST_F(Commands, ChangeSidePassesTheMoveAndStartsTheRecordAfresh) {
    chess->SetGameMode(MODE_TWO_PLAYERS);
    DropAndRun("e2e4");
    Run(ID_GIVE_HINT);
    ASSERT_TRUE(chess->HasHint());
    chess->OnChangeSide();  // its command is not in the queue: the harness replays from its start
    startFen = GetFen(chess->GetBoard());
    EXPECT_EQ(chess->GetSideToMove(), WHITE);
    EXPECT_EQ(chess->GetBoard().Hash(), chess->GetBoard().ComputeHash());
    EXPECT_TRUE(chess->GetBoard().EnPassantSquare(WHITE).IsNone());
    EXPECT_EQ(chess->GetLog().GetTotal(), 0);
    EXPECT_EQ(g_pGameHistory->GetCount(), 0);
    EXPECT_FALSE(chess->HasHint());
    EXPECT_EQ(clock.GetRunningColour(), WHITE);
    EXPECT_TRUE(chess->IsHumanToMove());
    DropAndRun("d2d4");
    EXPECT_EQ(LoggedSan(), (std::vector<std::string>{"d4"}));
    EXPECT_EQ(chess->OnTakeBack(), 1);
    EXPECT_EQ(chess->OnTakeBack(), 0);
    ExpectConsistent();
}

// Against the engine, passing the move to its colour starts it; in check the move is not passed.
TEST_F(Commands, ChangeSideStartsTheEngineOnItsTurnAndNeverInCheck) {
    StartFrom("rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", MODE_VS_COMPUTER);
    chess->OnChangeSide();
    startFen = GetFen(chess->GetBoard());
    EXPECT_FALSE(chess->IsHumanToMove());
    RunUntilIdle();
    EXPECT_EQ(chess->GetLog().GetCursor(), 1);
    EXPECT_TRUE(chess->IsHumanToMove());

    StartFrom("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", MODE_TWO_PLAYERS);
    const std::string fen = GetFen(chess->GetBoard());
    chess->OnChangeSide();
    EXPECT_EQ(GetFen(chess->GetBoard()), fen);
}

}  // namespace
}  // namespace commands_test
