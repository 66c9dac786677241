/*
 * Builds the main window from the BUTTONS layout script and carries out the commands its buttons
 * and keys send. Creation centres the face on a screen-sized window, makes one view or button per
 * script line, and succeeds only with the full number of views; then the document is attached and
 * the window shown. Commands arrive in OnCommand and go on to the game, to a modal dialog, to the
 * music player or to another program. The services passed in may be partly empty, and handlers
 * then fall back or do nothing. Destroying the window clears the global clock and log pointers and
 * stops the music.
 */
#include "app/main_frame.h"

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "app/avi_dlg.h"
#include "app/clock.h"
#include "app/figures_view.h"
#include "app/frame_board_view.h"
#include "app/frame_document.h"
#include "app/log_view.h"
#include "app/message_place.h"
#include "app/options.h"
#include "app/sound_fx_dlg.h"
#include "app/visual_fx_dlg.h"
#include "net/net_options_dlg.h"
#include "platform/res/path_resolve.h"
#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "skinui/blink_view.h"
#include "skinui/digits_view.h"
#include "skinui/img_view.h"
#include "skinui/message_box_dlg.h"
#include "skinui/registry_key.h"

namespace {

constexpr const char* kServerMissing = "Не могу найти сервер";
constexpr const char* kHelpMissing = "смотрите подробности в help.html";
constexpr const char* kServerStarted = "Сервер запущен";
constexpr const char* kServerStopped = "Сервер сразу остановился";
// How long a server that cannot run (its port taken, its folder unwritable) takes to give up.
constexpr std::chrono::milliseconds kServerSettleTime{300};
constexpr const char* kServerFailed = "Не могу запустить сервер";
constexpr const char* kNoOpener = "Справку открыть нечем: нет xdg-open";
constexpr const char* kHelpFailed = "Не могу открыть справку";

// An absolute path is returned without the base, a relative one is put under it: "/data" and
// "server" give "/data/server", while "/bin/server" stays as it is. OnServer relies on this, since
// the server may lie outside the base folder.
std::string Join(const std::string& base, std::string_view relative) {
    const std::filesystem::path rel(relative);
    if (rel.is_absolute()) return rel.string();
    return (std::filesystem::path(base) / rel).string();
}

}  // namespace

// The Char entries are control codes, a letter's place in the alphabet: H is 8, M is 13, R is 18
// and S is 19. Code 8 is also what Backspace sends, hence the double use. Return is listed as a
// key instead, because its character would be 13 as well.
std::vector<plat::Accelerator> MainAccelerators() {
    return {
        plat::Accelerator::Key(plat::key::Return, plat::kModNone, MainWindow::ID_ENTER_KEY),
        plat::Accelerator::Char(8, ID_GIVE_HINT),         // Ctrl+H, Backspace
        plat::Accelerator::Char(13, ID_PRIVATE_MESSAGE),  // Ctrl+M
        plat::Accelerator::Char(18, ID_RESIGN),           // Ctrl+R
        plat::Accelerator::Char(19, ID_REMIND),           // Ctrl+S
    };
}

// The music player is built from m_services and m_alive, so the class must declare both of them
// before m_music: members are initialised in the order of declaration, not in the order of this
// list. The music backend is moved out, so m_services no longer owns one afterwards.
CMainFrame::CMainFrame(FrameDocument& document, BoardViewFactory& boardViews, FrameServices services)
    : m_document(document),
      m_game(document.Game()),
      m_boardViews(boardViews),
      m_services(std::move(services)),
      m_music(std::move(m_services.musicBackend), TrackEndPoster(),
              m_services.random ? m_services.random : std::function<int()>([] { return std::rand(); })) {
    // Loaded this early because CreateFromScript needs the picture's size to place everything, and
    // refuses to go on without it.
    m_face.LoadJpegResource("face2d");
}

