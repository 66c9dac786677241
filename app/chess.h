#pragma once
// The document: the game position and the engine objects, the game mode, whose turn it is and
// what the engine is doing, and the turn cycle of posted commands that moves the game on.
//
// Everything runs on the interface thread, and the document's handlers run re-entrantly inside
// its searches; the turn cycle's state and the rules that keep that sound are in turn_cycle.h.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/chess_command_ids.h"
#include "app/chess_services.h"
#include "app/game_commands.h"
#include "app/game_log.h"
#include "app/saved_games.h"
#include "app/turn_cycle.h"
#include "engine/board.h"
#include "engine/hint_list.h"
#include "engine/move.h"
#include "engine/search.h"
#include "engine/time_control.h"
#include "net/net_sinks.h"
#include "net/notice_queue.h"
#include "platform/wnd/window.h"

class COptions;
class CRegistryKey;
class GameHistory;
class OpeningBook;

// The result of the game-end test.
enum GameEnd { END_NONE = 0, END_MATE = 1, END_STALEMATE = 2, END_DRAW = 3 };

class Chess : public plat::CommandTarget, public NetDocumentSink, public GameCommands {
public:
    explicit Chess(const ChessEnvironment& environment);
    ~Chess() override;
    Chess(const Chess&) = delete;
    Chess& operator=(const Chess&) = delete;

    // ---- the windows around it (any may stay null) ----------------------------------------
    void SetView(ChessView* view) { m_pView = view; }
    void SetFrame(ChessFrame* frame) { m_pFrame = frame; }
    void SetAnnouncer(Announcer* announcer) { m_pAnnouncer = announcer; }
    void SetClock(ChessClock* clock) { m_pClock = clock; }
    // Without a log of its own the document keeps one without a window.
    void SetLog(GameLog* log) { m_pLog = log ? log : &m_ownLog; }

    // ---- the command table (chess_command_table.cpp) ----------------------------------------
    // One row per command id the document takes: its handler, and whether it waits for a running
    // search. A row without a handler is a command of the main window that passes the guard here
    // and runs there.
    struct CommandEntry {
        int id;
        void (*handler)(Chess&);
        bool guarded;
    };
    static std::span<const CommandEntry> Commands();
    static const CommandEntry* FindCommand(int id);
    static bool IsGuardedCommand(int id);
    // Runs the command's handler; false for an id the table does not list.
    bool OnCommand(const plat::Command& command) override;

    // ---- commands of the turn cycle --------------------------------------------------------
    void OnHumanMove();
    void OnGo();
    void OnPonder();
    void OnNewGame() override;
    void OnComputerPlaysWhite() override;
    void OnLossOnTime();

    // ---- the busy guard --------------------------------------------------------------------
    // True while any search runs: the document's own, or a hint search nested in it.
    bool IsThinking() const;
    // Stops a running search and re-posts the last guarded command to the main window; true
    // when it did (the caller returns at once).
    bool StopThinking();
    // What every guarded handler does first: note its id, then the guard.
    bool PassGuard(int id) override;
    // What a guarded command of the main window calls when it is done (a dialog cancelled, say):
    // the engine is started again when its colour is to move, so the game never waits on nobody.
    void ResumeTurn() override;

    // ---- the game --------------------------------------------------------------------------
    // Starts a new game from the position already on the board.
    void ResetGame();
    static bool IsLegalMove(const Board& board, Square from, Square to);
    // A book move or a search under the state's limit; the move found goes to outMove and, as
    // the record of the game, to m_move (m_ponderMove for a search on the user's time).
    void Think(const Board& board, const TimeControlState& state, bool ponder, SearchResult& result,
               Move& outMove);
    // Plays the move (the null move only shows the result) with its log entry, history, redraw
    // and time control; the result, when given, may end the game.
    void ApplyMove(const Move& move, const SearchResult* result, bool log);
    // Shows the text of a mate, stalemate or draw on the board and gives which (a GameEnd);
    // "Check!" otherwise when in check.
    int CheckGameEnd();
    void ShowMessage(std::string_view text);
    void ShowMoveCount();

