// Mouse routing, double clicks, focus, capture, keys, accelerators, commands.
#include "wnd_fixture.h"

namespace plat::test {
namespace {

using Input = WndTest;

TEST_F(Input, MouseGoesToTheDeepestWindowThatTakesIt) {
    LogWindow& top = Top("top");
    LogWindow& panel = Child(top, "panel", {100, 100, 200, 200});
    LogWindow& button = Child(panel, "button", {10, 10, 30, 30});
    LogWindow& label = Child(panel, "label", {50, 50, 90, 60});
    LogWindow& off = Child(panel, "off", {10, 60, 30, 80});
    label.SetMouseTransparent(true);
    off.Enable(false);
    Settle();
    struct Case {
        Point at;
        std::string expect;
    } cases[] = {
        {{115, 115}, "button:down 5,5"},   // child coordinates
        {{155, 155}, "panel:down 55,55"},  // through the transparent label
        {{115, 165}, "panel:down 15,65"},  // a disabled child passes the click to its parent
        {{5, 5}, "top:down 5,5"},
    };
    for (const Case& c : cases) {
        log.clear();
        desktop.InjectInput(InputEvent::Mouse(EventType::MouseDown, c.at));
        desktop.RunPending();
        EXPECT_EQ(Only("down"), (Log{c.expect}));
    }
    (void)button;
}

TEST_F(Input, ShapedWindowPassesTheMouseOutsideItsShape) {
    LogWindow& below = Top("below");
    LogWindow& popup = Top("popup", {100, 100, 150, 150});
    popup.SetShape(Region(Rect{0, 0, 40, 40}));
    Settle();
    Click({145, 145});  // outside the shape, inside the rectangle
    Click({110, 110});
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"below:setfocus", "below:down 145,145", "below:up 145,145", "below:killfocus",
                        "popup:setfocus", "popup:down 10,10", "popup:up 10,10"}));
    (void)below;
}

TEST_F(Input, TheDragStripMovesTheWindowOnlyWhereTheMainWindowItselfIsHit) {
    // A caption strip along the main window's top; a child of the main window and a window
    // above it reach into the strip, as the board view and the chat window do.
    LogWindow& main = Top("main");
    desktop.SetMainWindow(&main);
    Child(main, "view", {100, 10, 200, 100});
    LogWindow& over = Top("over", {150, 5, 300, 60});
    desktop.SetDragArea({0, 0, 260, 40});
    Settle();
    struct Case {
        Point at;
        bool drags;
        std::string reaches;
    } cases[] = {
        {{50, 20}, true, ""},                    // the main window's own face in the strip
        {{120, 20}, false, "view:down 20,10"},   // its child in the strip
        {{200, 20}, false, "over:down 50,15"},   // a window above it
        {{280, 20}, false, "over:down 130,15"},  // past the strip
        {{50, 50}, false, "main:down 50,50"},    // below the strip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.at));
        EXPECT_EQ(desktop.IsDragPoint(c.at), c.drags);
        log.clear();
        const int drags = backend.WindowDrags();
        backend.QueueSystemInput(InputEvent::Mouse(EventType::MouseDown, c.at));
        backend.QueueSystemInput(InputEvent::Mouse(EventType::MouseUp, c.at));
        clock.Advance(1000);
        desktop.RunPending();
        EXPECT_EQ(backend.WindowDrags() - drags, c.drags ? 1 : 0);
        EXPECT_EQ(Only("down"), c.reaches.empty() ? Log{} : Log{c.reaches});
        EXPECT_EQ(Only("up").size(), c.reaches.empty() ? 0u : 1u) << "the release goes with its press";
    }
    // Hidden, the window above no longer covers the strip.
    over.Show(false);
    EXPECT_TRUE(desktop.IsDragPoint({200, 20}));
    desktop.SetDragArea({});
    EXPECT_FALSE(desktop.IsDragPoint({50, 20}));
}