// Makes the callback the player uses to report the end of a track. Without a postToUi service it
// is empty, and no end of track reaches OnTrackEnd.
plat::MusicPlayer::TrackEndPoster CMainFrame::TrackEndPoster() {
    if (!m_services.postToUi) return {};
    // The news comes from the mixer's thread; it is handed to the UI thread, where the frame may
    // be gone by then.
    return [post = m_services.postToUi, alive = m_alive, this](std::uint64_t token) {
        // The flag is read inside the posted call, not on the mixer's thread, where the frame
        // could go between the test and the use. The lambda holds its own handle to the flag, so
        // it can still be read after the frame is gone.
        post([alive, this, token] {
            if (*alive) OnTrackEnd(token);
        });
    };
}

CMainFrame::~CMainFrame() {
    *m_alive = false;
    // The window has to go here, not in the base destructor: by then OnDestroy of this class would
    // no longer be called, and the members it uses would be gone.
    if (IsLive()) Destroy();
}

bool CMainFrame::Create(plat::Desktop& desktop, std::string* error) {
    const auto script = plat::ProgramModule().Find("txt", "BUTTONS");
    if (!script) {
        if (error) *error = "the layout script BUTTONS is missing";
        return false;
    }
    // The resource is raw bytes with no terminating zero, so its size travels with the pointer.
    return CreateFromScript(desktop, {reinterpret_cast<const char*>(script->data()), script->size()}, error);
}

// Makes the window in an order that matters: the face gives the geometry, the window must exist
// before views can be its children, and it is shown only when all of them are made. On failure no
// window is left and error, if given, says why.
bool CMainFrame::CreateFromScript(plat::Desktop& desktop, std::string_view script, std::string* error) {
    if (m_face.IsEmpty()) {
        if (error) *error = "the face image face2d is missing";
        return false;
    }
    const plat::Size screen = desktop.ScreenSize();
    const int w = m_face.GetWidth();
    const int h = m_face.GetHeight();
    // The face is centred on the screen: 800 by 600 on a screen of 1024 by 768 lies at (112, 84).
    // Every view is placed relative to that corner.
    m_faceRect = plat::Rect::FromSize((screen.cx - w) / 2, (screen.cy - h) / 2, w, h);
    if (!Window::Create(desktop, {0, 0, screen.cx, screen.cy}, 0, "Chess", false)) {
        if (error) *error = "the main window cannot be made";
        return false;
    }
    SetWantsDoubleClicks(true);
    SetDocument(&m_document.Commands());
    SetAccelerators(MainAccelerators());
    if (!BuildFromScript(script, error)) {
        // Takes down the views already made as well; OnDestroy then clears the globals and stops
        // the music that BuildFromScript has started by now.
        Destroy();
        return false;
    }
    // The strip along the window's top edge moves the window, as a caption would.
    desktop.SetDragArea(kCaptionStrip.Offset(GetRect().left, GetRect().top));
    desktop.SetMainWindow(this);
    Show(true);
    return true;
}

// Makes everything the script names, then what needs all of it to be there. Malformed lines are
// only reported on stderr; what decides success is the number of views made.
bool CMainFrame::BuildFromScript(std::string_view text, std::string* error) {
    const FrameScript script = ReadFrameScript(text);
    m_viewCount = 0;
    std::string failed;
    for (const FrameScriptLine& line : script.lines)
        if (BuildLine(line, failed)) ++m_viewCount;
    for (int n : script.faultyLines) std::cerr << "BUTTONS line " << n << ": malformed\n";

    m_playerView = MakeChild<CPlayerView>();
    m_playerView->Create(FaceOrigin(), *this, kPlayerViewId);
    // Starts before the views are counted, so a failed build has to pass through Destroy to
    // silence it.
    StartMusic();
    for (int id : {ID_ANOTHER, ID_ACCEPT})
        if (CSkinButton* b = FindButton(id)) b->Show(false);
    // Has to follow the loop, as it only reaches buttons already made; it replaces the glow mode
    // BuildLine gave them with the stored setting.
    ApplyButtonFade();
    // Joined here and not in BuildLine, so the script may name the figures before the board. The
    // board view can still be null at this point.
    if (m_figuresView) m_figuresView->SetBoardView(m_boardView);

    // The count must match exactly; a view too many is refused like one too few. An empty failed
    // means that no view line went wrong in the making, so the script itself is at fault.
    if (m_viewCount != kViewCount) {
        if (error)
            *error = failed.empty() ? "the layout script BUTTONS lacks views" : "cannot make " + failed;
        return false;
    }
    SetActiveView(&m_boardView->ViewWindow());
    // Comes after the check, so that the document is never attached to a frame that is about to be
    // destroyed for want of views.
    m_document.AttachFrame(*this);
    if (g_pClock) g_pClock->OnInitialUpdate([this] { m_game.ResetTimeControls(); });
    return true;
}

