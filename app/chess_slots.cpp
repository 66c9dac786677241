// Saved positions and games: the six position slots and six game slots of the settings, and
// position files.
#include <ctime>
#include <fstream>
#include <sstream>

#include "app/chess.h"
#include "app/main_window_ids.h"
#include "engine/game_history.h"
#include "engine/notation.h"
#include "skinui/registry_key.h"

namespace {
constexpr const char* kPositionCentreValue = "positioncentr";
constexpr const char* kBoardPrefix = "board";
constexpr const char* kGamePrefix = "game";
constexpr const char* kBadFormat = "Bad format in file!";
constexpr const char* kErrorSaving = "Error saving file!";
// More than the longest position line the reader takes.
constexpr std::size_t kFileHeadLimit = 256;

CalendarDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool IsSlotId(int result) {
    return result >= ID_FIRST_SLOT && result <= ID_LAST_SLOT;
}
}  // namespace

// ---- settings ------------------------------------------------------------------------------

int Chess::GetPositionCentreFlag() const {
    return m_pSettings ? m_pSettings->GetInt(kPositionCentreValue, 0) : 0;
}

void Chess::SetPositionCentreFlag(int value) {
    if (m_pSettings) m_pSettings->WriteInt(kPositionCentreValue, value);
}

std::string Chess::ReadSlot(const char* prefix, int slot) const {
    if (!m_pSettings) return {};
    std::vector<std::uint8_t> bytes;
    int length = 0;
    m_pSettings->ReadBinary(SlotValueName(prefix, slot), bytes, length);
    // A hand-edited store may hold anything: a slot is never longer than its buffer.
    if (length <= 0 || bytes.size() < std::size_t(length) || std::size_t(length) >= kSlotBufferSize)
        return {};
    return std::string(bytes.begin(), bytes.begin() + length);
}

bool Chess::WriteSlot(const char* prefix, int slot, const std::string& text) {
    // Too long for the slot's buffer, or a store that would not take it: nothing is stored, and
    // the user is told rather than shown "saved".
    if (text.size() >= kSlotBufferSize || slot < 0 || slot >= kSlotCount || !m_pSettings ||
        !m_pSettings->WriteBinary(SlotValueName(prefix, slot), text.data(), int(text.size()))) {
        ShowMessage(kErrorSaving);
        return false;
    }
    return true;
}

bool Chess::WriteBoardSlot(int slot, const std::string& caption) {
    return WriteSlot(kBoardPrefix, slot, BoardSlotText(caption, m_board));
}

bool Chess::WriteGameSlot(int slot, const std::string& caption) {
    const CalendarDate today = m_today ? m_today() : LocalToday();
    return WriteSlot(kGamePrefix, slot, GameSlotText(caption, *m_pLog, m_nEngineColour, today));
}

// ---- shared steps --------------------------------------------------------------------------

bool Chess::ConfirmDisconnect() {
    if (!IsConnected()) return true;
    if (m_pFrame && m_pFrame->AskYesNo("Interrupt Connection?")) Disconnect();
    return !IsConnected();
}

bool Chess::ReadPosition(std::string_view fen) {
    m_board.SetInitial();
    std::istringstream in{std::string(fen)};
    // The reader leaves the board as it was (the start position) on any fault.
    if (ReadFen(in, m_board)) return true;
    ShowMessage(kBadFormat);
    m_board.SetInitial();
    return false;
}

void Chess::StartLoadedGame() {
    ResetGame();
    StartLoadedGameTurn();
    EnsureSomeoneToMove();
}

// ---- position slots ------------------------------------------------------------------------

void Chess::OnLoadBoard() {
    if (!ConfirmDisconnect()) return;
    if (PassGuard(ID_LOAD_BOARD)) return;
    CancelHint();
    RunPositionSteps(GetPositionCentreFlag() == 0 ? PositionStep::Centre : PositionStep::LoadSlots);
}

void Chess::OnSaveBoard() {
    if (PassGuard(ID_SAVE_BOARD)) return;
    if (GetPositionCentreFlag() == 0 && !ConfirmDisconnect()) return;
    RunPositionSteps(GetPositionCentreFlag() == 0 ? PositionStep::Centre : PositionStep::SaveSlots);
}

void Chess::OnPositionCentre() {
    if (!ConfirmDisconnect()) return;
    if (PassGuard(ID_POSITION_CENTRE)) return;
    RunPositionSteps(PositionStep::Centre);
}