    void ResetTimeControls() override;
    void AdvanceTimeControl();

    int GetSideToMove() const { return m_board.SideToMove(); }
    void SetEngineColour(int colour) { m_nEngineColour = colour; }
    int GetEngineColour() const { return m_nEngineColour; }
    void SetGameMode(int mode) override { m_nGameMode = mode; }
    // Whether the opening books may still be used in this game (a set-up position turns it off).
    void SetBookAllowed(bool allowed) { m_bBookAllowed = allowed ? 1 : 0; }
    int GetGameMode() const { return m_nGameMode; }
    Board& GetBoard() { return m_board; }
    const Board& GetBoard() const { return m_board; }
    const GameLog& GetLog() const { return *m_pLog; }
    GameLog& GetLog() { return *m_pLog; }
    bool IsHumanToMove() const { return m_turn.IsHumanToMove(); }
    bool IsGameOver() const { return m_turn.IsGameOver(); }
    const SearchResult& GetResult() const { return m_result; }
    const UndoMove& GetMove() const { return m_move; }
    const DetailedMove& GetPonderMove() const { return m_ponderMove; }
    const std::string& GetSan() const { return m_szSan; }
    // The board view stores the picked-up square and the dropped move before it posts
    // ID_HUMAN_MOVE.
    void SetDragFrom(Square square) { m_dragFrom = square; }
    Square GetDragFrom() const { return m_dragFrom; }
    void SetMove(const UndoMove& move) { m_move = move; }
    const TimeControlState& GetTimeControl(int colour) const { return m_timeControl[colour == 1 ? 1 : 0]; }
    SearchEngine& GetEngine() { return *m_pEngine; }
    const OpeningBook* GetBook() const { return m_pBook.get(); }

private:
    // The clock as the engine sees it: whichever clock is attached now.
    class ClockRelay : public GameClock, public TimerService {
    public:
        explicit ClockRelay(Chess& chess) : m_chess(chess) {}
        void Tick() override;
        int GetUsed(int colour) const override;
        bool StartTimer(int id, unsigned periodMs, std::function<void()> onTick) override;
        void StopTimer(int id) override;

    private:
        Chess& m_chess;
    };

    // Whose turn it is now, from the mode, the engine's colour and the game's end.
    bool IsUserSide(int colour) const;
    // After anything that changed the position or the mode: in a game against the engine that
    // is not over, the engine is started when its colour is to move; otherwise the board takes
    // the user's move. The engine never moves for a person.
    void EnsureSomeoneToMove();
    void PostGo();
    void PostToView(int id);
    // The end of the game: its announcement, the clock stopped, no side to move.
    void EndGame(std::string_view text);
    // What every end does before it is announced: the clock and the blinking view stopped, and
    // neither side to move.
    void StopGame();
    // The steps of a new game from the start position, with no busy guard.
    void StartNewGame();
    // The game-end test on the board as it stands (a one-ply search that dispatches nothing).
    int JudgePosition(SearchResult& result);
    // After the engine's move: a mate, stalemate or draw the engine's result did not report.
    void AnnounceEndAfterEngineMove();
    // The position on the board and its place in the game: what a search was started on.
    uint64_t PositionStamp() const;
    // The piece the promotion dialog chose (queen when none).
    int AskPromotionPiece(Square from, Square to);

    int m_nGameMode = MODE_VS_COMPUTER;
    Board m_board;
    ChessView* m_pView = nullptr;
    ChessFrame* m_pFrame = nullptr;
    Announcer* m_pAnnouncer = nullptr;
    ChessClock* m_pClock = nullptr;
    GameLog* m_pLog = nullptr;
    MemoryGameLog m_ownLog;
    SoundSink* m_pSound = nullptr;
    ClockRelay m_clockRelay{*this};
    std::unique_ptr<SearchEngine> m_pEngine;
    std::unique_ptr<SearchEngine> m_pJudge;  // the game-end test's own engine
    SearchResult m_result;
    SearchResult m_ponderResult;  // the line found on the user's time, kept for reuse
    TimeControlState m_timeControl[2];
    Square m_dragFrom;
    UndoMove m_move;
    DetailedMove m_ponderMove;
    std::string m_szSan;
    TurnCycle m_turn;
    int m_bBookAllowed = 1;
    int m_nEngineColour = 0;
    std::unique_ptr<OpeningBook> m_pBook;
    bool m_bNetGame = false;  // a game against a remote player is being played

