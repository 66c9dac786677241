// From the start of the program to the first drawn frame of the main window, and the peak
// memory after it: the application's start-up with the real resources, skin pack, document and
// views on the headless back-end at 1024x768 (the real window adds only its upload;
// bench/window_peak.sh measures the real program in its window). Goal: the
// first frame within 300 ms, peak memory under 150 MB.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/frame/application.h"
#include "app/frame/display_board_view.h"
#include "app/frame/game_document.h"
#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"

namespace {

class BenchParts : public AppParts {
public:
    explicit BenchParts(plat::Desktop& desktop) : m_desktop(desktop), m_views(nullptr, plat::SkinFolder()) {}
    long OpenSettings(CRegistryKey&) override { return 0; }  // defaults, nothing written
    plat::ResourceLookup Resources() override { return {}; }
    std::unique_ptr<plat::WaveSink> MakeWaveSink() override { return nullptr; }
    std::unique_ptr<FrameDocument> MakeDocument(CRegistryKey&) override {
        const plat::ResourceModule& module = plat::ProgramModule();
        GameDocument::Books books;
        if (auto white = module.Find("BOOK", "BOOKW")) books.white = *white;
        if (auto black = module.Find("BOOK", "BOOKB")) books.black = *black;
        return std::make_unique<GameDocument>(m_desktop, nullptr, nullptr, books, 1);
    }
    BoardViewFactory& BoardViews() override { return m_views; }
    FrameServices MakeFrameServices(CRegistryKey&) override { return {}; }

private:
    plat::Desktop& m_desktop;
    DisplayFactory m_views;
};

}  // namespace

int main() {
    const auto start = std::chrono::steady_clock::now();
    plat::ManualTimeSource time;
    plat::HeadlessBackend backend({1024, 768}, time);
    plat::Desktop desktop(backend, time);
    BenchParts parts(desktop);
    CChessApp app(desktop, parts);
    std::string error;
    if (!app.InitInstance(&error)) {
        std::fprintf(stderr, "start-up failed: %s\n", error.c_str());
        return 1;
    }
    desktop.RunPending();  // the first frame is painted and shown
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up to the first frame: %.1f ms (goal < 300 ms)\n", ms);
    std::printf("peak memory: %.1f MB (goal < 150 MB)\n", double(usage.ru_maxrss) / 1024.0);
    std::printf("frames shown: %d\n", backend.PresentCount());
    return 0;
}
