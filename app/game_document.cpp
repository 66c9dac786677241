/*
 * Wires the game controller to the desktop, the windows and the dialogs through small adapter
 * classes, so that it calls interfaces and not the windows themselves. The constructor builds the
 * controller with its pump, seconds, notices and settings; AttachFrame later connects the main
 * window, clock and move list, and the board view announces itself through BoardSideLink::SetView.
 * Until a window is connected, the adapters that reach for it do nothing or give a neutral answer.
 * The document owns the adapters and hands out raw pointers to them, so the controller must be
 * detached and destroyed before they go.
 */
#include "app/game_document.h"

#include <iostream>

#include "app/application.h"
#include "app/chat_window_link.h"
#include "app/clock.h"
#include "app/desktop_host.h"
#include "app/display.h"
#include "app/game_moves_dlg.h"
#include "app/game_position_dlg.h"
#include "app/log_view.h"
#include "app/main_frame.h"
#include "app/net_game_dialogs.h"
#include "app/options.h"
#include "app/preferences_dlg.h"
#include "app/promotion_dialog.h"
#include "app/search_limit_dlg.h"
#include "app/skins_dlg.h"
#include "app/slot_dlg.h"
#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/message.h"
#include "platform/wnd/message_box.h"
#include "skinui/file_dialog.h"

// The engine's notices: sounds, messages and the wait cursor around a hint search.
class GameDocument::Notices : public EngineNotifier {
public:
    // The sound sink may be null, in which case notices are silent.
    Notices(plat::Desktop& desktop, SoundSink* sound) : m_desktop(desktop), m_sound(sound) {}
    void PlaySound(int code) override {
        if (m_sound) m_sound->Post(code);
    }
    void ShowMessage(std::string_view text, bool) override {
        // The frame is null until AttachFrame sets it, so earlier messages go to stderr instead of
        // being lost.
        if (frame)
            frame->ShowMessage(std::string(text).c_str());
        else
            std::cerr << text << "\n";
    }
    void BeginWait() override { m_desktop.SetCursor(plat::CursorShape::Wait); }
    void EndWait() override { m_desktop.SetCursor(plat::CursorShape::Arrow); }
    CMainFrame* frame = nullptr;

private:
    plat::Desktop& m_desktop;
    SoundSink* m_sound;
};

// The main window's services and its message box.
class GameDocument::FrameLink : public ChessFrame, public Announcer {
public:
    // One object serves as both the controller's frame and its announcer. The view link is held by
    // reference and its display is read at each use, so a board view that appears after this
    // object is built is still found.
    FrameLink(CMainFrame& frame, CRegistryKey* settings, const ViewLink& view, Chess& chess)
        : m_frame(frame), m_settings(settings), m_view(view), m_chess(chess), m_chatDocument(chess) {}
    void SetBlink(bool on) override { m_frame.SetBlink(on); }
    void SetPlayerIndicator(int side, int kind) override { m_frame.SetPlayerIndicator(side, kind); }
    void SetInfoText(const std::string& text) override { m_frame.SetInfoText(text.c_str()); }
    void ShowButton(int id, bool visible) override {
        if (CSkinButton* b = m_frame.FindButton(id)) b->Show(visible);
    }
    int RunPromotionDialog(bool white) override {
        // The leading :: is required: inside this class the plain name finds the member function,
        // which hides the free one. The slot and position dialogs below need it for the same
        // reason.
        return ::RunPromotionDialog(m_frame, m_frame.FaceOrigin(), white);
    }
    void WaitSeconds(int seconds) override { CChessApp::WaitSeconds(seconds); }
    void PostCommand(int id) override { m_frame.PostCommand(id); }
    void ShowMessage(std::string_view text) override { m_frame.ShowMessage(std::string(text).c_str()); }
    int RunSearchLimitsDialog(SearchLimit& primary, SearchLimit& secondary) override {
        // The dialog edits text copies. Result 2 leaves both limits as they were; any other result
        // converts both texts back. The flag passed to each conversion is false for the primary
        // limit and true for the secondary.
        SearchLimitText primaryText, secondaryText;
        primaryText.FromLimit(primary, false);
        secondaryText.FromLimit(secondary, true);
        const plat::Point origin = m_frame.FaceOrigin();
        const int result = CSearchLimitDlg(&m_frame, &origin, &primaryText, &secondaryText).DoModal();
        if (result != 2) {
            primaryText.ToLimit(&primary, false);
            secondaryText.ToLimit(&secondary, true);
        }
        return result;
    }
    int RunPreferencesDialog(OptionFlags& flags) override {
        const plat::Point origin = m_frame.FaceOrigin();
        return CPreferencesDlg(&origin, &flags, &m_frame).DoModal();
    }
    void RunGameMovesDialog(const std::vector<std::string>& lines) override {
        if (plat::Desktop* desktop = m_frame.GetDesktop()) CGameMovesDlg(lines).Run(*desktop);
    }
    int RunSlotDialog(const char* mode, Chess& chess) override {
        return ::RunSlotDialog(mode, chess, m_frame, m_frame.FaceOrigin());
    }
    int RunPositionDialog(Chess& chess, Board& board, bool& blackToMove) override {
        return ::RunPositionDialog(chess, board, blackToMove, m_view.display, m_frame, m_frame.FaceOrigin());
    }
    std::string RunBoardFileDialog(bool save, const std::string& folder) override {
        std::string path;
        const FileDialogOptions options{save, "Board file (*.kvd)|*.kvd||", "*.kvd", "kvd", folder};
        // An empty string tells the caller that no file was chosen.
        return GetFileName(&m_frame, options, path) ? path : std::string();
    }
    bool AskYesNo(std::string_view text) override {
        plat::Desktop* desktop = m_frame.GetDesktop();
        // Without a desktop no question can be shown, and the answer counts as no.
        return desktop && plat::ShowMessageBox(*desktop, text, "Korvendal", plat::MessageBoxButtons::YesNo) ==
                              plat::kIdYes;
    }
    void ShowMessageBox(std::string_view text, std::string_view title) override {
        if (plat::Desktop* desktop = m_frame.GetDesktop()) plat::ShowMessageBox(*desktop, text, title);
    }
    int RunSkinsDialog(SkinChoice& choice) override {
        const plat::Point origin = m_frame.FaceOrigin();
        // The dialog lists the packs where the board view loads them from.
        CSkinsDlg dialog(&origin, &m_frame, m_settings,
                         m_view.display ? m_view.display->SkinFolder() : plat::SkinFolder());
        const int result = dialog.DoModal();
        // The caller's choice is overwritten only on result 1, so it can be passed in
        // uninitialised to nothing: on other results it keeps its old value.
        if (result == 1) choice = dialog.Chosen();
        return result;
    }