TEST_F(Input, DoubleClicksOnlyForWindowsThatAskAndWithinTimeAndDistance) {
    LogWindow& top = Top("top");
    LogWindow& plain = Child(top, "plain", {0, 0, 100, 100});
    LogWindow& dbl = Child(top, "dbl", {100, 0, 200, 100});
    dbl.SetWantsDoubleClicks(true);
    desktop.SetDoubleClickTime(500);
    struct Case {
        Point first, second;
        unsigned gapMs;
        std::string secondPress;
    } cases[] = {
        {{150, 50}, {152, 51}, 300, "dbl:dbl 52,51"},
        {{150, 50}, {150, 50}, 501, "dbl:down 50,50"},  // too slow
        {{150, 50}, {160, 50}, 100, "dbl:down 60,50"},  // moved too far
        {{50, 50}, {50, 50}, 100, "plain:down 50,50"},  // does not want them
    };
    for (const Case& c : cases) {
        clock.Advance(10000);  // nothing left over from the last case
        Click(c.first);
        Settle();
        clock.Advance(c.gapMs);
        desktop.InjectInput(InputEvent::Mouse(EventType::MouseDown, c.second));
        desktop.RunPending();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], c.secondPress);
        desktop.InjectInput(InputEvent::Mouse(EventType::MouseUp, c.second));
        desktop.RunPending();
    }
    // A third quick press starts a new pair.
    clock.Advance(10000);
    Click({150, 50});
    Click({150, 50});
    Click({150, 50});
    desktop.RunPending();
    EXPECT_EQ(std::count(log.begin(), log.end(), "dbl:dbl 50,50"), 1);
    (void)plain;
}

TEST_F(Input, APressActivatesItsTopLevelWindowAndItsLastFocus) {
    LogWindow& main = Top("main");
    LogWindow& edit = Child(main, "edit", {0, 0, 50, 20});
    LogWindow& chat = Top("chat", {200, 100, 300, 200});
    Settle();
    edit.SetFocus();
    Click({250, 150});
    desktop.RunPending();
    EXPECT_EQ(desktop.Focus(), &chat);
    Click({100, 100});  // the main window's face, not the edit
    desktop.RunPending();
    EXPECT_EQ(desktop.Focus(), &edit);
    EXPECT_EQ(Only("down"), (Log{"chat:down 50,50", "main:down 100,100"}));
}

TEST_F(Input, AWindowThatRefusesActivationEatsThePressAndLeavesTheFocus) {
    LogWindow& main = Top("main");
    LogWindow& edit = Child(main, "edit", {0, 0, 50, 20});
    LogWindow& chat = Top("chat", {200, 100, 300, 200});
    LogWindow& list = Child(chat, "list", {0, 0, 50, 50});
    list.SetRefusesActivation(true);
    Settle();
    edit.SetFocus();
    log.clear();
    Click({210, 110});
    desktop.RunPending();
    EXPECT_EQ(desktop.Focus(), &edit);
    EXPECT_EQ(log, (Log{"list:up 10,10"}));
    Click({260, 160});  // the rest of the chat window still activates it
    desktop.RunPending();
    EXPECT_EQ(desktop.Focus(), &chat);
}

TEST_F(Input, CaptureTakesEveryMouseEventInTheHoldersCoordinates) {
    LogWindow& top = Top("top");
    LogWindow& a = Child(top, "a", {100, 100, 120, 120});
    LogWindow& b = Child(top, "b", {200, 100, 220, 120});
    Settle();
    a.SetCapture();
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseMove, {50, 40}));
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseUp, {210, 110}));
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"a:move -50,-60", "a:up 110,10"}));
    log.clear();
    b.SetCapture();  // taking it away tells the loser
    b.ReleaseCapture();
    EXPECT_EQ(log, (Log{"a:capturelost", "b:capturelost"}));
    EXPECT_EQ(desktop.Capture(), nullptr);
}

TEST_F(Input, HidingOrDestroyingTheFocusedWindowMovesFocusToItsParent) {
    LogWindow& top = Top("top");
    LogWindow& panel = Child(top, "panel", {0, 0, 100, 100});
    LogWindow& edit = Child(panel, "edit", {0, 0, 50, 20});
    LogWindow& other = Child(panel, "other", {0, 30, 50, 50});
    Settle();
    edit.SetFocus();
    other.SetFocus();
    EXPECT_EQ(log, (Log{"edit:setfocus", "edit:killfocus", "other:setfocus"}));
    log.clear();
    other.SetCapture();
    other.Show(false);
    EXPECT_EQ(desktop.Focus(), &panel);
    EXPECT_EQ(desktop.Capture(), nullptr);
    EXPECT_EQ(log, (Log{"other:capturelost", "other:killfocus", "panel:setfocus"}));
    edit.SetFocus();
    edit.Destroy();
    EXPECT_EQ(desktop.Focus(), &panel);
}