// Makes what one script line asks for. True means a view that counts towards kViewCount; face,
// text and button lines return false even when they succeed, and their failures are not put in
// failed.
bool CMainFrame::BuildLine(const FrameScriptLine& line, std::string& failed) {
    const plat::Point origin = FaceOrigin();
    bool made = false;
    switch (line.keyword) {
        case FrameKeyword::Face:
            // The picture is replaced inside the same object whose address the views receive.
            // m_faceRect is not worked out again, so the layout keeps the place and size it got
            // from the first picture.
            m_face.LoadJpegResource(line.rest.c_str());
            return false;
        case FrameKeyword::Text: {
            auto text = std::make_unique<CSkinText>();
            if (text->Create(this, line.rest)) m_texts.push_back(std::move(text));
            return false;
        }
        case FrameKeyword::Jbut: {
            auto button = std::make_unique<CSkinButton>();
            // A button whose pictures are missing is left out without a word.
            if (button->CreateJbut(line.rest, this, &origin)) {
                // Only a first value; ApplyButtonFade sets the mode again once all lines are read.
                button->SetGlowMode(true);
                m_buttons.push_back(std::move(button));
            }
            return false;
        }
        case FrameKeyword::Display:
            m_boardView = m_boardViews.CreateBoardView(*this, m_document, line.rest, origin);
            made = m_boardView != nullptr;
            break;
        case FrameKeyword::Clock: {
            Clock* clock = MakeChild<Clock>();
            made = clock->Create(*this, &m_document.Commands(), line.rest, origin, &m_face);
            // The global is set only for a clock that was made, so code that tests g_pClock never
            // meets a half-built one.
            if (made) g_pClock = clock;
            break;
        }
        case FrameKeyword::Log: {
            CLogView* log = MakeChild<CLogView>();
            made = log->CreateFromScript(*this, &m_document.Commands(), line.rest, origin, &m_face);
            if (made) {
                g_pLogView = log;
                // m_boardView is looked up at each drawing, not now, so the log line may stand
                // before the display line. Without a board view the icons are simply left out.
                log->SetPieceIconDrawer([this](plat::Canvas& canvas, int piece, const plat::Rect& square) {
                    if (m_boardView) m_boardView->DrawPiece2D(canvas, Piece(piece), square);
                });
            }
            break;
        }
        case FrameKeyword::Figs: {
            CFiguresView* figs = MakeChild<CFiguresView>();
            made = figs->Create(*this, &m_document, line.rest, origin, &m_face);
            if (made) m_figuresView = figs;
            break;
        }
        case FrameKeyword::Blink: {
            CBlinkView* blink = MakeChild<CBlinkView>();
            made = blink->Create(line.rest, origin, *this);
            if (made) m_blinkView = blink;
            break;
        }
        case FrameKeyword::Info: {
            CDigitsView* info = MakeChild<CDigitsView>();
            made = info->Create(*this, &m_face, line.rest, line.rect, origin);
            if (made) m_infoView = info;
            break;
        }
    }
    if (!made) {
        const std::string what =
            std::string(FrameKeywordName(line.keyword)) + " (line " + std::to_string(line.line) + ")";
        std::cerr << "BUTTONS: cannot make " << what << "\n";
        // The first failure is kept for the error text; later ones are still listed on stderr.
        if (failed.empty()) failed = what;
    }
    return made;
}

