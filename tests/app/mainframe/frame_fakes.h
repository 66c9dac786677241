/*
 * Records the frame's calls as short strings in the order they arrive, so that a test can compare
 * a whole sequence at once. The document is its own command target and game interface, which puts
 * commands and game calls into one list. The board view writes to a list it is merely pointed at;
 * when a test points it at the document's calls, the order between view and document shows as
 * well.
 */
#pragma once
// Small stand-ins for the document and the board view, recording what the frame asks of them.
#include <deque>
#include <string>
#include <vector>

#include "app/frame_board_view.h"
#include "app/frame_document.h"

struct RecordingDocument : FrameDocument, plat::CommandTarget, GameCommands {
    plat::CommandTarget& Commands() override { return *this; }
    GameCommands& Game() override { return *this; }
    std::vector<std::string> calls;
    Board board;
    bool busy = false;          // the busy guard stops a search (once)
    bool network = false;       // a network game
    std::deque<int> takeBacks;  // what OnTakeBack and OnForward answer, in turn (then 0)
    std::vector<int> takes;     // command ids the document takes itself

    // Hands out the queued answers one by one. With {1, 0} the first call gives 1, the second 0,
    // and so does any call after that.
    int Next() {
        if (takeBacks.empty()) return 0;
        const int v = takeBacks.front();
        takeBacks.pop_front();
        return v;
    }
    // An id listed in takes is recorded and reported as handled. Any other id leaves no record and
    // is reported as not handled.
    bool OnCommand(const plat::Command& c) override {
        for (int id : takes)
            if (id == c.id) {
                calls.push_back("command " + std::to_string(c.id));
                return true;
            }
        return false;
    }
    const Board& GetBoard() const override { return board; }
    bool PassGuard(int id) override {
        calls.push_back("guard " + std::to_string(id));
        // Reports busy once and clears it, so the same command gets through when it is given a
        // second time.
        const bool was = busy;
        busy = false;
        return was;
    }
    bool RefuseInNetworkGame() override {
        // Records refusals only, so the expected sequences outside a network game show no trace of
        // the question.
        if (network) calls.push_back("refused");
        return network;
    }
    void Disconnect() override { calls.push_back("disconnect"); }
    void OnLoadBoard() override { calls.push_back("load"); }
    void OnSaveBoard() override { calls.push_back("save"); }
    int OnTakeBack() override {
        calls.push_back("take back");
        return Next();
    }
    int OnForward() override {
        calls.push_back("forward");
        return Next();
    }
    void OnGiveHint() override { calls.push_back("hint"); }
    void OnRotateBoard() override { calls.push_back("rotate"); }
    void ResumeTurn() override { calls.push_back("engine if its turn"); }
    void SetGameMode(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
    void OnNewGame() override { calls.push_back("new game"); }
    void OnComputerPlaysWhite() override { calls.push_back("computer plays White"); }
    void OnConnect() override { calls.push_back("connect"); }
    void UpdateAllViews() override { calls.push_back("update views"); }
    void ResetTimeControls() override { calls.push_back("reset time controls"); }
};

struct RecordingBoardView : plat::Window, FrameBoardView {
    // Not owned, and null turns the recording off. The list has to outlive the view, because
    // OnDestroy still writes to it.
    std::vector<std::string>* log = nullptr;
    std::vector<std::pair<int, plat::Rect>> drawn;  // piece code, cell
    plat::Window& ViewWindow() override { return *this; }
    void SetTurned(bool turned) override {
        if (log) log->push_back(turned ? "turned" : "not turned");
    }
    void LoadVisualFx(bool) override {
        if (log) log->push_back("visual fx");
    }
    void DrawPiece2D(plat::Canvas&, Piece piece, const plat::Rect& cell) override {
        drawn.push_back({piece.Code(), cell});
    }
    void OnDestroy() override {
        if (log) log->push_back("board view saved");
    }
};

struct RecordingBoardViews : BoardViewFactory {
    std::vector<std::string>* log = nullptr;
    // The view made last, kept so that a test can read what was drawn on it. The factory does not
    // own it.
    RecordingBoardView* made = nullptr;
    FrameBoardView* CreateBoardView(plat::Window& frame, FrameDocument& document, std::string_view,
                                    plat::Point origin) override {
        made = frame.MakeChild<RecordingBoardView>();
        // Set before Create, so that whatever the view is asked from then on is recorded.
        made->log = log;
        if (!made->Create(frame, plat::Rect::FromSize(origin.x + 148, origin.y + 11, 504, 528), 100, "board"))
            return nullptr;
        made->SetDocument(&document.Commands());
        return made;
    }
};
