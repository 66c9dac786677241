#pragma once
// The controller's harness with a board view and a main window that also answer the commands'
// calls: orientation, flat or perspective, skins and the dialogs. Every call is recorded with
// the number of searches running below it, which tells a command that ran at once, nested in a
// search, from one that waited for the search to unwind.
#include <string>
#include <vector>

#include "controller_fixture.h"

namespace commands_test {

using controller_test::Harness;
using controller_test::Posted;

struct Call {
    std::string what;
    int searchesBelow;
};

class CommandsHarness;

class RecordingView final : public ChessView {
public:
    explicit RecordingView(CommandsHarness& h) : m_h(h) {}
    void UpdateAllViews() override;
    void ShowMove(const Move& move) override;
    void ClearHighlights() override;
    void ShowHint() override {}
    void PostCommand(int id) override;
    bool IsTurned() const override { return turned; }
    void SetTurned(bool on) override;
    bool Is2D() const override { return flat; }
    void ToggleView() override;
    void LoadSkins(const SkinChoice& choice) override;

    bool turned = false;
    bool flat = false;
    std::vector<Move> shown;
    int clears = 0;

private:
    CommandsHarness& m_h;
};

class RecordingFrame final : public ChessFrame, public Announcer {
public:
    explicit RecordingFrame(CommandsHarness& h) : m_h(h) {}
    // The turn cycle's calls go on to the harness's frame.
    void SetBlink(bool on) override;
    void SetPlayerIndicator(int side, int kind) override;
    void SetInfoText(const std::string& text) override;
    void ShowButton(int id, bool visible) override;
    int RunPromotionDialog(bool white) override;
    void WaitSeconds(int seconds) override;
    void PostCommand(int id) override;
    void ShowMessage(std::string_view text) override;

    int RunSearchLimitsDialog(SearchLimit& primary, SearchLimit& secondary) override;
    int RunPreferencesDialog(OptionFlags& flags) override;
    int RunSkinsDialog(SkinChoice& choice) override;
    void RunGameMovesDialog(const std::vector<std::string>& lines) override;
    void ShowChatWindow(bool shown) override;

    // What the dialogs answer and write.
    int limitsResult = 2;
    SearchLimit limitsPrimary;
    SearchLimit limitsSecondary;
    int preferencesResult = 2;
    int preferencesBeepAfterMove = -1;  // written into the flags unless -1
    int skinsResult = 2;
    std::vector<std::string> gameMoves;
    bool chatShown = false;

private:
    CommandsHarness& m_h;
};

class CommandsHarness : public Harness {
public:
    CommandsHarness();
    void Record(std::string what);
    // Dispatches one command through the queue and everything it leads to.
    void Run(int id) {
        queue.push_back({id, true});
        RunUntilIdle();
    }
    bool ButtonShown(int id) { return frame.buttons[id]; }
    int Searches() const { return SearchEngine::ActiveSearches(); }

    RecordingView rview{*this};
    RecordingFrame rframe{*this};
    std::vector<Call> calls;
};

}  // namespace commands_test