    bool AskOkCancel(std::string_view text) override {
        plat::Desktop* desktop = m_frame.GetDesktop();
        return desktop && plat::ShowMessageBox(*desktop, text, "Korvendal",
                                               plat::MessageBoxButtons::OkCancel) == plat::kIdOk;
    }

    int RunConnectDialog(NetSocketHolder& socket, std::vector<std::string>& players,
                         std::string& name) override {
        // The connect dialog needs the settings key by reference, so a null key ends here with 2,
        // the same result that leaves the limits unchanged in the search limits dialog.
        if (!m_settings) return 2;
        return RunNetConnectDialog(*m_settings, Place(), socket, players, name, nullptr);
    }
    int RunNewOfferDialog(const std::string& offerer, const std::string& ownName, NetSocketHolder& socket,
                          std::vector<std::string>& players) override {
        return RunNetNewOfferDialog(Place(), offerer, ownName, socket, players);
    }
    int RunOfferDialog(std::string& opponent, const std::string& ownName, NetSocketHolder& socket,
                       std::vector<std::string>& players) override {
        return RunNetOfferDialog(Place(), opponent, ownName, socket, players);
    }
    int RunSendMessageDialog(const std::string& ownName, NetSocketHolder& socket,
                             std::string& text) override {
        return RunNetSendMessageDialog(Place(), ownName, socket, text);
    }
    std::unique_ptr<ChatWindow> CreateChatWindow() override {
        return std::make_unique<ChatWindowLink>(m_chatDocument, m_frame.FaceOrigin(), &m_frame);
    }
    void ShowChatWindow(bool shown) override {
        // The controller holds the chat window, so it is asked each time; with no chat window the
        // call does nothing.
        if (ChatWindow* chat = m_chess.GetChatWindow()) chat->Show(shown);
    }

private:
    NetDialogPlace Place() const { return {m_frame.FaceOrigin(), &m_frame}; }
    CMainFrame& m_frame;
    CRegistryKey* m_settings;
    const ViewLink& m_view;
    Chess& m_chess;
    ChessChatDocument m_chatDocument;
};

