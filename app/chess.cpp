// The document's life, where it posts its commands, and the game's start.
#include "app/chess.h"

#include <cstdio>
#include <cstring>

#include "app/options.h"
#include "engine/game_history.h"
#include "engine/movegen.h"
#include "engine/opening_book.h"
#include "net/net_socket.h"

Chess::Chess(const ChessEnvironment& environment)
    : m_pSound(environment.sound), m_pSettings(environment.settings) {
    m_pLog = &m_ownLog;
    m_board.SetInitial();
    m_dragFrom.SetNone();
    m_move.Reset();
    m_ponderMove.Reset();
    g_pOptions = new COptions(environment.settings);
    g_pGameHistory = new GameHistory();
    if (!environment.whiteBook.empty() || !environment.blackBook.empty())
        m_pBook = std::make_unique<OpeningBook>(environment.whiteBook, environment.blackBook,
                                                environment.bookSeed, environment.notifier);
    EngineHost host;
    host.pump = environment.pump;
    host.clock = environment.seconds;
    host.timers = &m_clockRelay;
    host.gameClock = &m_clockRelay;
    host.options = g_pOptions;
    host.notifier = environment.notifier;
    m_pEngine = std::make_unique<SearchEngine>(host);
    m_hintHost = host;
    // The game-end test dispatches nothing and starts no timer, so it never runs a handler.
    EngineHost judgeHost;
    judgeHost.clock = environment.seconds;
    m_pJudge = std::make_unique<SearchEngine>(judgeHost);
    m_nEngineColour = m_board.Opponent();
}

Chess::~Chess() {
    Disconnect();
    if (m_pEngine && m_pEngine->IsBusy()) m_pEngine->Abort();
    delete g_pOptions;  // saves itself
    g_pOptions = nullptr;
    delete g_pGameHistory;
    g_pGameHistory = nullptr;
}

// ---- posting commands --------------------------------------------------------------------------

void Chess::PostToView(int id) {
    if (m_pView)
        m_pView->PostCommand(id);
    else if (m_pFrame)
        m_pFrame->PostCommand(id);
}

void Chess::PostGo() {
    if (m_turn.IsGoQueued() || (!m_pView && !m_pFrame)) return;
    m_turn.SetGoQueued(true);
    PostToView(ID_GO);
}

bool Chess::IsUserSide(int colour) const {
    return m_nGameMode == MODE_TWO_PLAYERS || colour != m_nEngineColour;
}

void Chess::EnsureSomeoneToMove() {
    if (m_turn.IsGameOver()) {
        m_turn.SetHumanToMove(false);
        return;
    }
    if (IsUserSide(GetSideToMove())) {
        m_turn.SetHumanToMove(true);
        return;
    }
    m_turn.SetHumanToMove(false);
    if (m_nGameMode == MODE_VS_COMPUTER) PostGo();
}

void Chess::ResumeTurn() {
    EnsureSomeoneToMove();
}

void Chess::ShowMessage(std::string_view text) {
    if (m_pAnnouncer) m_pAnnouncer->ShowMessage(text);
}

void Chess::ShowMoveCount() {
    if (!m_pFrame) return;
    const int count = m_pLog->GetCursor();
    const LoggedMove* last = m_pLog->GetLastEntry();
    // Nothing logged yet (the engine had no move in a fresh position): the count alone.
    char text[64];
    std::snprintf(text, sizeof text, "%i %s", count, last ? last->ToText().c_str() : "");
    if (!last) text[std::strlen(text) - 1] = '\0';
    m_pFrame->SetInfoText(text);
}

// ---- time controls -------------------------------------------------------------------------

namespace {
TimeControlLimits CurrentLimits() {
    TimeControlLimits limits;
    if (g_pOptions) {
        limits.primary = g_pOptions->GetSearchLimit(0);
        limits.secondary = g_pOptions->GetSearchLimit(1);
    }
    return limits;
}
}  // namespace

