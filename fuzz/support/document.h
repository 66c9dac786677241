#pragma once
// A game document on a settings key of its own, in a folder of the process's, with a main window
// that answers the slot dialog with one slot and the file dialog with one path and keeps the
// messages it is asked to show. A fresh document per input keeps every input's run the same.
#include <memory>
#include <string>
#include <vector>

#include "app/game/chess.h"
#include "app/game/game_globals.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "net/net_dialog.h"
#include "skinui/registry_key.h"
#include "support/fuzz_check.h"
#include "support/work_folder.h"

namespace fuzz {

class AnsweringFrame final : public ChessFrame, public Announcer {
public:
    void SetBlink(bool) override {}
    void SetPlayerIndicator(int, int) override {}
    void SetInfoText(const std::string&) override {}
    void ShowButton(int, bool) override {}
    int RunPromotionDialog(bool) override { return 0; }
    void WaitSeconds(int) override {}
    void PostCommand(int) override {}
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void ShowMessageBox(std::string_view text, std::string_view) override { messages.emplace_back(text); }
    int RunSlotDialog(const char*, Chess&) override { return slotAnswer; }
    std::string RunBoardFileDialog(bool, const std::string&) override { return filePath; }
    int RunOfferDialog(std::string&, const std::string&, NetSocketHolder&,
                       std::vector<std::string>&) override {
        return offerAnswer;
    }

    int slotAnswer = 2;
    int offerAnswer = 2;
    std::string filePath;
    std::vector<std::string> messages;
};

struct Document {
    Document() {
        Require(settings.OpenFolder((WorkFolder() / "settings").string()) == 0, "the settings do not open");
        // The slot dialogs, not the position centre, answer a load.
        settings.WriteInt("positioncentr", 1);
        globals = std::make_unique<GameGlobals>(&settings);
        ChessEnvironment environment;
        environment.settings = &settings;
        chess = std::make_unique<Chess>(environment);
        chess->SetFrame(&frame);
        chess->SetAnnouncer(&frame);
    }
    ~Document() {
        chess.reset();
        globals.reset();
        settings.Close();
    }

    CRegistryKey settings;
    AnsweringFrame frame;
    // The options and the game record the document reads, as the program's composition root makes them.
    std::unique_ptr<GameGlobals> globals;
    std::unique_ptr<Chess> chess;
};

// The board holds a position that every reader accepts and that writes back as itself.
inline void RequireSoundBoard(const Board& board) {
    const std::string fen = GetFen(board);
    Board again;
    Require(SetFen(again, fen) && GetFen(again) == fen, "a loaded position does not read back as itself");
}

// The document's log, replayed from the start position, gives its board: every logged move is
// legal where it was played and its text reads back to it.
inline void RequireLogGivesBoard(const Chess& chess) {
    Board replay;
    replay.SetInitial();
    const GameLog& log = chess.GetLog();
    for (int i = 0; i < log.GetTotal(); ++i) {
        const LoggedMove* entry = log.GetEntry(i);
        Require(entry != nullptr, "a logged move is missing");
        const Move move = SanToMove(replay, replay.SideToMove(), entry->GetText());
        Require(!move.IsNull() && IsLegal(replay, move), "a logged move does not read as a legal move");
        replay.MakeMove(UndoMove(replay, move));
    }
    Require(GetFen(replay) == GetFen(chess.GetBoard()), "the log replayed gives another board");
}

}  // namespace fuzz
