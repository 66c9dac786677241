/*
 * Drives a real document through fake windows, a hand-moved clock and one command queue. A drop
 * stores a move and posts a command; RunUntilIdle takes commands from the queue at top level,
 * while a running search takes them through PumpOne, so handlers can nest inside it. Both paths
 * end in Dispatch, which records the search depth and then checks the board and history against
 * the log. Options are global, so the constructor sets the flags and limit it relies on for each
 * fixture.
 */
#include "controller_fixture.h"

#include <algorithm>

#include "engine/movegen.h"

namespace controller_test {

Harness::Harness() {
    ChessEnvironment environment;
    environment.pump = this;
    environment.seconds = &seconds;
    environment.sound = this;
    chess = std::make_unique<Chess>(environment);
    chess->SetView(&view);
    chess->SetFrame(&frame);
    chess->SetAnnouncer(&frame);
    chess->SetClock(&clock);
    // A flag fall calls the document directly, so unless the command is posted again it appears in
    // neither the queue nor the trace.
    clock.onFlag = [this] { chess->OnCommand({ID_LOSS_ON_TIME}); };
    SetFlags(false, false);
    SetLimit(LIMIT_PLIES, 1, 0);
    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", MODE_VS_COMPUTER);
}

Harness::~Harness() {
    // Members declared after chess, such as sounds and trace, would otherwise be destroyed before
    // it; resetting here ends the document while all of them still exist.
    chess.reset();
}

void Harness::SetFlags(bool thinkWhenIdle, bool useBook, bool showCompMove) {
    OptionFlags flags = g_pOptions->GetPreferences();
    flags.thinkWhenIdle = thinkWhenIdle;
    flags.useBook = useBook;
    flags.showCompMove = showCompMove;
    flags.randomizeMoves = 0;
    flags.speech = 0;
    flags.beepAfterMove = 1;
    g_pOptions->SetPreferences(flags);
}

void Harness::SetLimit(int type, int value1, int value2) {
    g_pOptions->SetSearchLimit(SearchLimit(type, value1, value2), 0);
    chess->ResetTimeControls();
}

void Harness::StartFrom(const char* fen, int mode) {
    ASSERT_TRUE(SetFen(chess->GetBoard(), fen)) << fen;
    // ExpectConsistent replays the log from this position, so it must change together with the
    // board.
    startFen = fen;
    chess->SetGameMode(mode);
    chess->ResetGame();
    clock.SwitchTo(chess->GetSideToMove());
    frame.messages.clear();
    sounds.clear();
}

PumpResult Harness::PumpOne() {
    ++pumps;
    maxActiveSeen = std::max(maxActiveSeen, SearchEngine::ActiveSearches());
    // Runs before the queue is looked at, so a command pushed here into an empty queue is
    // dispatched in this same call.
    if (onPump) onPump(pumps);
    if (requestClose) {
        requestClose = false;
        return PumpResult::CloseRequested;
    }
    if (queue.empty()) return PumpResult::Nothing;
    const Posted posted = queue.front();
    // Removed before dispatch because the handler may start a search that pumps this same queue.
    queue.pop_front();
    Dispatch(posted);
    return PumpResult::Dispatched;
}

void Harness::Dispatch(const Posted& posted) {
    if (posted.id == 0) {
        clock.FireTimers();
        ExpectConsistent();
        return;
    }
    ++dispatched;
    // Recorded before the handler runs: a guarded command that arrives in one search and is posted
    // again gives depths 1 and 0, so Count is 2 and CountNested is 1.
    trace.emplace_back(posted.id, SearchEngine::ActiveSearches());
    const bool handled = chess->OnCommand({posted.id});
    if (!handled) {
        unhandled.push_back(posted.id);
        // The main window's own guarded commands hand the turn back when they are done.
        if (Chess::IsGuardedCommand(posted.id) && !chess->IsThinking()) chess->ResumeTurn();
    }
    ExpectConsistent();
}

void Harness::RunUntilIdle(int bound) {
    for (int n = 0; n < bound && !queue.empty(); ++n) {
        const Posted posted = queue.front();
        queue.pop_front();
        Dispatch(posted);
    }
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
}

void Harness::Drop(const char* coordinates) {
    const Board& board = chess->GetBoard();
    const Move move = ParseCoordinateMove(coordinates, board.SideToMove());
    ASSERT_FALSE(move.IsNull()) << coordinates;
    chess->SetDragFrom(move.From());
    // No promotion piece is given, even for a pawn reaching the last rank; the choice is left to
    // the command's handler.
    chess->SetMove(UndoMove(board, move.From(), move.To(), kNoPromotion));
    view.PostCommand(ID_HUMAN_MOVE);
}

std::vector<std::string> Harness::LoggedSan() const {
    std::vector<std::string> out;
    const GameLog& log = chess->GetLog();
    for (int i = 0; i < log.GetCursor(); ++i) out.push_back(log.GetEntry(i)->GetText());
    return out;
}

void Harness::ExpectConsistent() const {
    Board replay;
    ASSERT_TRUE(SetFen(replay, startFen));
    const GameLog& log = chess->GetLog();
    ASSERT_EQ(g_pGameHistory->GetCount(), log.GetCursor());
    // Entries past the cursor are taken-back moves and are not replayed: with four logged and the
    // cursor at 3, entries 0 to 2 are checked.
    for (int i = 0; i < log.GetCursor(); ++i) {
        const LoggedMove* entry = log.GetEntry(i);
        ASSERT_TRUE(IsLegal(replay, *entry)) << i << " " << entry->ToText();
        // Notation depends on the position before the move, while the history hash below belongs
        // to the position after it, so MakeMove stands between the two checks.
        EXPECT_EQ(MoveToSan(replay, *entry), entry->GetText());
        replay.MakeMove(DetailedMove(replay, *entry));
        const HistoryEntry& h = g_pGameHistory->At(i);
        EXPECT_TRUE(MoveEquals(h.move, *entry)) << i;
        EXPECT_EQ(h.hash, replay.Hash()) << i;
    }
    EXPECT_EQ(GetFen(replay), GetFen(chess->GetBoard()));
    EXPECT_EQ(replay.Hash(), chess->GetBoard().Hash());
}

int Harness::Count(int id) const {
    return int(std::count_if(trace.begin(), trace.end(), [id](const auto& t) { return t.first == id; }));
}
int Harness::CountNested(int id) const {
    return int(std::count_if(trace.begin(), trace.end(),
                             [id](const auto& t) { return t.first == id && t.second > 0; }));
}

Move BestMove(const Board& board, const GameHistory& history, int plies) {
    SearchEngine engine{EngineHost{}};
    SearchResult result;
    return engine.Think(board, history, SearchLimit(LIMIT_PLIES, plies, 0), false, result);
}

}  // namespace controller_test