// Null when no button has the id, which also happens when its pictures were missing and it was
// left out. Callers have to test for it.
CSkinButton* CMainFrame::FindButton(int id) const {
    for (const auto& b : m_buttons)
        if (b->GetId() == id) return b.get();
    return nullptr;
}

void CMainFrame::OnDestroy() {
    // The views go with the window; the globals must not outlive them.
    if (g_pClock && g_pClock->IsSelfOrDescendantOf(this)) g_pClock = nullptr;
    // The test for descent leaves a view alone that belongs to another window.
    if (g_pLogView && g_pLogView->IsSelfOrDescendantOf(this)) g_pLogView = nullptr;
    m_music.Stop();
}

bool CMainFrame::OnEraseBackground(plat::Canvas& canvas) {
    // The window is as large as the screen while the face fills only its middle, so the margin
    // colour is laid down first and the face drawn over it.
    canvas.FillRect(ClientRect(), kMarginColour);
    m_face.DrawRop(canvas, m_faceRect, {0, 0, m_face.GetWidth(), m_face.GetHeight()});
    return true;
}

void CMainFrame::OnDoubleClick(const plat::InputEvent&) {
    CloseClip();
}

// ---- services -----------------------------------------------------------------------------

void CMainFrame::ShowMessage(const char* text) {
    plat::Point origin = FaceOrigin();
    // This first box is built to learn where it would lie. If it has to move, emplace destroys it
    // and builds another at the shifted origin; either way only one is run.
    std::optional<CMessageBoxDlg> box(std::in_place, text, &origin, this);
    // Windows that stay open beside the game (the chat window) would hide part of the line;
    // modal dialogs are what a message is about, and it goes over them.
    std::vector<plat::Rect> covers;
    if (plat::Desktop* desktop = GetDesktop())
        for (const plat::Window* w : desktop->TopLevels())
            if (w != this && w->IsVisible() && !desktop->IsModal(*w)) covers.push_back(w->GetRect());
    // A shift of 0 means the box can stay where it is. Otherwise it moves only up or down, as just
    // y is changed.
    if (const int shift = MessageBoxShift(box->TemplateRect(), covers, m_faceRect)) {
        origin.y += shift;
        box.emplace(text, &origin, this);
    }
    box->DoModal();
}

void CMainFrame::SetPlayerIndicator(int isWhite, int kind) {
    if (m_playerView) m_playerView->ShowSide(isWhite, kind);
}

void CMainFrame::SetBlink(bool on) {
    if (!m_blinkView) return;
    if (on)
        m_blinkView->Start();
    else
        m_blinkView->Stop();
}

void CMainFrame::SetInfoText(const char* text) {
    if (m_infoView) m_infoView->SetText(text ? text : "");
}

bool CMainFrame::IsNetworkBlocked() {
    return m_game.RefuseInNetworkGame();
}

void CMainFrame::ApplyButtonFade() {
    // Starting from 1 makes the buttons glow when there are no settings at all; any stored value
    // but 0 counts as on.
    int fade = 1;
    if (m_services.settings) m_services.settings->ReadInt("visualfx/butfade", fade, 1);
    for (const auto& b : m_buttons) b->SetGlowMode(fade != 0);
}

void CMainFrame::UpdateViews() {
    if (m_figuresView) m_figuresView->Invalidate();
    if (m_boardView) m_boardView->ViewWindow().Invalidate();
}

// Runs a plain script dialog and returns the code it ended with. A runDialog service, when set,
// replaces the dialog completely and its answer is used instead.
int CMainFrame::RunDialog(const char* script) {
    if (m_services.runDialog) return m_services.runDialog(script);
    const plat::Point origin = FaceOrigin();
    CSkinDialog dialog(script, &origin, this, false, 1);
    return dialog.DoModal();
}

// ---- commands -----------------------------------------------------------------------------