// Pump, seconds and notices are made in the initialiser list because the environment filled in
// below takes their raw pointers. The sound sink goes both to the notices and to the controller
// directly, and neither it nor the settings key is owned here.
GameDocument::GameDocument(plat::Desktop& desktop, CRegistryKey* settings, SoundSink* sound, Books books,
                           uint32_t seed)
    : m_pump(std::make_unique<DesktopPump>(desktop)),
      m_seconds(std::make_unique<DesktopSeconds>(desktop)),
      m_notices(std::make_unique<Notices>(desktop, sound)),
      m_settings(settings) {
    ChessEnvironment environment;
    environment.pump = m_pump.get();
    environment.seconds = m_seconds.get();
    environment.notifier = m_notices.get();
    environment.sound = sound;
    environment.settings = settings;
    environment.whiteBook = books.white;
    environment.blackBook = books.black;
    environment.bookSeed = seed;
    m_chess = std::make_unique<Chess>(environment);
}

GameDocument::~GameDocument() {
    // The windows are gone by now; the document must not reach them while it ends.
    m_chess->SetView(nullptr);
    // These calls come before the reset so that whatever the controller does while being destroyed
    // finds null pointers and not adapters to closed windows.
    m_chess->SetFrame(nullptr);
    m_chess->SetAnnouncer(nullptr);
    m_chess->SetClock(nullptr);
    m_chess->SetLog(nullptr);
    // Destroyed explicitly while the pump, seconds and notices it was given still exist. Its place
    // as the last member would give the same order; keep it last if members are added.
    m_chess.reset();
}

// Connects everything that needs the main window. The clock and the move list are picked up only
// if their global pointers are already set, so both must be created before this call; one created
// later stays unconnected.
void GameDocument::AttachFrame(CMainFrame& frame) {
    m_notices->frame = &frame;
    m_view.frame = &frame;
    m_frameLink = std::make_unique<FrameLink>(frame, m_settings, m_view, *m_chess);
    m_chess->SetFrame(m_frameLink.get());
    m_chess->SetAnnouncer(m_frameLink.get());
    if (g_pClock) {
        m_clockLink = std::make_unique<ClockWindowAdapter>(*g_pClock);
        m_chess->SetClock(m_clockLink.get());
    }
    if (g_pLogView) {
        m_log = std::make_unique<LogViewGameLog>(*g_pLogView);
        m_chess->SetLog(m_log.get());
    }
}

bool GameDocument::BoardSideLink::GetBeepOnError() const {
    // With no options object the answer is false, although the stored preference defaults to on.
    return g_pOptions && g_pOptions->GetBeepOnError();
}

// Called with null, this detaches the board view: the controller then has no view at all, while
// the document's own UpdateAllViews still refreshes the main window.
void GameDocument::BoardSideLink::SetView(Display* view) {
    m_doc.m_view.display = view;
    m_doc.m_chess->SetView(view ? &m_doc.m_view : nullptr);
}

// The two pointers are set at different times, by AttachFrame and by SetView, so each is tested on
// its own.
void GameDocument::ViewLink::UpdateAllViews() {
    if (frame) frame->UpdateViews();
    if (display) display->RedrawNow();
}

void GameDocument::ViewLink::ShowMove(const Move& move) {
    if (display) display->ShowMove(move);
}

void GameDocument::ViewLink::ShowPendingMove(const Move& move) {
    if (display) display->ShowPendingMove(move);
}

void GameDocument::ViewLink::ClearHighlights() {
    if (display) display->ClearHighlights();
}

void GameDocument::ViewLink::ShowHint() {
    if (display) display->ShowHint();
}

bool GameDocument::ViewLink::IsTurned() const {
    // Without a board view the board counts as not turned, and likewise as not 2D below.
    return display && display->IsTurned();
}

void GameDocument::ViewLink::SetTurned(bool turned) {
    if (display) display->SetTurned(turned ? 1 : 0);
}

bool GameDocument::ViewLink::Is2D() const {
    return display && display->Is2D();
}

void GameDocument::ViewLink::ToggleView() {
    if (display) display->ToggleView();
}

void GameDocument::ViewLink::LoadSkins(const SkinChoice& choice) {
    // The pointers passed are into the strings of choice and are valid only while it lives
    // unchanged.
    if (display) display->LoadSkins(choice.board.c_str(), choice.plain.c_str(), choice.volume.c_str());
}

void GameDocument::ViewLink::PostGameOffer() {
    // Posted and not called, so the offer is dealt with when the view gets to the message, not
    // inside the caller's own work.
    if (display) display->PostMessage({Display::kGameOffer, 0, 0});
}

void GameDocument::ViewLink::PostCommand(int id) {
    // This goes to the board view's queue entry, whereas FrameLink::PostCommand posts to the main
    // window.
    if (display) display->PostCommand(id);
}
