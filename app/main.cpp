// The game: the real window, sound and settings around the application object.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/display_board_view.h"
#include "app/game_command_line.h"
#include "app/game_document.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/sdl_music_backend.h"
#include "platform/audio/sdl_wave_sink.h"
#include "platform/res/program_module.h"
#include "platform/shell/launcher.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/message_box.h"
#include "platform/wnd/sdl_backend.h"

namespace {

// The main window's face ("face2d"): the desktop is scaled so that all of it is on the screen.
constexpr plat::Size kFaceSize{800, 600};

// Supplies the application with the real settings, resources, sound, document and board views. It
// holds the desktop and the audio output by reference, so both must outlive it; main declares them
// first.
class DesktopParts : public AppParts {
public:
    // The board views start without a settings key. MakeDocument hands them one, so it has to run
    // before a board view can read its settings from there.
    DesktopParts(plat::Desktop& desktop, const plat::AudioOutput& audio)
        : m_desktop(desktop), m_audio(audio), m_boardViews(nullptr, plat::SkinFolder()) {}

    long OpenSettings(CRegistryKey& key) override { return key.Open(CChessApp::kSettingsKey); }
    plat::ResourceLookup Resources() override {
        return [](std::string_view type, std::string_view name) {
            return plat::ProgramModule().Find(type, name);
        };
    }
    std::unique_ptr<plat::WaveSink> MakeWaveSink() override {
        // Null tells the caller that there is no sound device; the game then runs silently.
        if (!m_audio.Available()) return nullptr;
        return std::make_unique<plat::SdlWaveSink>();
    }
    std::unique_ptr<FrameDocument> MakeDocument(CRegistryKey& settings) override {
        m_boardViews.SetKey(&settings);
        const plat::ResourceModule& module = plat::ProgramModule();
        GameDocument::Books books;
        // Each book is optional: one that is not found leaves its default in books, and the
        // document is made all the same.
        if (auto white = module.Find("BOOK", "BOOKW")) books.white = *white;
        if (auto black = module.Find("BOOK", "BOOKB")) books.black = *black;
        return std::make_unique<GameDocument>(m_desktop, &settings, theApp, books,
                                              uint32_t(std::time(nullptr)));
    }
    BoardViewFactory& BoardViews() override { return m_boardViews; }
    FrameServices MakeFrameServices(CRegistryKey& settings) override {
        FrameServices services;
        services.baseFolder = plat::DataDirectory();
        // The server is a program: it lies beside the game, not among the data.
        services.serverProgram = plat::ProgramDirectory() + "/" + services.serverProgram;
        services.settings = &settings;
        services.launcher = &m_launcher;
        if (m_audio.Available()) services.musicBackend = std::make_unique<plat::SdlMusicBackend>();
        // The call may come from another thread and is queued for the desktop's own. The lambda
        // holds this, so the parts must outlive whoever keeps the services.
        services.postToUi = [this](std::function<void()> call) { m_desktop.PostFromThread(std::move(call)); };
        return services;
    }

private:
    plat::Desktop& m_desktop;
    const plat::AudioOutput& m_audio;
    plat::Launcher m_launcher;
    DisplayFactory m_boardViews;
};

}  // namespace

// Returns 0 after help or version, 2 for a refused command line, 1 when the window or the
// application cannot start, and otherwise what Run gives.
int main(int argc, char** argv) {
    // The program's own name, argv[0], is left out; without arguments the list is empty.
    const GameCommandLine command = ParseGameCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
        case GameCommandLine::Action::Help:
            std::cout << GameUsageText();
            return 0;
        case GameCommandLine::Action::Version:
            std::cout << GameVersionText();
            return 0;
        case GameCommandLine::Action::Refuse:
            std::cerr << "korvendal: " << command.error << "; korvendal --help says what it takes\n";
            return 2;
        case GameCommandLine::Action::Play:
            break;
    }
    std::string error;
    std::unique_ptr<plat::SdlBackend> backend = plat::SdlBackend::Open("Chess", &error, kFaceSize);
    if (!backend) {
        std::cerr << "korvendal: " << error << "\n";
        return 1;
    }
    // The main frame falls back on std::rand to pick music when its services bring no random
    // source. Unseeded, rand would give the same sequence at every start.
    std::srand(unsigned(std::time(nullptr)));
    plat::SteadyTimeSource clock;
    plat::Desktop desktop(*backend, clock);
    const plat::AudioOutput audio;
    if (!audio.Available())
        std::cerr << "korvendal: no sound device (" << audio.Why() << "); the game runs silently\n";
    DesktopParts parts(desktop, audio);
    int code = 1;
    {
        // The application is destroyed at the end of this block, while the parts, audio, desktop
        // and backend it relies on are still alive.
        CChessApp app(desktop, parts);
        if (!app.InitInstance(&error)) {
            // The program cannot start; the user is told why, not only the terminal.
            std::cerr << "korvendal: " << error << "\n";
            plat::ShowMessageBox(desktop, "The game cannot start: " + error, "Error");
            // Returning from inside the block still destroys the application first, then the
            // objects declared before it, in reverse order.
            return 1;
        }
        code = app.Run();
    }
    return code;
}
