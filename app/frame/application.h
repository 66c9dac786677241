#pragma once
// The application: start-up (settings opened, the sound thread started, the document and the
// main window made and shown), the message loop, and shut-down in the reverse order (the views
// save what they keep when the window goes, the document saves the options when it goes, the
// sound thread ends after its last sound, the settings close). It also offers the move sounds,
// a plain wait and the error box to the rest of the program.
#include <functional>
#include <memory>
#include <string>

#include "app/frame/main_frame.h"
#include "app/game/chess_services.h"
#include "platform/audio/sound_thread.h"
#include "platform/audio/wave_sink.h"
#include "skinui/registry_key.h"

namespace plat {
class Desktop;
}
class BoardViewFactory;
class FrameDocument;

// What start-up makes; tests give fakes.
class AppParts {
public:
    virtual ~AppParts() = default;
    // Opens the settings key; 0 on success.
    virtual long OpenSettings(CRegistryKey& key) = 0;
    virtual plat::ResourceLookup Resources() = 0;
    // Where the sound thread plays; null: no sound thread.
    virtual std::unique_ptr<plat::WaveSink> MakeWaveSink() = 0;
    virtual std::unique_ptr<FrameDocument> MakeDocument(CRegistryKey& settings) = 0;
    // The document has stopped and gone; what was made for it goes now, before the settings close.
    virtual void DocumentGone() {}
    virtual BoardViewFactory& BoardViews() = 0;
    virtual FrameServices MakeFrameServices(CRegistryKey& settings) = 0;
};

class CChessApp : public SoundSink {
public:
    static constexpr const char* kSettingsKey = "Software\\Brisquel\\Korvendal 20";
    static constexpr int kPlaySoundMessage = 100;

    CChessApp(plat::Desktop& desktop, AppParts& parts);
    // Closes the settings key.
    ~CChessApp() override;
    CChessApp(const CChessApp&) = delete;
    CChessApp& operator=(const CChessApp&) = delete;

    // False, with the reason in error, when the main window cannot be made.
    bool InitInstance(std::string* error = nullptr);
    // The message loop until the main window is gone; then the document goes.
    int Run();
    // Ends the sound thread once it has played what was posted.
    void ExitInstance();

    // Queues a WAVE resource of the program on the sound thread and returns at once.
    void PlaySoundId(unsigned id);
    // The document's sounds: the same queue.
    void Post(int code) override { PlaySoundId(unsigned(code)); }
    // Returns when the wall clock, in whole seconds, has moved on by more than n; dispatches nothing.
    static void WaitSeconds(int n);
    // The last system error's text in a plain box titled "Error".
    void ShowLastError();

    CRegistryKey& Settings() { return m_settings; }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    FrameDocument* Document() const { return m_document.get(); }
    bool SoundThreadRunning() const { return m_sound.IsRunning(); }

private:
    // The main window first (its views save what they keep), then the document.
    void EndDocument();

    plat::Desktop& m_desktop;
    AppParts& m_parts;
    CRegistryKey m_settings;
    plat::SoundThread m_sound;
    std::unique_ptr<FrameDocument> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};

// The one application object, while it lives.
extern CChessApp* theApp;