TEST_F(Input, KeysGoToTheFocusAndTypedCharactersFollowTheirKey) {
    LogWindow& top = Top("top");
    LogWindow& edit = Child(top, "edit", {0, 0, 50, 20});
    Settle();
    edit.SetFocus();
    log.clear();
    Press('A', 0, "a");
    Press('B', kModCtrl);  // types control character 2
    desktop.InjectInput(
        InputEvent::Key(EventType::KeyDown, 'Q', kModShift, "\xD0\x99"));  // Cyrillic capital short I
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"edit:key 65", "edit:char 97", "edit:key 66", "edit:char 2", "edit:key 81",
                        "edit:char 1049"}));
}

TEST_F(Input, AcceleratorsEatTheirKeyAndItsCharacter) {
    LogWindow& frame = Top("frame");
    LogWindow& view = Child(frame, "view", {0, 0, 100, 100});
    frame.SetAccelerators(
        {Accelerator::Key(key::Return, 0, 40001), Accelerator::Char(8, 1032), Accelerator::Char(18, 1051)});
    Settle();
    view.SetFocus();
    log.clear();
    Press(key::Return);            // swallowed: no character 13
    Press(key::Backspace);         // the key reaches the view; its character 8 is the command
    Press('R', kModCtrl);          // character 18
    Press(key::Return, kModCtrl);  // other modifiers: no match
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"frame:command 40001", "view:key 8", "frame:command 1032", "view:key 82",
                        "frame:command 1051", "view:key 13", "view:char 10"}));
}

// Commands at a frame go to the active view, its document, the frame, then the application.
struct Target : CommandTarget {
    Target(Log& log, std::string tag, std::vector<int> ids)
        : log(log), tag(std::move(tag)), ids(std::move(ids)) {}
    bool OnCommand(const Command& c) override {
        if (std::find(ids.begin(), ids.end(), c.id) == ids.end()) return false;
        log.push_back(tag + " " + std::to_string(c.id));
        return true;
    }
    Log& log;
    std::string tag;
    std::vector<int> ids;
};

struct RoutedWindow : Window {
    RoutedWindow(Log& log, std::string tag, std::vector<int> ids)
        : handler(log, std::move(tag), std::move(ids)) {}
    bool OnCommand(const Command& c) override { return handler.OnCommand(c); }
    Target handler;
};

TEST_F(Input, CommandsRouteViewThenDocumentThenFrameThenApplication) {
    auto* frame = static_cast<RoutedWindow*>(
        desktop.Own(std::make_unique<RoutedWindow>(log, "frame", std::vector{3, 2})));
    frame->Create(desktop, {0, 0, 320, 240});
    auto* view = frame->MakeChild<RoutedWindow>(log, "view", std::vector{1});
    view->Create(*frame, {0, 0, 10, 10});
    Target document(log, "document", {2, 1});
    Target application(log, "app", {4});
    view->SetDocument(&document);
    frame->SetActiveView(view);
    frame->SetCommandFallback(&application);
    for (int id : {1, 2, 3, 4}) EXPECT_TRUE(frame->SendCommand(id));
    EXPECT_FALSE(frame->SendCommand(5));
    EXPECT_TRUE(view->SendCommand(2));   // a view goes on to its document
    EXPECT_FALSE(view->SendCommand(3));  // but not up to the frame
    EXPECT_EQ(log, (Log{"view 1", "document 2", "frame 3", "app 4", "document 2"}));
    view->Destroy();
    EXPECT_EQ(frame->ActiveView(), nullptr);
    EXPECT_TRUE(frame->SendCommand(2));
}

TEST_F(Input, WaitCursorRestoresTheShapeBefore) {
    {
        WaitCursor wait(desktop);
        EXPECT_EQ(backend.CurrentCursor(), CursorShape::Wait);
    }
    EXPECT_EQ(backend.CurrentCursor(), CursorShape::Arrow);
}

}  // namespace
}  // namespace plat::test