    // ==== game commands and hints (chess_commands.cpp, chess_hints.cpp) =======================
public:
    // One ply back; 1 when a move was taken back or a search was stopped (the command then runs
    // again), 0 when nothing was logged.
    int OnTakeBack() override;
    // One ply forward through the moves taken back; 1 when a move was replayed or a search was
    // stopped, 0 at the end of the log.
    int OnForward() override;
    void OnSearchLimits();
    void OnPreferences();
    void OnSkins();
    void OnPauseClock();
    void OnResumeClock();
    void OnResetClock();
    void OnToggle3D();
    void OnRotateBoard() override;
    void OnChangeSide();
    void OnShowGameMoves();

    void OnGiveHint() override;
    void OnAnotherHint();
    void OnAcceptHint();
    // Forgets the hint shown: its list, its highlights, and the hint buttons back to SHOW_HINT.
    void CancelHint();
    // The first hint of the position, for the board view's automatic hint; false (out untouched)
    // when there is none or none may be searched now.
    bool ComputeHint(Move& out);
    bool HasHint() const { return m_pHintList != nullptr; }
    const Move& GetHintMove() const { return m_hintMove; }

private:
    // The main window's hint buttons: SHOW_HINT, or ANOTHER and ACCEPT while a hint is shown.
    void ShowHintButtons(bool hintShown);
    // A hint may be searched: the game goes on, a person is to move, and no other hint search
    // runs (a repeated key must not stack searches past the engine's table).
    bool MayComputeHint() const;
    // The kept hint was made for the position on the board.
    bool IsHintCurrent() const;
    // A new HintList on the board, or null when the position changed while it was searched.
    std::unique_ptr<HintList> MakeHintList();
    // After a take-back or a replay: what was searched or predicted belongs to another position.
    void ForgetSearches();
    // The player indicator and the move count for the position now on the board.
    void ShowTurn();

    EngineHost m_hintHost;  // what the hint searches are wired to: the document engine's host
    std::unique_ptr<HintList> m_pHintList;
    Move m_hintMove;          // the hint shown; g_HintMove is overwritten by the automatic hint
    uint32_t m_hintHash = 0;  // the position the kept hint was made for
    int m_hintPly = 0;
    int m_nHintSearches = 0;  // hint lists being built, nested ones included

    // ==== saved positions and games (chess_slots.cpp, chess_position_centre.cpp) ==============
public:
    void OnLoadBoard() override;
    void OnSaveBoard() override;
    void OnPositionCentre();
    // Loads a position file chosen in the open-file dialog, which opens in folder (empty: the
    // current folder).
    void LoadBoardFile(const std::string& folder = {}) override;
    void SaveBoardFile();
    void OnLoadGameRecord();
    void OnSaveGameRecord();
    // Store slot 0 to 5 with the caption; false, after telling the user, when it was not stored.
    bool WriteBoardSlot(int slot, const std::string& caption);
    bool WriteGameSlot(int slot, const std::string& caption);
    // The text of slot 0 to 5 under the prefix ("board" or "game"); empty when there is none.
    std::string ReadSlot(const char* prefix, int slot) const;
    // A set-up position becomes the game's, as a fresh game with the engine on the side not to
    // move; false, after telling the user why, for a position the game cannot be played from.
    bool TakeOverSetUpPosition(const Board& board);