void Chess::ResetTimeControls() {
    if (m_pClock) {
        ::ResetTimeControls(m_timeControl, CurrentLimits(), *m_pClock);
    } else {
        for (TimeControlState& state : m_timeControl) {
            state = TimeControlState{};
            state.SetLimit(CurrentLimits().primary);
        }
    }
    if (m_bNetGame) {
        // The remote player's time is kept by the remote client under its own limit, which never
        // reaches us: here it only counts up, so its flag can fall on one client alone, its own.
        m_timeControl[m_nEngineColour].SetLimit(SearchLimit(LIMIT_NONE, 0, 0));
        if (m_pClock) m_pClock->CountUp(m_nEngineColour);
    }
}

void Chess::AdvanceTimeControl() {
    if (m_pClock)
        ::AdvanceTimeControl(m_timeControl, CurrentLimits(), g_pGameHistory->GetCount(), GetSideToMove(),
                             *m_pClock);
}

void Chess::ClockRelay::Tick() {
    if (m_chess.m_pClock) m_chess.m_pClock->Tick();
}
int Chess::ClockRelay::GetUsed(int colour) const {
    return m_chess.m_pClock ? m_chess.m_pClock->GetUsed(colour) : 0;
}
bool Chess::ClockRelay::StartTimer(int id, unsigned periodMs, std::function<void()> onTick) {
    // Without a clock there is no window for the timer: the search runs without one.
    return m_chess.m_pClock ? m_chess.m_pClock->StartTimer(id, periodMs, std::move(onTick)) : true;
}
void Chess::ClockRelay::StopTimer(int id) {
    if (m_chess.m_pClock) m_chess.m_pClock->StopTimer(id);
}

// ---- the game ------------------------------------------------------------------------------

bool Chess::IsLegalMove(const Board& board, Square from, Square to) {
    if (!from.IsValid() || !to.IsValid() || board.At(from).IsEmpty()) return false;
    MoveList list;
    MoveGenerator(&board).Generate(list);
    for (const Move& move : list) {
        if (move.From() != from || move.To() != to) continue;
        Board copy = board;
        const int mover = copy.SideToMove();
        copy.MakeMove(DetailedMove(copy, from, to, kNoPromotion));
        return !copy.KingAttacked(mover);
    }
    return false;
}

void Chess::ResetGame() {
    CancelHint();
    delete g_pGameHistory;
    g_pGameHistory = new GameHistory();
    m_pLog->Clear();
    m_move.Reset();
    m_ponderMove.Reset();
    m_szSan.clear();
    m_bBookAllowed = 1;
    m_turn.Restart();
    m_bNetGame = false;
    ResetTimeControls();
    if (m_pClock) m_pClock->Reset();
    m_nEngineColour = m_board.Opponent();
    m_result.Clear();
    m_ponderResult.Clear();
    ShowMoveCount();
}

void Chess::OnNewGame() {
    if (PassGuard(ID_NEW_GAME)) return;
    StartNewGame();
    EnsureSomeoneToMove();
}

void Chess::StartNewGame() {
    m_board.SetInitial();
    if (m_pView) m_pView->ClearHighlights();
    if (m_pView) m_pView->UpdateAllViews();
    ResetGame();
    m_bBookAllowed = 1;
    if (m_pClock) m_pClock->SwitchTo(WHITE);
    if (m_pFrame) m_pFrame->SetPlayerIndicator(GetSideToMove(), PLAYER_LOCAL);
}

// The engine takes the side to move; in a game of two players it only notes the colour, since
// the engine never moves for a person.
void Chess::OnComputerPlaysWhite() {
    if (PassGuard(ID_COMPUTER_PLAYS_WHITE)) return;
    m_nEngineColour = GetSideToMove();
    EnsureSomeoneToMove();
    if (!IsHumanToMove()) {
        if (m_pFrame) m_pFrame->SetPlayerIndicator(GetSideToMove(), m_nGameMode);
    } else if (m_nGameMode == MODE_VS_COMPUTER && g_pOptions && g_pOptions->GetThinkWhenIdle()) {
        PostToView(ID_PONDER);
    }
}