bool CMainFrame::OnCommand(const plat::Command& command) {
    // Load, problems and hint are dropped when IsNetworkBlocked says so; undo and redo make the
    // same test in their own handlers. A dropped command still returns true, so it counts as
    // handled. False is kept for ids that are not listed here.
    switch (command.id) {
        case ID_EXIT:
            OnExit();
            return true;
        case ID_NEW_GAME:
            OnNewGame();
            return true;
        case ID_LOAD_GAME:
            if (!IsNetworkBlocked()) m_game.OnLoadBoard();
            return true;
        case ID_SAVE_GAME:
            m_game.OnSaveBoard();
            return true;
        case ID_PROBLEMS:
            // The problems folder beside the program; the process's own folder stays as it is.
            if (!IsNetworkBlocked()) m_game.LoadBoardFile(m_services.baseFolder + "/problems");
            return true;
        case ID_UNDO_MOVE:
            OnUndo();
            return true;
        case ID_REDO_MOVE:
            OnRedo();
            return true;
        case ID_SHOW_HINT:
            if (!IsNetworkBlocked()) m_game.OnGiveHint();
            return true;
        case ID_ROTATE_BOARD:
            m_game.OnRotateBoard();
            return true;
        case ID_NETWORK:
            OnNetOptions();
            return true;
        case ID_SOUND_FX:
            OnSoundFx();
            return true;
        case ID_VISUAL_FX:
            OnVisualFx();
            return true;
        case ID_SERVER:
            OnServer();
            return true;
        case ID_RULES_HELP:
            PlayClip("rules.avi");
            return true;
        case ID_FACE_HELP:
            PlayClip("face.avi");
            return true;
        case ID_ABOUT:
            PlayClip("creds.avi");
            return true;
        default:
            return false;
    }
}

void CMainFrame::OnTerminate() {
    // Must be set before the close is posted: OnExit reads it to cancel open dialogs and to skip
    // the question to the user.
    m_terminating = true;
    PostClose();
}

// Ends the program, after a question unless it is being terminated. With two dialogs open at
// termination it runs three times: it cancels the inner one, then the outer one, and only the
// third call gets as far as Destroy.
void CMainFrame::OnExit() {
    if (m_terminating) {
        // One open dialog at a time is cancelled: its loop has to unwind before the frame goes,
        // and the close comes back to end the next one or the program.
        if (plat::Window* modal = GetDesktop() ? GetDesktop()->ModalWindow() : nullptr) {
            GetDesktop()->EndModal(*modal, 2);
            PostClose();
            return;
        }
    }
    // PassGuard gets the command's id, and true means that the command must not go on now. The
    // test stands before the question, so the user is not asked in vain.
    if (m_game.PassGuard(ID_EXIT)) return;
    if (!m_terminating) {
        const int result = RunDialog("exit");
        // Only OK (or Enter) ends the program; Cancel and an Escape that reached the dialog
        // itself go back to the game. A missing script must not make the program impossible to
        // close.
        if (result != 1 && result != -1) return;
    }
    // Disconnecting comes first, while the window and its views still exist.
    m_game.Disconnect();
    Destroy();
}

void CMainFrame::OnNewGame() {
    // The guard is passed once here, so that the steps below run with no search under them.
    if (m_game.PassGuard(ID_NEW_GAME)) return;
    const int result = RunDialog("new_game");
    // Each local game sets its mode before OnNewGame, so the new game begins under it. The network
    // case only connects and starts no game here. Any other result, such as a cancel, leaves the
    // running game and its mode untouched.
    switch (result) {
        case NEW_BLACK:
            m_game.SetGameMode(MODE_VS_COMPUTER);
            // The user has Black, so the board is turned. The computer has White and the first
            // move; it is told so last, once the new game stands and the views are up to date.
            if (m_boardView) m_boardView->SetTurned(true);
            m_game.OnNewGame();
            m_document.UpdateAllViews();
            m_game.OnComputerPlaysWhite();
            break;
        case NEW_WHITE:
            m_game.SetGameMode(MODE_VS_COMPUTER);
            if (m_boardView) m_boardView->SetTurned(false);
            m_game.OnNewGame();
            m_document.UpdateAllViews();
            break;
        case NEW_NETWORK:
            m_game.SetGameMode(MODE_NETWORK);
            m_game.OnConnect();
            break;
        case NEW_TWO_PLAYERS:
            m_game.SetGameMode(MODE_TWO_PLAYERS);
            m_game.OnNewGame();
            m_document.UpdateAllViews();
            break;
        default:
            break;
    }
}

