/*
 * Implements the recording view and frame that the command tests put between the game controller
 * and the base harness. Turn-cycle calls are passed on to the harness's own view and frame, while
 * dialogs are answered from fields the test sets beforehand. Calls that tests need to place in
 * time also go through Record into one common list.
 */
#include "commands_fixture.h"

#include "app/game/options.h"

namespace commands_test {

CommandsHarness::CommandsHarness() {
    // The base harness and both recorders are already built when this body runs, so the controller
    // can be redirected to them.
    chess->SetView(&rview);
    chess->SetFrame(&rframe);
    chess->SetAnnouncer(&rframe);
}

void CommandsHarness::Record(std::string what) {
    // The search count is read now, since it changes as searches start and unwind.
    calls.push_back({std::move(what), Searches()});
}

void RecordingView::UpdateAllViews() {
    m_h.view.UpdateAllViews();
}
void RecordingView::ShowMove(const Move& move) {
    shown.push_back(move);
    m_h.Record("show " + move.ToText());
}
void RecordingView::ClearHighlights() {
    ++clears;
}
void RecordingView::PostCommand(int id) {
    m_h.view.PostCommand(id);
}
void RecordingView::SetTurned(bool on) {
    turned = on;
    m_h.Record("turn");
}
void RecordingView::ToggleView() {
    flat = !flat;
    m_h.Record("toggle");
}
void RecordingView::LoadSkins(const SkinChoice& choice) {
    m_h.Record("load " + choice.board + " " + choice.plain + " " + choice.volume);
}

void RecordingFrame::SetBlink(bool on) {
    m_h.frame.SetBlink(on);
}
void RecordingFrame::SetPlayerIndicator(int side, int kind) {
    m_h.frame.SetPlayerIndicator(side, kind);
}
void RecordingFrame::SetInfoText(const std::string& text) {
    m_h.frame.SetInfoText(text);
}
void RecordingFrame::ShowButton(int id, bool visible) {
    m_h.frame.ShowButton(id, visible);
}
int RecordingFrame::RunPromotionDialog(bool white) {
    return m_h.frame.RunPromotionDialog(white);
}
void RecordingFrame::WaitSeconds(int seconds) {
    m_h.frame.WaitSeconds(seconds);
}
void RecordingFrame::PostCommand(int id) {
    m_h.frame.PostCommand(id);
}
void RecordingFrame::ShowMessage(std::string_view text) {
    // Kept in both places: the frame's list for the texts alone, the common list for the moment
    // they appeared.
    m_h.frame.ShowMessage(text);
    m_h.Record("message " + std::string(text));
}

int RecordingFrame::RunSearchLimitsDialog(SearchLimit& primary, SearchLimit& secondary) {
    m_h.Record("limits");
    // Only 1 counts as OK. With 2, 0 or -1 the caller's limits stay untouched, though the call is
    // still recorded.
    if (limitsResult == 1) {
        primary = limitsPrimary;
        secondary = limitsSecondary;
    }
    return limitsResult;
}
int RecordingFrame::RunPreferencesDialog(OptionFlags& flags) {
    m_h.Record("preferences");
    // Needs both OK and a value other than -1: result 2 with beep 0 leaves the flag as it was.
    if (preferencesResult == 1 && preferencesBeepAfterMove >= 0)
        flags.beepAfterMove = preferencesBeepAfterMove;
    return preferencesResult;
}
int RecordingFrame::RunSkinsDialog(SkinChoice& choice) {
    m_h.Record("skins");
    if (skinsResult == 1) choice = {"wood", "flat", "round"};
    return skinsResult;
}
void RecordingFrame::RunGameMovesDialog(const std::vector<std::string>& lines) {
    gameMoves = lines;
    m_h.Record("moves");
}
void RecordingFrame::ShowChatWindow(bool shown) {
    chatShown = shown;
}

}  // namespace commands_test
