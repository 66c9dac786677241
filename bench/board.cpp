// Board view drawing with the default skin pack, through the window layer's headless back-end:
// a full redraw of the flat and of the perspective board (goal for the perspective one: under
// 3 ms), and one drag step (erase, redraw the touched cells and the piece, present; goal: under
// 1 ms, well inside the 10 ms fading timer).

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/display.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"

namespace {

class BenchDocument : public CBoardDocument, public plat::CommandTarget {
public:
    plat::CommandTarget& Commands() override { return *this; }
    BenchDocument() { SetFen(board, "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 9"); }
    bool IsHumanToMove() const override { return true; }
    const Board& GetBoard() const override { return board; }
    void SetDragFrom(Square) override {}
    void SetMove(const UndoMove&) override {}
    bool IsLegalMove(const Board& b, Square from, Square to) const override {
        MoveList legal;
        GenerateLegal(b, legal);
        for (const Move& m : legal)
            if (m.From() == from && m.To() == to) return true;
        return false;
    }
    bool ComputeHint(Move&) override { return false; }
    bool GetBeepOnError() const override { return false; }
    void AcceptGameOffer() override {}
    void SetView(Display*) override {}
    Board board;
};

// Mean milliseconds of one call over enough calls to last about half a second.
double MeanMs(const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 5; ++i) step();
    int n = 0;
    const auto start = Clock::now();
    auto now = start;
    while (now - start < std::chrono::milliseconds(500)) {
        for (int i = 0; i < 10; ++i) step();
        n += 10;
        now = Clock::now();
    }
    return std::chrono::duration<double, std::milli>(now - start).count() / n;
}

void Report(const char* what, double ms, double goal) {
    if (goal > 0)
        std::printf("%-34s %8.3f ms   (goal < %.0f ms: %s)\n", what, ms, goal, ms < goal ? "met" : "MISSED");
    else
        std::printf("%-34s %8.3f ms\n", what, ms);
}

}  // namespace

int main() {
    plat::ManualTimeSource time{1000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    BenchDocument doc;
    plat::Window* main = desktop.Own(std::make_unique<plat::Window>());
    main->Create(desktop, {0, 0, 800, 600});
    auto* view = main->MakeChild<Display>(nullptr);
    view->SetMessageSink([](const std::string& text) { std::fprintf(stderr, "skin: %s\n", text.c_str()); });
    if (!view->Create(*main, &doc, "148 11 1 board", {0, 0})) {
        std::fprintf(stderr, "no board: the default pack must lie in the folder skin beside this program\n");
        return 1;
    }
    desktop.RunPending();
    const plat::Point at = view->GetRect().TopLeft();

    for (int flat = 1; flat >= 0; --flat) {
        if (view->Is2D() != bool(flat)) view->ToggleView();
        const char* name = flat ? "2D" : "3D";
        char label[64];
        std::snprintf(label, sizeof label, "full %s redraw (paint + present)", name);
        Report(label, MeanMs([&] { view->RedrawNow(); }), flat ? 0 : 3);

        // A knight picked up on f3 and moved back and forth over the board, one pixel a step.
        const plat::Point start = view->SquareToScreen(ParseSquare("f3"));
        desktop.InjectInput(
            plat::InputEvent::Mouse(plat::EventType::MouseDown, {start.x + at.x, start.y + at.y}));
        desktop.RunPending();
        int step = 0;
        const double drag = MeanMs([&] {
            const int dx = (step / 120) % 2 ? 120 - step % 120 : step % 120;
            ++step;
            desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove,
                                                        {start.x + at.x - dx, start.y + at.y - dx / 2}));
            desktop.RunPending();
        });
        if (!view->DraggedSquare().IsValid()) std::fprintf(stderr, "the drag did not start\n");
        std::snprintf(label, sizeof label, "%s drag step", name);
        Report(label, drag, 1);
        desktop.InjectInput(
            plat::InputEvent::Mouse(plat::EventType::MouseUp, {start.x + at.x, start.y + at.y}));
        desktop.RunPending();
    }
    return 0;
}
