/*
 * Runs the application object on a headless desktop with fake parts, from start-up through the
 * message loop to its end, and checks the order in which things are made and destroyed. The fakes
 * write to one shared event log, while the board views keep a log of their own that the document
 * reads as it is deleted. Sound events come from a second thread, so their place in the log is not
 * fixed. Further tests cover a start-up that fails for want of a board view, and the wait counted
 * in whole seconds.
 */
#include "app/frame/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>

#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "tests/app/mainframe/frame_fakes.h"
#include "tests/app/mainframe/idle_document.h"

namespace {

namespace fs = std::filesystem;

// One log shared by every fake, written from the UI thread and the sound thread.
struct Events {
    // Guards Add only; the test reads the list directly, which it may do once ExitInstance has
    // ended the sound thread.
    std::mutex mutex;
    std::vector<std::string> list;
    void Add(std::string e) {
        std::lock_guard lock(mutex);
        list.push_back(std::move(e));
    }
};

// The sink's construction and destruction stand for the start and end of the sound thread in the
// log.
struct RecordingSink : plat::WaveSink {
    Events& events;
    explicit RecordingSink(Events& e) : events(e) { events.Add("sound thread started"); }
    ~RecordingSink() override { events.Add("sound thread ended"); }
    void Play(const plat::WaveData& wave) override {
        // Logs 1 when the wave has samples and 0 when it is empty, so "sound played 1" also shows
        // that real sound data was found.
        events.Add("sound played " + std::to_string(wave.samples.size() > 0));
    }
};

// The idle document, telling when it goes (its options save themselves then).
struct LoggedDocument : IdleDocument {
    Events& events;
    // A reference, not a copy: the destructor must see the entries made after the document was
    // constructed. The vector has to outlive the document.
    const std::vector<std::string>& views;
    LoggedDocument(CRegistryKey* key, Events& e, const std::vector<std::string>& v)
        : IdleDocument(key), events(e), views(v) {
        events.Add("document made");
    }
    ~LoggedDocument() override {
        // The view log gets its entry when the board view saves itself, so an empty log here means
        // the document went first.
        events.Add(views.empty() ? "document deleted before the views" : "document deleted after the views");
    }
};

struct FakeParts : AppParts {
    Events& events;
    fs::path folder;
    RecordingBoardViews boards;
    std::vector<std::string> viewLog;
    // The board factory keeps a pointer to this object's own viewLog, so a copied or moved
    // FakeParts would still point into the old one.
    FakeParts(Events& e, fs::path f) : events(e), folder(std::move(f)) { boards.log = &viewLog; }

