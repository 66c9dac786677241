#pragma once
// What the document reaches outside itself: the board view, the main window, the game clock,
// the move log and the sound thread. Each is a small interface, so the document runs headless
// in tests and the real windows plug in as they are built.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "engine/move.h"
#include "engine/search_limit.h"
#include "engine/time_control.h"

struct OptionFlags;
class Board;
class Chess;
class CNetSocket;

// The document owns the connection; the network dialogs reach it through the owner's address.
using NetSocketHolder = std::unique_ptr<CNetSocket>;

// ---- game commands: what the skins dialog chose ---------------------------------------------
// The packs of the board, of the flat pieces and of the perspective pieces.
struct SkinChoice {
    std::string board;
    std::string plain;
    std::string volume;
};

// The board view, as the document uses it.
class ChessView {
public:
    virtual ~ChessView() = default;
    // Repaints every view of the document; the board view is erased and painted before this returns.
    virtual void UpdateAllViews() = 0;
    // Highlights a move's two squares (the engine's move before it is made, a hint).
    virtual void ShowMove(const Move& move) = 0;
    virtual void ClearHighlights() = 0;
    // Highlights a hint for the user when the view's option for it is on.
    virtual void ShowHint() = 0;
    // Draws the board as if the move were made (the pawn on the square it promotes on, while the
    // promotion dialog asks for the piece); a null move goes back to the board as it stands,
    // shown at the next repaint.
    virtual void ShowPendingMove(const Move&) {}
    // Queues a command to the board view's window; it comes back to the document.
    virtual void PostCommand(int id) = 0;

    // ---- game commands: orientation, flat or perspective, skins ---------------------------
    // The view keeps its orientation and its flat/perspective choice in the settings itself. A
    // view that cannot turn or switch keeps the defaults: from White's side, in perspective.
    virtual bool IsTurned() const { return false; }
    virtual void SetTurned(bool) {}
    virtual bool Is2D() const { return false; }
    virtual void ToggleView() {}
    // Loads the chosen packs; the view reports a pack it refuses and keeps the previous one.
    virtual void LoadSkins(const SkinChoice&) {}

    // ---- network play -----------------------------------------------------------------------
    // Queues the game-offer message to the board view's window, which runs the offer dialog
    // outside the socket's receive loop.
    virtual void PostGameOffer() {}
};

// The chat window of a connection (modeless, beside the board).
class ChatWindow {
public:
    virtual ~ChatWindow() = default;
    virtual void AddChatLine(const std::string& from, const std::string& text) = 0;
    // The players list lines, the own one left out.
    virtual void SetPlayers(const std::vector<std::string>& players) = 0;
    virtual void SetInfoText(const std::string& text) = 0;
    virtual void Show(bool /*shown*/) {}
};

// The fading message box: the document's announcements ("Шах!", "Пат!", ...). Modal.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

// Player kinds of the player indicator.
enum PlayerKind { PLAYER_COMPUTER = 0, PLAYER_LOCAL = 1, PLAYER_NETWORK = 2 };

// The main window's services the turn cycle uses.
class ChessFrame {
public:
    virtual ~ChessFrame() = default;
    // The blinking view while the engine (or the remote player) is to move.
    virtual void SetBlink(bool on) = 0;
    virtual void SetPlayerIndicator(int side, int kind) = 0;
    virtual void SetInfoText(const std::string& text) = 0;
    virtual void ShowButton(int id, bool visible) = 0;
    // Runs the promotion dialog ("promotew" or "promoteb") and gives the id of its selected radio
    // button, or 0 when none is selected.
    virtual int RunPromotionDialog(bool white) = 0;
    // Waits whole seconds without handling messages (the engine's move is shown meanwhile).
    virtual void WaitSeconds(int seconds) = 0;
    // Queues a command to the main window (what the busy guard re-posts).
    virtual void PostCommand(int id) = 0;

    // ---- game commands: the dialogs they run ----------------------------------------------
    // Each runs its modal dialog over the main window's face and gives the dialog's result; a
    // window without the dialog answers 2, as a cancel does.
    // The limits are edited in place (the dialog works on their text forms).
    virtual int RunSearchLimitsDialog(SearchLimit& /*primary*/, SearchLimit& /*secondary*/) { return 2; }
    // The dialog writes its boxes into flags only on OK.
    virtual int RunPreferencesDialog(OptionFlags& /*flags*/) { return 2; }
    virtual int RunSkinsDialog(SkinChoice& /*choice*/) { return 2; }
    // The logged moves, one line per move number.
    virtual void RunGameMovesDialog(const std::vector<std::string>& /*lines*/) {}
    // The network chat window, when there is one, is shown only over the perspective board.
    virtual void ShowChatWindow(bool /*shown*/) {}

