#pragma once
// The main window: a borderless window over the whole desktop with the face centred on the
// margin colour, and on the face everything the layout script "BUTTONS" lists: the image
// buttons, the board view, the clock, the move list, the captured pieces, the thinking sign and
// the information line; then the player indicator. Buttons' commands pass the board view and the
// document before the frame's own handlers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/buttons_script.h"
#include "app/main_window_ids.h"
#include "platform/audio/music_player.h"
#include "platform/shell/launcher.h"
#include "platform/wnd/window.h"
#include "skinui/skin_button.h"
#include "skinui/skin_dialog.h"
#include "skinui/skin_image.h"
#include "skinui/skin_text.h"

class BoardViewFactory;
class CRegistryKey;
class CBlinkView;
class CDigitsView;
class CFiguresView;
class CLogView;
class Clock;
class CPlayerView;
class FrameBoardView;
class FrameDocument;
class GameCommands;

// What the frame reaches outside the window layer; tests replace any of it.
struct FrameServices {
    // Where the clips, the help page and the music are found (the program's data folder), and
    // the game server (a name there, or a path of its own).
    std::string baseFolder = ".";
    std::string serverProgram = "korvendal-server";
    std::string helpPage = "help/help.html";
    // The application's settings key ("visualfx/..." values); null: the defaults.
    CRegistryKey* settings = nullptr;
    // Starts programs and opens documents; null: nothing can be started.
    plat::Launcher* launcher = nullptr;
    // Plays the music; null: silence.
    std::unique_ptr<plat::MusicBackend> musicBackend;
    // Hands a finished track's news to the UI thread (from any thread); null: the track's end
    // is not followed.
    std::function<void(std::function<void()>)> postToUi;
    // Runs a skinned dialog by script name and returns its result; null: the real dialog.
    std::function<int(const char* script)> runDialog;
    // Plays a clip file; null: the clip dialog.
    std::function<void(const std::string& path)> runClip;
    // The C library's rand() unless replaced.
    std::function<int()> random;
};

class CMainFrame : public plat::Window, public CMessageTarget {
public:
    static constexpr plat::Pixel kMarginColour = 0xFF000621u;  // RGB(0, 6, 33)
    static constexpr plat::Rect kCaptionStrip{0, 0, 662, 41};
    static constexpr int kAcceleratorTable = 141;
    static constexpr int kPlayerViewId = 120;
    static constexpr int kViewCount = 6;

    // Button ids of the script and results of the new-game dialog.
    using enum MainWindow::Command;
    using enum MainWindow::NewGameResult;

    // The face "face2d" is loaded at once, so that the frame knows its size before the script runs.
    CMainFrame(FrameDocument& document, BoardViewFactory& boardViews, FrameServices services = {});
    ~CMainFrame() override;

    // Covers the desktop, centres the face and builds every child from the script "BUTTONS" (or
    // the text given). False, with the reason in error, when the script is missing or one of the
    // six views cannot be made; the window is then destroyed again.
    bool Create(plat::Desktop& desktop, std::string* error = nullptr);
    bool CreateFromScript(plat::Desktop& desktop, std::string_view script, std::string* error = nullptr);

    // ---- services for the document, the views and the dialogs ----
    void ShowMessage(const char* text) override;
    void SetPlayerIndicator(int isWhite, int kind);
    void SetBlink(bool on);
    void SetInfoText(const char* text);
    bool IsNetworkBlocked();
    void ApplyButtonFade();
    // Repaints the views that show the document (the captured pieces among them).
    void UpdateViews();
    plat::Point FaceOrigin() const { return {m_faceRect.left, m_faceRect.top}; }
    plat::Rect FaceRect() const { return m_faceRect; }
    const CSkinImage& FaceImage() const { return m_face; }

    // ---- music and clips ----
    void StartMusic();
    void SetMusicFolder(const char* folder);
    void PlayRandomTrack();
    void StopMusic();
    void PlayClip(const char* file);
    void CloseClip();
    const plat::MusicPlayer& Music() const { return m_music; }

    // ---- what the script built ----
    const std::vector<std::unique_ptr<CSkinButton>>& Buttons() const { return m_buttons; }
    const std::vector<std::unique_ptr<CSkinText>>& Texts() const { return m_texts; }
    CSkinButton* FindButton(int id) const;
    FrameBoardView* BoardView() const { return m_boardView; }
    CFiguresView* FiguresView() const { return m_figuresView; }
    CBlinkView* BlinkView() const { return m_blinkView; }
    CDigitsView* InfoView() const { return m_infoView; }
    CPlayerView* PlayerView() const { return m_playerView; }
    int ViewCount() const { return m_viewCount; }

    // The frame's own command handlers (also reached by the buttons).
    void OnExit();
    void OnNewGame();
    void OnNetOptions();
    void OnSoundFx();
    void OnVisualFx();
    void OnServer();

protected:
    bool OnEraseBackground(plat::Canvas& canvas) override;
    bool OnCommand(const plat::Command& command) override;
    void OnDoubleClick(const plat::InputEvent& e) override;
    void OnClose() override { OnExit(); }
    // A signal or the session's end: the program ends as after the exit dialog's OK, without
    // asking; open dialogs are cancelled first.
    void OnTerminate() override;
    void OnDestroy() override;

private:
    bool BuildFromScript(std::string_view script, std::string* error);
    // True when the element made is one of the six views.
    bool BuildLine(const FrameScriptLine& line, std::string& failed);
    int RunDialog(const char* script);
    void OnUndo();
    void OnRedo();
    void OnTrackEnd(std::uint64_t token);
    plat::MusicPlayer::TrackEndPoster TrackEndPoster();

    FrameDocument& m_document;
    GameCommands& m_game;
    bool m_terminating = false;
    BoardViewFactory& m_boardViews;
    FrameServices m_services;

    std::vector<std::unique_ptr<CSkinButton>> m_buttons;
    std::vector<std::unique_ptr<CSkinText>> m_texts;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // for late news from other threads
    plat::MusicPlayer m_music;
    CFiguresView* m_figuresView = nullptr;
    CBlinkView* m_blinkView = nullptr;
    CPlayerView* m_playerView = nullptr;
    CDigitsView* m_infoView = nullptr;
    plat::Rect m_faceRect;
    CSkinImage m_face;
    FrameBoardView* m_boardView = nullptr;
    int m_viewCount = 0;
};

// The accelerator table 141 of the main window.
std::vector<plat::Accelerator> MainAccelerators();
