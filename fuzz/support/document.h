#pragma once
// A game document on a settings key of its own, in a folder of the process's, with a main window
// that answers the slot dialog with one slot and the file dialog with one path and keeps the
// messages it is asked to show. A fresh document per input keeps every input's run the same.
#include <memory>
#include <string>
#include <vector>

#include "app/chess.h"
#include "engine/notation.h"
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

    int slotAnswer = 2;
    std::string filePath;
    std::vector<std::string> messages;
};

struct Document {
    Document() {
        Require(settings.OpenFolder((WorkFolder() / "settings").string()) == 0, "the settings do not open");
        // The slot dialogs, not the position centre, answer a load.
        settings.WriteInt("positioncentr", 1);
        ChessEnvironment environment;
        environment.settings = &settings;
        chess = std::make_unique<Chess>(environment);
        chess->SetFrame(&frame);
        chess->SetAnnouncer(&frame);
    }
    ~Document() {
        chess.reset();
        settings.Close();
    }

    CRegistryKey settings;
    AnsweringFrame frame;
    std::unique_ptr<Chess> chess;
};

// The board holds a position that every reader accepts and that writes back as itself.
inline void RequireSoundBoard(const Board& board) {
    const std::string fen = GetFen(board);
    Board again;
    Require(SetFen(again, fen) && GetFen(again) == fen, "a loaded position does not read back as itself");
}

}  // namespace fuzz