    // ---- saved positions and games ----------------------------------------------------------
    // The six-slot dialog in one of its modes ("loadboard", "saveboard", "load", "save"); the
    // save modes store the chosen slots through the document themselves.
    virtual int RunSlotDialog(const char* /*mode*/, Chess& /*chess*/) { return 2; }
    // The position set-up dialog on a copy of the board; it leaves the edited position in board
    // and the side-to-move box in blackToMove.
    virtual int RunPositionDialog(Chess& /*chess*/, Board& /*board*/, bool& /*blackToMove*/) { return 2; }
    // The open (save false) or save file dialog for position files, opening in folder; the
    // chosen path, or empty when cancelled.
    virtual std::string RunBoardFileDialog(bool /*save*/, const std::string& /*folder*/) { return {}; }
    // A plain modal message box: a yes/no question (true for yes), or a text with OK.
    virtual bool AskYesNo(std::string_view /*text*/) { return false; }
    virtual void ShowMessageBox(std::string_view /*text*/, std::string_view /*title*/) {}

    // ---- network play -----------------------------------------------------------------------
    // The network dialogs own the socket while they run: they may replace it (the connect
    // dialog makes it) or delete it (the connection broke, result 1010). players is the list the
    // dialogs keep up to date; ownName is the own network name.
    // The connect dialog; after result 1 name holds the name logged in with.
    virtual int RunConnectDialog(NetSocketHolder& /*socket*/, std::vector<std::string>& /*players*/,
                                 std::string& /*name*/) {
        return 2;
    }
    // An offer that has arrived from offerer.
    virtual int RunNewOfferDialog(const std::string& /*offerer*/, const std::string& /*ownName*/,
                                  NetSocketHolder& /*socket*/, std::vector<std::string>& /*players*/) {
        return 2;
    }
    // Our offer to opponent, waiting for the answer; after 1011 (we took an offer instead)
    // opponent names the player who made it.
    virtual int RunOfferDialog(std::string& /*opponent*/, const std::string& /*ownName*/,
                               NetSocketHolder& /*socket*/, std::vector<std::string>& /*players*/) {
        return 2;
    }
    // The private-message dialog; after result 2001 text holds what was typed. The document stays
    // bound to the socket meanwhile.
    virtual int RunSendMessageDialog(const std::string& /*ownName*/, NetSocketHolder& /*socket*/,
                                     std::string& /*text*/) {
        return 2;
    }
    // The chat window for a new connection; null where there is none.
    virtual std::unique_ptr<ChatWindow> CreateChatWindow() { return nullptr; }
    // A question with OK and Cancel (true for OK).
    virtual bool AskOkCancel(std::string_view /*text*/) { return false; }
};

// The game clock as the document drives it: the time-control steps, the engine's reads and
// ticks, and the clock's own one-second timer, which is stopped while the engine searches
// (the search's timer on the clock's window ticks the clock instead).
class ChessClock : public TimeControlClock, public GameClock, public TimerService {
public:
    // The seconds a colour has used, for the time controls and the engine alike.
    int GetUsed(int colour) const override = 0;
    // That colour's time counts up and cannot run out, whatever limit the other side counts down.
    virtual void CountUp(int colour) = 0;
    virtual void Reset() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual int GetRunningColour() const = 0;
    virtual void StartTicking() = 0;
    virtual void StopTicking() = 0;

    // ---- game commands: pausing -----------------------------------------------------------
    // A stopped clock holds its turn in the paused form, so these defaults pause and resume any
    // clock; one with a pause of its own overrides them.
    virtual void Pause() {
        if (IsRunning()) Stop();
    }
    virtual void Resume() {
        if (!IsRunning()) SwitchTo(GetRunningColour());
    }
};

// The sound thread's queue of WAVE and speech codes.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void Post(int code) = 0;
};

// What the document is built with. Any pointer may be null; an empty book gives no book moves.
struct ChessEnvironment {
    EventPump* pump = nullptr;        // the platform's engine pump
    SecondsClock* seconds = nullptr;  // the steady seconds the clock and the search share
    EngineNotifier* notifier = nullptr;
    SoundSink* sound = nullptr;
    class CRegistryKey* settings = nullptr;  // where the options load from and save to
    std::span<const uint8_t> whiteBook;
    std::span<const uint8_t> blackBook;
    uint32_t bookSeed = 1;  // the program passes the time
};