void CMainFrame::OnUndo() {
    if (IsNetworkBlocked() || m_game.PassGuard(ID_UNDO_MOVE)) return;
    // One undo takes back two half-moves, so the same side is to move again: after 1. e4 e5 it is
    // White's turn at the start position. When the first call returns 0, the second is not made.
    // ResumeTurn follows in both cases.
    if (m_game.OnTakeBack() != 0) m_game.OnTakeBack();
    m_game.ResumeTurn();
}

void CMainFrame::OnRedo() {
    if (IsNetworkBlocked() || m_game.PassGuard(ID_REDO_MOVE)) return;
    // The mirror of OnUndo: two half-moves forward, the second only if the first call did not
    // return 0.
    if (m_game.OnForward() != 0) m_game.OnForward();
    m_game.ResumeTurn();
}

void CMainFrame::OnNetOptions() {
    // A test's stand-in for the dialogs, or no settings to keep the values in: the plain script.
    if (m_services.runDialog || !m_services.settings) {
        RunDialog("netoptions");
        return;
    }
    const plat::Point origin = FaceOrigin();
    CNetOptionsDlg dialog(*m_services.settings, &origin, this);
    dialog.DoModal();  // what it stored is all there is to it
}

void CMainFrame::OnSoundFx() {
    const plat::Point origin = FaceOrigin();
    // Kept in a local string because the dialog is given only a pointer to its characters. Without
    // options the default folder is shown.
    const std::string folder = g_pOptions ? g_pOptions->GetMusicFolder() : COptions::kDefaultMusicFolder;
    CSoundFxDlg dialog(folder.c_str(), g_pOptions, &origin, this, m_services.baseFolder);
    // Only OK takes the boxes: a dialog that was cancelled or could not be shown changes nothing.
    if (dialog.DoModal() != 1 || !g_pOptions) return;
    const int beep = dialog.GetCheck(CSoundFxDlg::kPieceBox);
    const int speech = dialog.GetCheck(CSoundFxDlg::kSpeechBox);
    const int music = dialog.GetCheck(CSoundFxDlg::kMusicBox);
    // A negative check is no answer from the box, so that option keeps its value; 0 and 1 are
    // taken as off and on.
    if (beep >= 0) g_pOptions->SetBeepAfterMove(beep != 0);
    if (speech >= 0) g_pOptions->SetSpeech(speech != 0);
    if (music >= 0) g_pOptions->SetMp3Music(music != 0);
    g_pOptions->SetMusicFolder(dialog.Folder());
    // The options are stored before this point because SetMusicFolder ends in PlayRandomTrack,
    // which asks them whether music is wanted. That also covers a music value of -1: it comes this
    // way, and the unchanged option decides whether anything plays.
    if (music != 0)
        SetMusicFolder(dialog.Folder().c_str());
    else
        StopMusic();
}

void CMainFrame::OnVisualFx() {
    const plat::Point origin = FaceOrigin();
    CVisualFxDlg dialog(&origin, this, m_services.settings);
    if (dialog.DoModal() == 1) {
        if (m_boardView) {
            m_boardView->LoadVisualFx(true);
            m_boardView->ViewWindow().RedrawNow();
        }
        // Only an OK takes the dialog's box into the option, so that a cancel does not undo
        // what the preferences set.
        if (g_pOptions && m_services.settings) {
            // The whole set is read, one flag changed and the set written back, so the other
            // preferences stay as they were.
            OptionFlags flags = g_pOptions->GetPreferences();
            flags.showCompMove = m_services.settings->GetInt("visualfx/compmove", 1);
            g_pOptions->SetPreferences(flags);
        }
    }
    // Runs after a cancel too; it goes by the stored setting, so the buttons match that whichever
    // way the dialog ended.
    ApplyButtonFade();
}

