// The document's load and save commands over the settings' slots and position files.
#include <cstring>
#include <fstream>
#include <sstream>

#include "net/net_socket.h"
#include "slots_fixture.h"
#include "support/loopback_peer.h"

namespace slots_test {
namespace {

// Opened in binary so that line ends come back as they were written. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(SlotsTest, SavedPositionSlotHoldsExactBytesAndLoadsBackAsFreshGame) {
    // With the flag at 1 the load and save commands open the slot dialogs; with 0 they would open
    // the set-up dialog.
    settings.WriteInt("positioncentr", 1);
    AnswerSlot(ID_FIRST_SLOT, "Opening");
    chess->OnSaveBoard();
    // A position slot is the caption line followed by the FEN line, each ended by a single line
    // feed.
    EXPECT_EQ(StoredSlot("board0"), std::string("Opening\n") + kStartFen + "\n");
    EXPECT_EQ(frame.dialogs, std::vector<std::string>{"saveboard"});

    // The moves take the game away from the saved position, so the board and the empty log below
    // can only be the work of the load.
    Play({"e4", "e5", "Nf3"});
    AnswerSlot(ID_FIRST_SLOT);
    chess->OnLoadBoard();
    EXPECT_EQ(GetFen(chess->GetBoard()), kStartFen);
    EXPECT_EQ(chess->GetLog().GetTotal(), 0);
    EXPECT_EQ(PositionCentreFlag(), 1);
    EXPECT_TRUE(frame.messages.empty());
}

TEST_F(SlotsTest, LoadingAPositionSlotTakesItsSideToMove) {
    settings.WriteInt("positioncentr", 1);
    const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1";
    const std::string text = "Two words\n" + fen + "\n";
    // The length leaves out the terminating zero, so the slot holds just the two lines of text.
    settings.WriteBinary("board3", text.data(), int(text.size()));
    AnswerSlot(ID_FIRST_SLOT + 3);
    chess->OnLoadBoard();
    EXPECT_EQ(GetFen(chess->GetBoard()), fen);
    // The user takes the side to move, the engine the other.
    EXPECT_EQ(chess->GetEngineColour(), WHITE);
    EXPECT_TRUE(chess->IsHumanToMove());
}

TEST_F(SlotsTest, BadOrRefusedPositionGivesStartPositionAndMessage) {
    settings.WriteInt("positioncentr", 1);
    // In the fourth entry the rook on e1 checks the king on e8 along the open file while it is
    // White's move. The last entry has no line end, so no caption can be split from a position.
    const char* const bad[] = {
        "c\nnot a position\n",
        "c\nK3k3/8/8/8/8/8/8/4K3 w - - 0 1\n",   // two White kings
        "c\n4k3/8/8/8/8/8/8/P3K3 w - - 0 1\n",   // a pawn on the first rank
        "c\n4k3/8/8/8/8/8/8/4R1K1 w - - 0 1\n",  // Black, not to move, in check
        "no line end at all",
    };
    for (const char* text : bad) {
        // Every round first leaves the start position. Otherwise the board and the empty log would
        // look right even if the load had done nothing. The round before ended in the start
        // position, so d4 can be played again.
        Play({"d4"});
        frame.messages.clear();
        settings.WriteBinary("board1", text, int(std::strlen(text)));
        AnswerSlot(ID_FIRST_SLOT + 1);
        chess->OnLoadBoard();
        EXPECT_EQ(GetFen(chess->GetBoard()), kStartFen) << text;
        EXPECT_EQ(chess->GetLog().GetTotal(), 0) << text;
        EXPECT_EQ(frame.messages, std::vector<std::string>{"Bad format in file!"}) << text;
    }
}

TEST_F(SlotsTest, EmptySlotOrCancelChangesNothing) {
    settings.WriteInt("positioncentr", 1);
    Play({"e4", "c5"});
    // The first result names a slot that was never filled; 2, 0 and 1 name no slot. The two moves
    // must still be in the log after each.
    for (int result : {ID_FIRST_SLOT + 4, 2, 0, 1}) {
        AnswerSlot(result);
        chess->OnLoadBoard();
        EXPECT_EQ(chess->GetLog().GetTotal(), 2) << result;
    }
    EXPECT_TRUE(frame.messages.empty());
}

TEST_F(SlotsTest, OverLongCaptionStoresNothingAndSaysSo) {
    // The caption alone is as long as the whole buffer, so neither kind of slot has room for it,
    // whatever would follow.
    const std::string caption(kSlotBufferSize, 'c');
    EXPECT_FALSE(chess->WriteBoardSlot(2, caption));
    EXPECT_FALSE(chess->WriteGameSlot(2, caption));
    EXPECT_EQ(frame.messages, (std::vector<std::string>{"Error saving file!", "Error saving file!"}));
    EXPECT_EQ(StoredSlot("board2"), "");
    EXPECT_EQ(StoredSlot("game2"), "");
    // Just below the buffer's size fits.
    const std::string fits(kSlotBufferSize - 2 - GetFen(chess->GetBoard()).size() - 1, 'c');
    EXPECT_TRUE(chess->WriteBoardSlot(2, fits));
    EXPECT_EQ(StoredSlot("board2").size(), kSlotBufferSize - 1);
}

// Which dialog the load and save buttons lead to, and what the set-up dialog's results do to the
// flag that chooses.
TEST_F(SlotsTest, PositionCentreFlagRoutesLoadAndSave) {
    // With the flag at 0, loading and saving both go to the set-up dialog. With 1 they open their
    // own slot dialog, and only the result ID_SLOT_GAME_POSITION leads on from there to the set-up
    // dialog.
    const struct {
        int flag;
        bool load;
        int slotResult;
        std::vector<std::string> dialogs;
        int flagAfter;
    } cases[] = {
        {0, true, 2, {"gameposition"}, 0},
        {0, false, 2, {"gameposition"}, 0},
        {1, true, 2, {"loadboard"}, 1},
        {1, true, ID_SLOT_GAME_POSITION, {"loadboard", "gameposition"}, 1},
        {1, false, ID_SLOT_GAME_POSITION, {"saveboard", "gameposition"}, 1},
        {1, false, 1, {"saveboard"}, 1},
    };
    for (const auto& c : cases) {
        // Written anew for every case, so that no case depends on what the one before left in the
        // settings.
        settings.WriteInt("positioncentr", c.flag);
        frame.dialogs.clear();
        frame.onSlotDialog = [&c](const std::string&, Chess&) { return c.slotResult; };
        if (c.load)
            chess->OnLoadBoard();
        else
            chess->OnSaveBoard();
        EXPECT_EQ(frame.dialogs, c.dialogs) << c.flag << c.load << c.slotResult;
        EXPECT_EQ(PositionCentreFlag(), c.flagAfter);
    }
}

TEST_F(SlotsTest, StartTakesTheSetUpPositionAndSideToMove) {
    settings.WriteInt("positioncentr", 1);
    Play({"e4"});
    const std::string fen = "4k3/8/8/8/8/8/3QP3/4K3 w - - 0 1";
    for (bool black : {true, false}) {
        frame.onPositionDialog = [&](Chess&, Board& board, bool& blackToMove) {
            EXPECT_TRUE(SetFen(board, fen));
            // The FEN always has White to move, so the pass with Black shows that the dialog's
            // side wins over the one in the board.
            blackToMove = black;
            return int(ID_SETUP_START);
        };
        chess->OnPositionCentre();
        EXPECT_EQ(chess->GetSideToMove(), black ? BLACK : WHITE);
        EXPECT_EQ(chess->GetEngineColour(), black ? WHITE : BLACK);
        EXPECT_EQ(chess->GetLog().GetTotal(), 0);
        // START moves the flag from 1 to 0 in the first pass, and the second pass must leave it
        // there.
        EXPECT_EQ(PositionCentreFlag(), 0);
        // The first 22 characters are the piece placement. The rest is left out because the side
        // to move differs between the two passes.
        EXPECT_EQ(GetFen(chess->GetBoard()).substr(0, 22), "4k3/8/8/8/8/8/3QP3/4K3");
    }
}

TEST_F(SlotsTest, StartWithRefusedPositionKeepsTheGame) {
    Play({"e4"});
    // With Black to move the White king stands in check: not a position to play.
    frame.onPositionDialog = [](Chess&, Board& board, bool& blackToMove) {
        // The queen on e2 gives check to the king on e1. That is allowed with White to move, and
        // only the side set on the next line makes the position unplayable.
        EXPECT_TRUE(SetFen(board, "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1"));
        blackToMove = true;
        return int(ID_SETUP_START);
    };
    chess->OnPositionCentre();
    // The one move played before is still in the log, so the refused board has not replaced the
    // game.
    EXPECT_EQ(chess->GetLog().GetTotal(), 1);
    ASSERT_EQ(frame.messages.size(), 1u);
}

TEST_F(SlotsTest, QuickLoadAndQuickSaveGoOnToTheSlots) {
    const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    // The dialog hands back its edited board along with the quick save result, and it is this
    // board, not the game's, that must reach the slot.
    frame.onPositionDialog = [&](Chess&, Board& board, bool&) {
        EXPECT_TRUE(SetFen(board, fen));
        return int(ID_SETUP_QUICK_SAVE);
    };
    AnswerSlot(ID_FIRST_SLOT + 5, "Endgame");
    chess->OnPositionCentre();
    EXPECT_EQ(frame.dialogs, (std::vector<std::string>{"gameposition", "saveboard"}));
    EXPECT_EQ(StoredSlot("board5"), "Endgame\n" + fen + "\n");
    // The flag was not set in this test before, so the quick save itself has switched it to the
    // slots.
    EXPECT_EQ(PositionCentreFlag(), 1);

    // Back to 0, so that the load begins in the set-up dialog and the quick load's change to 1 can
    // be seen.
    settings.WriteInt("positioncentr", 0);
    frame.dialogs.clear();
    frame.onPositionDialog = [](Chess&, Board&, bool&) { return int(ID_SETUP_QUICK_LOAD); };
    // The slot dialog is cancelled here: it is enough that it was opened, and the flag has changed
    // all the same.
    AnswerSlot(2);
    chess->OnLoadBoard();
    EXPECT_EQ(frame.dialogs, (std::vector<std::string>{"gameposition", "loadboard"}));
    EXPECT_EQ(PositionCentreFlag(), 1);
}

TEST_F(SlotsTest, ConnectedDocumentAsksBeforeLoading) {
    // A real connection, to a listener that never answers.
    LoopbackPeer server;
    NetSocketOptions options;
    // The port is known only once the listener exists, so the server has to be created before the
    // options are filled in.
    options.port = server.Port();
    auto socket = std::make_unique<CNetSocket>(nullptr, options);
    ASSERT_TRUE(socket->Connect("127.0.0.1")) << socket->LastError();
    ASSERT_TRUE(server.Accept());
    // The document takes over the socket, and the local pointer is empty from here on.
    chess->AdoptConnection(std::move(socket), "me", {});
    frame.answerYes = false;
    chess->OnLoadBoard();
    chess->OnPositionCentre();
    // Both commands ask, and each refusal leaves the connection up with no dialog opened.
    EXPECT_EQ(frame.questions, (std::vector<std::string>{"Interrupt Connection?", "Interrupt Connection?"}));
    EXPECT_TRUE(frame.dialogs.empty());
    EXPECT_TRUE(chess->IsConnected());

    frame.answerYes = true;
    chess->OnLoadBoard();
    EXPECT_FALSE(chess->IsConnected());
    EXPECT_EQ(frame.dialogs, std::vector<std::string>{"gameposition"});
    // Not connected any more: no question.
    chess->OnLoadBoard();
    // Two refusals and one consent make three. The last load must not have added a fourth.
    EXPECT_EQ(frame.questions.size(), 3u);
}

// ---- game slots ----------------------------------------------------------------------------

TEST_F(SlotsTest, GameSlotCarriesTagsDateAndMovesAndReplays) {
    // Thirty plies of a real game.
    Play({"e4",  "e5", "Nf3",  "Nc6",  "Bb5", "a6",  "Ba4", "Nf6", "O-O", "Be7",
          "Re1", "b5", "Bb3",  "d6",   "c3",  "O-O", "h3",  "Nb8", "d4",  "Nbd7",
          "c4",  "c6", "cxb5", "axb5", "Nc3", "Bb7", "Bg5", "b4",  "Nb1", "h6"});
    // Kept as the reference for the replay, which has to arrive at this same position from the
    // moves alone.
    const std::string before = GetFen(chess->GetBoard());
    // The engine's colour decides which of the two player tags carries the program's name, here
    // the White one.
    chess->SetEngineColour(WHITE);
    AnswerSlot(ID_FIRST_SLOT, "Spanish game");
    chess->OnSaveGameRecord();
    const std::string text = StoredSlot("game0");
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The checks below read the first nine lines and the tenth, so a shorter text must stop the
    // test here.
    ASSERT_GE(lines.size(), 10u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(head,
              (std::vector<std::string>{"Spanish game", "[Event \"?\"]", "[Site \"?\"]",
                                        "[Date \"2026.12.26\"]", "[Round \"nil\"]",
                                        "[White \"Quarlon 1.2a\"]", "[Black \"?\"]", "[Result \"*\"]", ""}));
    EXPECT_EQ(lines[9].substr(0, 12), "1. e4 e5 2. ");
    // Thirty plies make fifteen full moves, so the record has to end with this pair.
    EXPECT_NE(text.find("15. Nb1 h6\n"), std::string::npos);
    // The limit of 70 is checked from the first line of moves on; the caption and tag lines are
    // not measured.
    for (std::size_t i = 9; i < lines.size(); ++i) EXPECT_LT(lines[i].size(), 70u);
    EXPECT_EQ(text.back(), '\n');

    // Starting a new game first means that the position found after the load was rebuilt from the
    // slot.
    chess->OnNewGame();
    AnswerSlot(ID_FIRST_SLOT);
    chess->OnLoadGameRecord();
    EXPECT_EQ(GetFen(chess->GetBoard()), before);
    ASSERT_EQ(chess->GetLog().GetTotal(), 30);
    // Entries count from 0, so 19 is the twentieth ply, Black's tenth move. The knights on b8 and
    // f6 can both go to d7, so the text must keep the file letter after the replay.
    EXPECT_EQ(chess->GetLog().GetEntry(19)->GetText(), "Nbd7");
    EXPECT_TRUE(frame.messages.empty());
}

TEST_F(SlotsTest, EngineOnBlackIsTaggedAsBlack) {
    chess->SetEngineColour(BLACK);
    ASSERT_TRUE(chess->WriteGameSlot(4, "x"));
    const std::string text = StoredSlot("game4");
    EXPECT_NE(text.find("[White \"?\"]\n[Black \"Quarlon 1.2a\"]\n"), std::string::npos);
    // No move has been played, yet the blank line that closes the tags is still written.
    EXPECT_NE(text.find("[Result \"*\"]\n\n"), std::string::npos);
}

TEST_F(SlotsTest, IllegalTokenStopsTheReplayAndKeepsTheMovesBefore) {
    // After 1. e4 e5 the king on e1 can reach only e2, so Ke3 is illegal. Nc6 comes after it and
    // must not be played either.
    const std::string text = "c\n[Event \"?\"]\n\n1. e4 e5 2. Ke3 Nc6\n";
    settings.WriteBinary("game1", text.data(), int(text.size()));
    AnswerSlot(ID_FIRST_SLOT + 1);
    chess->OnLoadGameRecord();
    EXPECT_EQ(frame.messages, std::vector<std::string>{"Illegal or invalid move: Ke3"});
    // The 43 characters run into the first rank, far enough to show both pawn moves and nothing of
    // the rest of the record.
    EXPECT_EQ(GetFen(chess->GetBoard()).substr(0, 43), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQ");
    // Board, log and history agree, so the moves can be taken back.
    ASSERT_EQ(chess->GetLog().GetTotal(), 2);
    // Each call takes back one ply, so two are needed to return to the start position.
    EXPECT_EQ(chess->OnTakeBack(), 1);
    EXPECT_EQ(chess->OnTakeBack(), 1);
    EXPECT_EQ(GetFen(chess->GetBoard()), kStartFen);
}

// ---- position files ------------------------------------------------------------------------

TEST_F(SlotsTest, SavingAPositionFileReplacesTheFile) {
    const std::string path = Folder() + "/endgame.kvd";
    {
        std::ofstream old(path, std::ios::binary);
        // The old contents are much longer than a FEN, so a save that overwrote without cutting
        // the file would leave a tail that the comparison below finds.
        old << std::string(500, '#') << "\r\nold contents\r\n";
    }
    Play({"e4"});
    frame.filePath = path;
    chess->SaveBoardFile();
    EXPECT_EQ(ReadFile(path), GetFen(chess->GetBoard()) + "\n");
    EXPECT_EQ(frame.fileDialogs, std::vector<std::string>{"save "});
    EXPECT_TRUE(frame.boxes.empty());

    // The folder does not exist, so the file cannot be created and the error has to come up in a
    // box.
    frame.filePath = Folder() + "/no such folder/x.kvd";
    chess->SaveBoardFile();
    EXPECT_EQ(frame.boxes, std::vector<std::string>{"Save Board: Error saving file!"});
}

TEST_F(SlotsTest, LoadingAPositionFile) {
    const std::string path = Folder() + "/problem.kvd";
    const std::string fen = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";
    {
        std::ofstream file(path, std::ios::binary);
        file << fen << "\n";
    }
    Play({"e4", "e5"});
    // An empty path stands for a cancelled file dialog.
    frame.filePath = "";
    chess->LoadBoardFile("problems");
    EXPECT_EQ(frame.fileDialogs, std::vector<std::string>{"open problems"});
    EXPECT_EQ(chess->GetLog().GetTotal(), 2);  // cancelled: the game goes on

    frame.filePath = path;
    chess->LoadBoardFile();
    EXPECT_EQ(GetFen(chess->GetBoard()), fen);
    EXPECT_EQ(chess->GetLog().GetTotal(), 0);

    // The same line ended by CR LF, and followed by more of anything.
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // The carriage return must not become part of the position, and the long tail must neither
        // spoil the first line nor cause a message.
        file << "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\r\n" << std::string(100000, 'x');
    }
    chess->LoadBoardFile();
    EXPECT_EQ(GetFen(chess->GetBoard()), "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    EXPECT_TRUE(frame.messages.empty());

    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // A board without kings is refused. The start position then replaces the one loaded just
        // before, and the game does not stay as it was, unlike after a cancelled dialog.
        file << "8/8/8/8/8/8/8/8 w - - 0 1\n";
    }
    chess->LoadBoardFile();
    EXPECT_EQ(GetFen(chess->GetBoard()), kStartFen);
    EXPECT_EQ(frame.messages, std::vector<std::string>{"Bad format in file!"});
}

}  // namespace
}  // namespace slots_test
