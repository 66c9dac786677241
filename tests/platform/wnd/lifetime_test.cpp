// Windows destroyed from inside their own handlers live until the handler returns.
#include "wnd_fixture.h"

namespace plat::test {
namespace {

using Lifetime = WndTest;

struct Counted : Window {
    explicit Counted(int& alive) : alive(alive) { ++alive; }
    ~Counted() override { --alive; }
    int& alive;
};

// Destroys itself on a click, then goes on touching its own members.
struct SelfDestroyer : Counted {
    SelfDestroyer(int& alive, int& seenAlive) : Counted(alive), seenAlive(seenAlive) {}
    void OnMouseUp(const InputEvent&) override {
        Destroy();
        name = "still here";
        seenAlive = alive;
    }
    int& seenAlive;
    std::string name;
};

TEST_F(Lifetime, DestroyedInItsOwnHandlerIsFreedAfterItReturns) {
    int alive = 0, seenAlive = -1;
    LogWindow& top = Top("top");
    auto* button = top.MakeChild<SelfDestroyer>(alive, seenAlive);
    button->Create(top, {0, 0, 20, 20});
    Settle();
    Click({5, 5});
    desktop.PumpOne();  // the press
    desktop.PumpOne();  // the release destroys it
    EXPECT_EQ(seenAlive, 1);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(top.Children().empty());
}

// A dialog that deletes the button that sent it a command, as a script run from a click does.
struct Owner : Window {
    std::unique_ptr<Window> button;
    bool OnCommand(const Command& c) override {
        if (c.id != 5) return false;
        GetDesktop()->DeleteLater(std::move(button));
        return true;
    }
};

struct Sender : Counted {
    using Counted::Counted;
    void OnMouseUp(const InputEvent&) override {
        Parent()->SendCommand(5, 0, this);
        afterSend = IsLive() ? 1 : 0;
    }
    int afterSend = -1;
};

TEST_F(Lifetime, DeleteLaterFromTheParentsHandlerWaitsForTheChildsHandler) {
    int alive = 0;
    auto* owner = static_cast<Owner*>(desktop.Own(std::make_unique<Owner>()));
    owner->Create(desktop, {0, 0, 100, 100});
    auto sender = std::make_unique<Sender>(alive);
    Sender* raw = sender.get();
    raw->Create(*owner, {0, 0, 20, 20});
    owner->button = std::move(sender);
    Settle();
    Click({5, 5});
    desktop.RunPending();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(owner->button, nullptr);
}

TEST_F(Lifetime, DestroyTakesChildrenTimersAndInputStateWithIt) {
    struct Noting : LogWindow {
        using LogWindow::LogWindow;
        void OnDestroy() override {
            // Still whole: the children are there to be read.
            Note("destroy " + std::to_string(Children().size()) + (IsLive() ? " live" : ""));
            Destroy();  // again, from inside: ignored
        }
    };
    auto* top = static_cast<Noting*>(desktop.Own(std::make_unique<Noting>(log, "top")));
    top->Create(desktop, {0, 0, 100, 100});
    auto* child = top->MakeChild<Noting>(log, "child");
    child->Create(*top, {0, 0, 10, 10});
    child->SetTimer(1000, 10);
    child->SetFocus();
    child->SetCapture();
    Settle();
    top->Destroy();
    EXPECT_EQ(log, (Log{"top:destroy 1 live", "child:destroy 0 live"}));
    EXPECT_EQ(desktop.Focus(), nullptr);
    EXPECT_EQ(desktop.Capture(), nullptr);
    EXPECT_TRUE(desktop.TopLevels().empty());
    clock.Advance(100);
    desktop.RunPending();
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace plat::test