// The slot dialogs and the position centre lead to each other; each hop is a step of this loop
// rather than a nested call, so going back and forth never deepens the stack.
void Chess::RunPositionSteps(PositionStep step) {
    bool first = true;
    while (step != PositionStep::Done) {
        if (!first && step != PositionStep::SaveSlots && !ConfirmDisconnect()) break;
        first = false;
        switch (step) {
            case PositionStep::LoadSlots:
                step = LoadSlotsStep();
                break;
            case PositionStep::SaveSlots:
                step = SaveSlotsStep();
                break;
            case PositionStep::Centre:
                step = PositionCentreStep();
                break;
            case PositionStep::Done:
                break;
        }
    }
    // A dialog closed without a change leaves the turn where it was: the engine goes on when
    // its colour is to move.
    EnsureSomeoneToMove();
}

Chess::PositionStep Chess::LoadSlotsStep() {
    CancelHint();
    const int result = m_pFrame ? m_pFrame->RunSlotDialog("loadboard", *this) : 2;
    if (result == ID_SLOT_GAME_POSITION) return PositionStep::Centre;
    if (!IsSlotId(result)) return PositionStep::Done;
    const std::string text = ReadSlot(kBoardPrefix, result - ID_FIRST_SLOT);
    if (text.empty()) return PositionStep::Done;
    std::string_view fen = AfterCaption(text);
    fen = fen.substr(0, fen.find('\n'));
    ReadPosition(fen);
    StartLoadedGame();
    SetPositionCentreFlag(1);
    return PositionStep::Done;
}

Chess::PositionStep Chess::SaveSlotsStep() {
    const int result = m_pFrame ? m_pFrame->RunSlotDialog("saveboard", *this) : 2;
    if (result == 2) return PositionStep::Done;
    if (result == ID_SLOT_GAME_POSITION) return PositionStep::Centre;
    SetPositionCentreFlag(1);
    return PositionStep::Done;
}

// ---- position files ------------------------------------------------------------------------

void Chess::LoadBoardFile(const std::string& folder) {
    if (!ConfirmDisconnect()) return;
    // No command of its own: a search stopped here brings back the main window's command that
    // opens the problems folder, which is the one caller a search can run under.
    if (PassGuard(MainWindow::ID_PROBLEMS)) return;
    const std::string path = m_pFrame ? m_pFrame->RunBoardFileDialog(false, folder) : std::string();
    // A cancelled dialog changes nothing: the game in progress goes on.
    if (path.empty()) {
        EnsureSomeoneToMove();
        return;
    }
    bool good = false;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        // A position is one short line: whatever else the chosen file holds is never read.
        std::string head(kFileHeadLimit, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        head.resize(std::size_t(in.gcount()));
        std::string line = head.substr(0, head.find('\n'));
        // A file written on a system that ends lines with CR LF holds the same position.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        good = ReadPosition(line);
    }
    StartLoadedGame();
    // A position from outside is not one the opening books know.
    if (good) m_bBookAllowed = 0;
}

void Chess::SaveBoardFile() {
    const std::string path = m_pFrame ? m_pFrame->RunBoardFileDialog(true, {}) : std::string();
    if (path.empty()) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) WriteFen(out, m_board);
    out.flush();
    // A file that could not be made is as unsaved as one that could not be written.
    if (!out && m_pFrame) m_pFrame->ShowMessageBox(kErrorSaving, "Save Board");
}

// ---- game slots ----------------------------------------------------------------------------

void Chess::OnLoadGameRecord() {
    if (PassGuard(ID_LOAD_GAME_RECORD)) return;
    CancelHint();
    const int result = m_pFrame ? m_pFrame->RunSlotDialog("load", *this) : 2;
    const std::string text = IsSlotId(result) ? ReadSlot(kGamePrefix, result - ID_FIRST_SLOT) : std::string();
    if (text.empty()) {
        EnsureSomeoneToMove();
        return;
    }
    m_board.SetInitial();
    ResetGame();
    int colour = WHITE;
    for (const std::string& token : GameRecordTokens(text)) {
        const Move move = SanToMove(m_board, colour, token);
        if (move.IsNull() || !IsLegalMove(m_board, move.From(), move.To())) {
            // The moves read so far stay, on the board and in the log alike, so that taking
            // them back still finds them.
            ShowMessage("Illegal or invalid move: " + token);
            break;
        }
        const UndoMove undo(m_board, move);
        m_pLog->AddMove(m_board, undo, token, nullptr);
        m_board.MakeMove(undo);
        g_pGameHistory->Push(m_board, undo);
        m_move = undo;
        m_szSan = token;
        colour = OppositeColour(colour);
    }
    // The user plays on from here, the engine takes the other side.
    m_nEngineColour = m_board.Opponent();
    StartLoadedGameTurn();
    EnsureSomeoneToMove();
}

void Chess::OnSaveGameRecord() {
    if (PassGuard(ID_SAVE_GAME_RECORD)) return;
    if (m_pFrame) m_pFrame->RunSlotDialog("save", *this);
    EnsureSomeoneToMove();
}
