/*
 * Supplies a Chess document with its own settings folder and a ScriptedFrame that plays the main
 * window and the announcer. The document calls the frame; the frame records the call and answers
 * from a handler or a preset field, so a test sets these before it triggers a command and reads
 * the recorded lists afterwards. AnswerSlot installs a handler that writes through the same
 * document, and StoredSlot reads the raw value back from the settings.
 */
#pragma once
// A document on a settings key of its own, with a main window that answers the slot dialog,
// the set-up dialog, the file dialogs and the message boxes as each test scripts them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/chess.h"
#include "engine/notation.h"
#include "skinui/registry_key.h"

namespace slots_test {

// The starting position as a FEN line, without the line feed that follows it in a stored slot.
inline const char* const kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

class ScriptedFrame final : public ChessFrame, public Announcer {
public:
    void SetBlink(bool) override {}
    void SetPlayerIndicator(int, int) override {}
    void SetInfoText(const std::string&) override {}
    void ShowButton(int, bool) override {}
    int RunPromotionDialog(bool) override { return 0; }
    void WaitSeconds(int) override {}
    void PostCommand(int id) override { posted.push_back(id); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }

    int RunSlotDialog(const char* mode, Chess& chess) override {
        dialogs.emplace_back(mode);
        // Without a handler the answer is 2, the slot dialog's cancel result, so an unscripted
        // test acts like a user who backs out.
        return onSlotDialog ? onSlotDialog(mode, chess) : 2;
    }
    int RunPositionDialog(Chess& chess, Board& board, bool& blackToMove) override {
        dialogs.emplace_back("gameposition");
        return onPositionDialog ? onPositionDialog(chess, board, blackToMove) : 2;
    }
    std::string RunBoardFileDialog(bool save, const std::string& folder) override {
        // One list holds both directions, told apart by the prefix: "save " or "open " and then
        // the folder.
        fileDialogs.emplace_back((save ? "save " : "open ") + folder);
        return filePath;
    }
    bool AskYesNo(std::string_view text) override {
        questions.emplace_back(text);
        // The connection drops while the question is still open, so the document gets a yes for a
        // game that is already disconnected. The target must be set before disconnects is, as it
        // is used unchecked.
        if (answerYes && disconnects) disconnectTarget->Disconnect();
        return answerYes;
    }
    void ShowMessageBox(std::string_view text, std::string_view title) override {
        boxes.push_back(std::string(title) + ": " + std::string(text));
    }

    std::function<int(const std::string&, Chess&)> onSlotDialog;
    std::function<int(Chess&, Board&, bool&)> onPositionDialog;
    std::string filePath;
    bool answerYes = false;
    bool disconnects = false;  // the yes also drops the connection before the document does
    Chess* disconnectTarget = nullptr;

    std::vector<int> posted;
    std::vector<std::string> messages, dialogs, fileDialogs, questions, boxes;
};

class SlotsTest : public ::testing::Test {
protected:
    SlotsTest() {
        // Process id and counter together give each fixture its own folder, in parallel runs and
        // within one run.
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("korv-slots-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::remove_all(m_folder);
        settings.OpenFolder(m_folder.string());
        ChessEnvironment environment;
        environment.settings = &settings;
        chess = std::make_unique<Chess>(environment);
        chess->SetFrame(&frame);
        chess->SetAnnouncer(&frame);
        chess->SetDateSource([] { return CalendarDate{2026, 12, 26}; });
        frame.disconnectTarget = chess.get();
    }
    ~SlotsTest() override {
        // The document holds the address of settings, so it goes before the key closes and the
        // folder is deleted.
        chess.reset();
        settings.Close();
        std::filesystem::remove_all(m_folder);
    }

    std::string Folder() const { return m_folder.string(); }
    std::string StoredSlot(const std::string& name) const {
        std::vector<std::uint8_t> bytes;
        int length = 0;
        settings.ReadBinary(name, bytes, length);
        // The reported length decides how many bytes count, not the size of the vector.
        return std::string(bytes.begin(), bytes.begin() + length);
    }
    void Play(std::initializer_list<const char*> moves) {
        for (const char* san : moves) {
            // Each move is read against the position left by the moves before it, so reading and
            // applying must alternate.
            const Move move = SanToMove(chess->GetBoard(), chess->GetSideToMove(), san);
            // A failed assertion leaves Play only; the calling test goes on.
            ASSERT_FALSE(move.IsNull()) << san;
            chess->ApplyMove(move, nullptr, true);
        }
    }
    // The slot dialog answers with a slot's id, saving into it first in the save modes.
    void AnswerSlot(int id, const std::string& caption = {}) {
        // The handler outlives this call, so id and caption are captured by value.
        frame.onSlotDialog = [id, caption](const std::string& mode, Chess& c) {
            // Dialog ids become slot indexes by subtracting the first id. The load modes match
            // neither line and just return the id.
            if (mode == "saveboard") c.WriteBoardSlot(id - ID_FIRST_SLOT, caption);
            if (mode == "save") c.WriteGameSlot(id - ID_FIRST_SLOT, caption);
            return id;
        };
    }
    int PositionCentreFlag() const { return settings.GetInt("positioncentr", 0); }

    CRegistryKey settings;
    ScriptedFrame frame;
    std::unique_ptr<Chess> chess;

private:
    std::filesystem::path m_folder;
    static inline int s_counter = 0;
};

}  // namespace slots_test