// Starts the server as a separate program and tells the user how it went. A missing launcher, a
// missing file and a file that cannot be run all give the same message; other failures put their
// details on stderr.
void CMainFrame::OnServer() {
    const std::string path = Join(m_services.baseFolder, m_services.serverProgram);
    if (!m_services.launcher) {
        ShowMessage(kServerMissing);
        return;
    }
    const plat::LaunchResult result = m_services.launcher->StartProgram(path);
    if (result.Ok()) {
        // The server says on stderr why it stopped; the user learns here that it did.
        const bool stopped = m_services.launcher->WaitForExit(result.pid, kServerSettleTime).has_value();
        ShowMessage(stopped ? kServerStopped : kServerStarted);
    } else if (result.error == plat::LaunchError::FileMissing ||
               result.error == plat::LaunchError::NotExecutable) {
        ShowMessage(kServerMissing);
    } else {
        std::cerr << "cannot start " << path << ": " << result.message << "\n";
        ShowMessage(kServerFailed);
    }
}

// ---- music --------------------------------------------------------------------------------

void CMainFrame::StartMusic() {
    const std::string folder = g_pOptions ? g_pOptions->GetMusicFolder() : COptions::kDefaultMusicFolder;
    // The tracks are listed even when music is switched off; PlayRandomTrack alone decides whether
    // one is played.
    m_music.SetTracks(plat::ListMusicFiles(folder, m_services.baseFolder));
    PlayRandomTrack();
}

void CMainFrame::SetMusicFolder(const char* folder) {
    // A null folder is passed on as an empty name. The list is replaced first, so the random
    // choice is made among the new tracks.
    m_music.SetTracks(plat::ListMusicFiles(folder ? folder : "", m_services.baseFolder));
    PlayRandomTrack();
}

void CMainFrame::PlayRandomTrack() {
    // Without options, with music switched off or with no tracks the call does nothing; a track
    // that is already playing is not stopped here.
    if (!g_pOptions || !g_pOptions->GetMp3Music() || m_music.Tracks().empty()) return;
    m_music.PlayRandomTrack();
}

void CMainFrame::StopMusic() {
    m_music.Stop();
}

void CMainFrame::OnTrackEnd(std::uint64_t token) {
    // The option is asked again because music may have been switched off while the track played;
    // then no further track follows. The token goes back to the player unchanged.
    if (g_pOptions && g_pOptions->GetMp3Music()) m_music.OnTrackEnd(token);
}

// ---- clips --------------------------------------------------------------------------------

void CMainFrame::PlayClip(const char* file) {
    // Tries three things in turn: the clip, then the help page, then a message that points to the
    // page. A clip that is found ends the matter, whether the runClip service or the dialog plays
    // it.
    if (auto clip = plat::ResolvePath(file, m_services.baseFolder)) {
        if (m_services.runClip) {
            m_services.runClip(*clip);
        } else {
            const plat::Point origin = FaceOrigin();
            CAviDlg dialog(clip->c_str(), &origin, this);
            dialog.DoModal();
        }
        return;
    }
    // The page is tried only if it is found and there is a launcher to open it; otherwise the
    // message at the end is shown.
    if (auto help = plat::ResolvePath(m_services.helpPage, m_services.baseFolder);
        help && m_services.launcher) {
        const plat::LaunchResult result = m_services.launcher->OpenDocument(*help);
        if (result.Ok()) return;
        std::cerr << "cannot open " << *help << ": " << result.message << "\n";
        // The page is there; what failed is opening it, and the user is told which.
        if (result.error != plat::LaunchError::FileMissing) {
            ShowMessage(result.error == plat::LaunchError::OpenerMissing ? kNoOpener : kHelpFailed);
            return;
        }
    }
    ShowMessage(kHelpMissing);
}

void CMainFrame::CloseClip() {
    // The clip plays in its own modal dialog; here only a capture left behind is let go.
    if (plat::Desktop* desktop = GetDesktop())
        if (plat::Window* capture = desktop->Capture(); capture && capture->IsSelfOrDescendantOf(this))
            capture->ReleaseCapture();
}