    long OpenSettings(CRegistryKey& key) override {
        events.Add("settings opened");
        return key.OpenFolder(folder.string());
    }
    plat::ResourceLookup Resources() override {
        // Looks in the program's real resources, which is how sound 997 yields samples in the
        // test.
        return [](std::string_view type, std::string_view name) {
            return plat::ProgramModule().Find(type, name);
        };
    }
    std::unique_ptr<plat::WaveSink> MakeWaveSink() override {
        return std::make_unique<RecordingSink>(events);
    }
    std::unique_ptr<FrameDocument> MakeDocument(CRegistryKey& settings) override {
        return std::make_unique<LoggedDocument>(&settings, events, viewLog);
    }
    BoardViewFactory& BoardViews() override { return boards; }
    FrameServices MakeFrameServices(CRegistryKey& settings) override {
        FrameServices s;
        s.baseFolder = folder.string();
        s.settings = &settings;
        s.runDialog = [this](const char* script) {
            events.Add(std::string("dialog ") + script);
            // Answers 1 to every dialog, which lets the exit command go through without a user.
            return 1;
        };
        return s;
    }
};

TEST(Application, StartsAndEndsInOrder) {
    const fs::path folder = fs::path(testing::TempDir()) / ("app_" + std::to_string(::getpid()));
    // Clears leftovers of an earlier run, so the settings start empty; the process id in the name
    // keeps parallel runs apart.
    fs::remove_all(folder);
    Events events;
    plat::ManualTimeSource time{1'000'000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    FakeParts parts(events, folder);
    {
        CChessApp app(desktop, parts);
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(theApp, &app);
        EXPECT_TRUE(app.SoundThreadRunning());
        ASSERT_NE(app.MainFrame(), nullptr);
        EXPECT_TRUE(app.MainFrame()->IsShown());
        EXPECT_EQ(desktop.MainWindow(), app.MainFrame());
        ASSERT_NE(g_pOptions, nullptr);
        g_pOptions->SetSpeech(true);  // so the saved options differ from the defaults

        // A move sound, then the user leaves through the exit button.
        app.PlaySoundId(997);
        app.PlaySoundId(1501);  // no such sound: nothing is played
        // Queued before Run, because Run returns only after the program has been told to leave.
        backend.Script([&] { app.MainFrame()->SendCommand(CMainFrame::ID_EXIT); });
        EXPECT_EQ(app.Run(), 0);
        events.Add("loop ended");
        // Run itself deletes the document, and the global options go with it, before ExitInstance
        // is called.
        EXPECT_EQ(app.Document(), nullptr);
        EXPECT_EQ(g_pOptions, nullptr);
        app.ExitInstance();
        EXPECT_FALSE(app.SoundThreadRunning());
    }
    EXPECT_EQ(theApp, nullptr);
    EXPECT_EQ(parts.viewLog, (std::vector<std::string>{"board view saved"}));
    // The sound is played on its own thread, at some point before that thread ends.
    std::vector<std::string> order;
    int sounds = 0;
    // Takes the sound events out of the list, so the rest can be compared as one fixed sequence. A
    // sound logged after "sound thread ended" would find that entry at order.back() and fail.
    for (const std::string& e : events.list) {
        if (e.starts_with("sound played")) {
            EXPECT_EQ(e, "sound played 1");
            ++sounds;
            EXPECT_NE(order.back(), "sound thread ended");
        } else {
            order.push_back(e);
        }
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"settings opened", "sound thread started", "document made",
                                               "dialog exit", "document deleted after the views",
                                               "loop ended", "sound thread ended"}));

    // The options were saved into the settings before they closed.
    CRegistryKey key;
    ASSERT_EQ(key.OpenFolder(folder.string()), 0);
    // The default is 0, so a 1 can only have been read from what the document saved.
    EXPECT_EQ(key.GetInt("Preferences/Speech", 0), 1);
    key.Close();
    fs::remove_all(folder);
}

TEST(Application, AFrameThatCannotBeBuiltEndsStartUp) {
    const fs::path folder = fs::path(testing::TempDir()) / ("app_bad_" + std::to_string(::getpid()));
    Events events;
    plat::ManualTimeSource time{1'000'000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    // Gives no board view, which makes building the frame fail.
    struct NoBoards : BoardViewFactory {
        FrameBoardView* CreateBoardView(plat::Window&, FrameDocument&, std::string_view,
                                        plat::Point) override {
            return nullptr;
        }
    } noBoards;
    struct Parts : FakeParts {
        BoardViewFactory* none;
        Parts(Events& e, fs::path f, BoardViewFactory* n) : FakeParts(e, std::move(f)), none(n) {}
        BoardViewFactory& BoardViews() override { return *none; }
    } parts(events, folder, &noBoards);
    CChessApp app(desktop, parts);
    std::string error;
    // A failed start must return false with a message and leave neither a frame nor global options
    // behind.
    EXPECT_FALSE(app.InitInstance(&error));
    EXPECT_NE(error.find("display"), std::string::npos) << error;
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_EQ(g_pOptions, nullptr);
    fs::remove_all(folder);
}

TEST(Application, WaitSecondsCountsWholeSeconds) {
    using namespace std::chrono;
    const auto before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // Even a wait of 0 must last until the clock's whole second changes: begun at 100.3, it
    // returns at 101 or later, and the truncated readings differ by at least 1. This runs on the
    // real system clock.
    CChessApp::WaitSeconds(0);
    const auto after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GT(after - before, 0);
}

}  // namespace