    // Today's local date for the game records; tests give a fixed one.
    void SetDateSource(std::function<CalendarDate()> today) { m_today = std::move(today); }
    CRegistryKey* GetSettings() const { return m_pSettings; }

private:
    // Asks whether to drop the connection; true when the command may go on (not connected, or
    // the user agreed and the connection is gone).
    bool ConfirmDisconnect();
    int GetPositionCentreFlag() const;
    void SetPositionCentreFlag(int value);
    bool WriteSlot(const char* prefix, int slot, const std::string& text);
    enum class PositionStep { Done, LoadSlots, SaveSlots, Centre };
    void RunPositionSteps(PositionStep step);
    PositionStep LoadSlotsStep();
    PositionStep SaveSlotsStep();
    PositionStep PositionCentreStep();
    // The board takes over a set-up position (valid, already checked) as a fresh game.
    void TakeOverPosition(const Board& board);
    // The views, the clock and the player indicator for the fresh game on the board.
    void StartLoadedGameTurn();
    // After a position came in: a fresh game on it, the clock on the side to move, every view.
    void StartLoadedGame();
    // Reads a FEN line into the board; on any fault the start position and the message.
    bool ReadPosition(std::string_view fen);

    CRegistryKey* m_pSettings = nullptr;
    std::function<CalendarDate()> m_today;

    // ==== network play (chess_network.cpp) ===================================================
public:
    // Online: the socket exists and is connected.
    bool IsConnected() const;
    // Drops the connection and the chat window; the game mode and the opponent stay.
    void Disconnect() override;
    // Every message that reaches the document.
    void OnNetMessage(CMessage& message) override;
    void OnConnect() override;
    // The offer that has arrived (the board view runs it from the posted game-offer message).
    void AcceptGameOffer();
    void OfferGame(const std::string& name);
    void StartNetworkGame(bool white);
    // Ends a network game for this side: the opponent forgotten, the rating changed and sent.
    void ReportResult(int delta);
    // After a move either way: a mate, a stalemate or a draw on the board reports its result
    // (mateDelta for the mate, from this side's view).
    void ReportGameEnd(int mateDelta);
    // A game against a remote player is being played (agreed and not ended yet).
    bool IsNetworkGameOn() const { return m_bNetGame; }
    // "" means the opponent.
    void SendPrivateMessage(const std::string& name);
    void OnResign();
    void OnRemind();
    // Online: tells the user the command is not available and returns true.
    bool RefuseInNetworkGame() override;

    // Takes over a logged-in connection, as OnConnect does with the connect dialog's.
    void AdoptConnection(NetSocketHolder socket, const std::string& name,
                         const std::vector<std::string>& players);
    CNetSocket* GetSocket() const { return m_pSocket.get(); }
    const std::string& GetNetName() const { return m_strNetName; }
    const std::string& GetOpponent() const { return m_strOpponent; }
    const std::vector<std::string>& GetPlayers() const { return m_players; }
    ChatWindow* GetChatWindow() const { return m_pChatDlg.get(); }
    // The rating kept for the own name.
    int GetRating() const;

private:
    // A message sent from the own name; nothing without a socket.
    void SendNet(int type, const std::string& to, const void* data = nullptr, int n = -1);
    // After a network dialog: the socket back to the document, the chat window's players list;
    // false (and the connection dropped) when the dialog saw the socket go.
    bool TakeSocketBack();
    // From the opponent (who is not "") to the own name.
    bool IsFromOpponent(const CMessage& message) const;
    void ReceiveMove(const CMessage& message);
    void OnPlayersList(const CMessage& message);
    // The local move just played, sent to the opponent (the human-move handler, online).
    void SendLocalMove();
    // The offer a dialog answered with result: the game starts, or the opponent is forgotten.
    void StartAgreedGame(int result, bool weOffered);
    // Gives the game up: the opponent is told and this side takes the loss.
    void ResignNetworkGame();
    // The colour the local player has in a network game.
    int OwnColour() const { return m_nEngineColour == WHITE ? BLACK : WHITE; }

    std::unique_ptr<ChatWindow> m_pChatDlg;
    std::vector<std::string> m_players;
    NetSocketHolder m_pSocket;
    std::string m_strNetName;
    std::string m_strOpponent;
    // An offer has been posted to the board view or its dialog is open: later offers are declined
    // instead of taking its place.
    bool m_bOfferPending = false;
    // The server's notices to the document, one box at a time.
    NoticeQueue m_serverNotices;
};
