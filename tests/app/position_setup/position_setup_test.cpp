// The position set-up dialog on its real script, driven by clicks on a headless desktop.
#include "app/game_position_dlg.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/chess.h"
#include "app/display.h"
#include "app/setup_board_view.h"
#include "app/setup_rules.h"
#include "engine/notation.h"
#include "tests/support/headless_desktop.h"

namespace {

// The main window's part: the fading message box, recorded.
class MessageWindow final : public plat::Window, public CMessageTarget {
public:
    // Keeps every text in call order, so a test that compares the whole list notices a message
    // shown twice as well as one that is missing.
    void ShowMessage(const char* text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

// Run builds the dialog as a local and it is gone when Run returns. What a test wants afterwards
// is therefore copied into last and blackToMove, or caught in the test's own variables by a step
// while the dialog is still open.
class PositionSetupTest : public HeadlessDesktopTest<800, 600> {
protected:
    void SetUp() override {
        HeadlessDesktopTest::SetUp();
        // Own takes over the unique_ptr, so main is a plain pointer that must not be deleted here.
        // It is cast back to the recording type so that tests can read messages.
        main = static_cast<MessageWindow*>(desktop.Own(std::make_unique<MessageWindow>()));
        main->Create(desktop, {0, 0, 800, 600});
        desktop.RunPending();
        chess = std::make_unique<Chess>(ChessEnvironment{});
    }
    void TearDown() override { chess.reset(); }

    using Step = std::function<void(CGamePositionDlg&)>;
    // Runs the dialog on the board; each step runs once the dialog has handled the input of the
    // step before; unless the last step ends it, Escape closes it. Gives the dialog's result.
    int Run(const Board& board, std::vector<Step> steps, bool endsItself = false, Display* view = nullptr) {
        // The board is handed over as const, so the edits never show in the caller's board and
        // have to be read back from the dialog.
        CGamePositionDlg dialog(&board, view, chess.get(), &origin, main);
        // The steps are queued before DoModal because that call does not return until the dialog
        // has ended. Each closure holds its own copy of the step but only a reference to the
        // dialog, which lives until Run returns.
        for (Step& step : steps) backend.Script([&dialog, step] { step(dialog); });
        // With endsItself true no closing step is queued, so the test's own last step has to end
        // the dialog.
        if (!endsItself)
            backend.Script([&] {
                // POSITION_SHOT=file.png keeps a picture of the dialog as the steps left it.
                if (const char* shot = std::getenv("POSITION_SHOT")) desktop.SaveScreenshot(shot);
                // A step may have closed the dialog already, so Escape is pressed only while it is
                // still live.
                if (dialog.IsLive()) Press(plat::key::Escape);
            });
        const int result = dialog.DoModal();
        // Steps left over mean the dialog closed too early. The values those steps should have
        // caught would still hold their defaults, and a test could otherwise misread them.
        EXPECT_EQ(backend.ScriptLeft(), 0u);
        // Read whatever the result was, so a test can inspect the edited board even when Escape
        // cancelled the dialog.
        last = dialog.GetBoard();
        blackToMove = dialog.IsBlackToMove();
        return result;
    }
    void ClickButton(CGamePositionDlg& dialog, int id) {
        CSkinButton* button = dialog.FindButton(nullptr, id);
        // A failed assertion returns from this helper only. The calling step goes on, so the id is
        // printed to show which button was not found.
        ASSERT_NE(button, nullptr) << id;
        const plat::Rect r = button->ClientRect();
        Click(*button, {r.Width() / 2, r.Height() / 2});
    }
    // A click on the square (file 0-7 from a, row 0-7 from rank 8) of the mini board.
    void ClickSquare(CGamePositionDlg& dialog, int file, int row) {
        CSetupBoardView* view = dialog.GetBoardView();
        ASSERT_NE(view, nullptr);
        const plat::Rect r = view->GetViewRect();
        // Multiplying before dividing spreads the rounding over the board. With a view of 272 x
        // 276 a cell is 34 wide and 34.5 high, so d4 (file 3, row 4) is clicked at 102 + 3, 138 +
        // 3. The 3 pixels keep the click off the border, which for odd rows falls inside a pixel.
        Click(*view, {file * r.Width() / 8 + 3, row * r.Height() / 8 + 3});
    }
    // The press and the release are only injected here. Clicks made in one step are handled in
    // their order, but their effect can be read no earlier than the next step.
    void Click(plat::Window& window, plat::Point local) {
        const plat::Point p = window.ToDesktop(local);
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p, plat::MouseButton::Left));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p, plat::MouseButton::Left));
    }
    static bool Disabled(CGamePositionDlg& dialog, int id) {
        // The button is used without a null check, so the id must be one the dialog really has.
        return dialog.FindButton(nullptr, id)->IsDisabledLook();
    }
    static Board FromFen(const char* fen) {
        Board board;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a Board.
        EXPECT_TRUE(SetFen(board, fen)) << fen;
        return board;
    }
    static Piece At(const Board& board, const char* square) { return board.At(ParseSquare(square)); }

    MessageWindow* main = nullptr;
    std::unique_ptr<Chess> chess;
    // The dialog gets a pointer to this point, so it is kept in the fixture, where it outlives
    // every dialog a test runs.
    plat::Point origin{0, 0};
    Board last;
    bool blackToMove = false;
};

const Piece kWhiteKing = Piece::Make(KING, WHITE);
const Piece kBlackKing = Piece::Make(KING, BLACK);

TEST_F(PositionSetupTest, KingButtonsFollowTheKingsOnTheBoard) {
    Board start;
    start.SetInitial();
    // Index 0 is the Black king's button, 2010, and index 1 the White king's, 2020. The states are
    // stored because the buttons can be asked only while the dialog is open.
    bool before[2] = {}, afterErase[2] = {}, afterPlace[2] = {};
    Run(start, {[&](CGamePositionDlg& d) {
                    before[0] = Disabled(d, 2010), before[1] = Disabled(d, 2020);
                    // The eraser stays the chosen tool, and the next step's click on e1 uses it to
                    // take the White king away.
                    ClickButton(d, ID_SETUP_ERASER);
                },
                [&](CGamePositionDlg& d) { ClickSquare(d, 4, 7); },  // e1
                [&](CGamePositionDlg& d) {
                    afterErase[0] = Disabled(d, 2010), afterErase[1] = Disabled(d, 2020);
                    // This click works only because erasing e1 has enabled the button again. It
                    // picks the king up for the click on d4.
                    ClickButton(d, 2020);
                },
                [&](CGamePositionDlg& d) { ClickSquare(d, 3, 4); },  // d4
                [&](CGamePositionDlg& d) {
                    afterPlace[0] = Disabled(d, 2010), afterPlace[1] = Disabled(d, 2020);
                    // The king button went off with its disabled look: this click places nothing.
                    ClickSquare(d, 0, 4);
                }});
    EXPECT_TRUE(before[0] && before[1]);
    // Black's king still stands on e8, so only the White button may have come back.
    EXPECT_TRUE(afterErase[0]);
    EXPECT_FALSE(afterErase[1]);
    EXPECT_TRUE(afterPlace[0] && afterPlace[1]);
    EXPECT_TRUE(At(last, "e1").IsEmpty());
    EXPECT_EQ(At(last, "d4"), kWhiteKing);
    // File 0 and row 4 make a4. A king left in hand after d4 would have landed here.
    EXPECT_TRUE(At(last, "a4").IsEmpty());
}

// The mini board shows the copy with the flat sprites of the board view's pack, rank 8 on top.
TEST_F(PositionSetupTest, MiniBoardDrawsThePiecesOfTheCopy) {
    Display display;
    display.SetSkinFolder(KORV_SKIN_DIR);
    display.LoadSkins("skin01.dll", "skin01.dll", "skin01.dll");
    // Without a sprite the pixel counts below would say nothing about the drawing, so the test
    // stops here.
    ASSERT_NE(display.GetPieceSprite(kWhiteKing), nullptr);
    Board board;
    ASSERT_TRUE(SetFen(board, "4k3/8/8/8/8/8/8/4K3 w - - 0 1"));
    // How many pixels of a cell differ from the face under it.
    auto changed = [&](CGamePositionDlg& d, int file, int row) {
        const plat::Rect r = d.GetBoardView()->GetViewRect();
        // Whole pixels only: 276 / 8 gives 34, not 34.5. Row 7 is sampled from 238 where the true
        // cell starts at 241, so the compared area sits a few pixels high on the lower rows.
        const int cw = r.Width() / 8, ch = r.Height() / 8;
        // The same cell is needed in two coordinate systems: desktop coordinates for the screen,
        // and the view's rectangle inside the dialog for the face.
        const plat::Point at = d.GetBoardView()->ToDesktop({file * cw, row * ch});
        const plat::Surface& face = d.GetFace().GetSurface();
        int count = 0;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const plat::Pixel shown = desktop.Screen().At(at.x + x, at.y + y);
                const plat::Pixel under = face.At(r.left + file * cw + x, r.top + row * ch + y);
                // Only the low 24 bits are compared, so a difference above them does not count as
                // a changed pixel.
                count += (shown & 0xFFFFFF) != (under & 0xFFFFFF);
            }
        return count;
    };
    int e1 = 0, e8 = 0, d4 = 0;
    Run(board, {[&](CGamePositionDlg& d) {
            // The counts are taken before the click on ID_INITPOS is even injected, so they belong
            // to the position with two kings, in which d4 is empty.
            e1 = changed(d, 4, 7), e8 = changed(d, 4, 0), d4 = changed(d, 3, 4);
            ClickButton(d, CGamePositionDlg::ID_INITPOS);
        }},
        false, &display);
    // A cell has 34 x 34 = 1156 sampled pixels. A drawn piece must change more than 100 of them,
    // while the empty d4 must stay below 20.
    EXPECT_GT(e1, 100);
    EXPECT_GT(e8, 100);
    EXPECT_LT(d4, 20);
}

TEST_F(PositionSetupTest, SecondKingEarlierInTheOrderReplacesTheFirst) {
    Board start;
    start.SetInitial();
    Run(start, {[&](CGamePositionDlg& d) {
            // The king's button is disabled while e1 holds the king, so clicks cannot place a
            // second one. The piece goes in through the dialog's own methods. Counted from a8 to
            // h1, c6 comes before e1, which makes the new king the one that stays.
            d.SetPiece(kWhiteKing, ParseSquare("c6"));
            d.UpdatePalette();
        }});
    EXPECT_EQ(At(last, "c6"), kWhiteKing);
    EXPECT_TRUE(At(last, "e1").IsEmpty());
    EXPECT_EQ(At(last, "e8"), kBlackKing);
}

TEST_F(PositionSetupTest, CurrentGameKeepsTheFirstQueenOnly) {
    // The game's board after promotions: two White queens.
    ASSERT_TRUE(SetFen(chess->GetBoard(), "4k3/8/8/8/8/8/Q7/3QK3 w - - 0 1"));
    Board empty;
    empty.Clear();
    bool queenFull = false;
    // The queen button's state is read in a second step, after the click on ID_CURRGAME has been
    // handled.
    Run(empty, {[&](CGamePositionDlg& d) { ClickButton(d, CGamePositionDlg::ID_CURRGAME); },
                [&](CGamePositionDlg& d) { queenFull = Disabled(d, 2021); }});
    // Rank 2 comes before rank 1 in the order, so the queen on a2 is kept and the one on d1 goes.
    EXPECT_EQ(At(last, "a2"), Piece::Make(QUEEN, WHITE));
    EXPECT_TRUE(At(last, "d1").IsEmpty());
    EXPECT_TRUE(queenFull);
}

TEST_F(PositionSetupTest, StartOnAnEmptyBoardSaysSoOnceAndStaysOpen) {
    Board start;
    start.SetInitial();
    bool openAfterStart = false;
    const int result = Run(start, {[&](CGamePositionDlg& d) {
                                       // Both clicks are injected in one step and handled in
                                       // order, so START already meets the cleared board.
                                       ClickButton(d, CGamePositionDlg::ID_CLEARALL);
                                       ClickButton(d, CGamePositionDlg::ID_START);
                                   },
                                   [&](CGamePositionDlg& d) { openAfterStart = d.IsLive(); }});
    EXPECT_TRUE(openAfterStart);
    // The cancel result comes from the Escape that Run adds, which again shows that START did not
    // end the dialog.
    EXPECT_EQ(result, plat::kIdCancel);
    EXPECT_EQ(main->messages, std::vector<std::string>{"Больше нету королей"});
}

// A position START must not play from: the dialog stays open and says why.
TEST_F(PositionSetupTest, StartRefusesPositionsTheGameCannotPlay) {
    // The two pawn cases cover both edge ranks. In the third, the rook on h1 checks the king on e1
    // along an empty rank while Black is to move. In the fourth, the added pawn on d7 attacks e8
    // while White is to move.
    const struct {
        const char* fen;
        const char* extraPawn;  // a White pawn put on this square in the dialog
        bool black;
        const char* message;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "h8", false, "Пешка на крайней горизонтали"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "a1", true, "Пешка на крайней горизонтали"},
        {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", nullptr, true, "Король не той стороны под шахом"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "d7", false, "Король не той стороны под шахом"},
    };
    for (const auto& c : cases) {
        // The window is shared by all cases, so the messages of the case before have to go first.
        main->messages.clear();
        bool open = false;
        Run(FromFen(c.fen), {[&](CGamePositionDlg& d) {
                                 if (c.extraPawn)
                                     d.SetPiece(Piece::Make(PAWN, WHITE), ParseSquare(c.extraPawn));
                                 // Each FEN here has White to move, so a single click turns the
                                 // box to Black.
                                 if (c.black) ClickButton(d, CGamePositionDlg::ID_BW);
                             },
                             [&](CGamePositionDlg& d) { ClickButton(d, CGamePositionDlg::ID_START); },
                             [&](CGamePositionDlg& d) { open = d.IsLive(); }});
        EXPECT_TRUE(open) << c.fen;
        EXPECT_EQ(main->messages, std::vector<std::string>{c.message}) << c.fen;
    }
}

TEST_F(PositionSetupTest, StartEndsWithTheEditedPositionAndTheSideBox) {
    Board empty;
    empty.Clear();
    const int result = Run(empty,
                           {[&](CGamePositionDlg& d) {
                                // The dialog opens on an empty board, so the pieces found
                                // afterwards can only come from this button.
                                ClickButton(d, CGamePositionDlg::ID_INITPOS);
                                ClickButton(d, ID_SETUP_ERASER);
                            },
                            [&](CGamePositionDlg& d) { ClickSquare(d, 3, 6); },  // d2
                            [&](CGamePositionDlg& d) {
                                // The start position has set the box to White, and one click makes
                                // it Black before START reads it.
                                ClickButton(d, CGamePositionDlg::ID_BW);
                                ClickButton(d, CGamePositionDlg::ID_START);
                            }},
                           true);
    EXPECT_EQ(result, ID_SETUP_START);
    EXPECT_TRUE(blackToMove);
    EXPECT_TRUE(At(last, "d2").IsEmpty());
    // The pawn next to the erased square must survive, so the eraser has cleared just the square
    // it was clicked on.
    EXPECT_EQ(At(last, "e2"), Piece::Make(PAWN, WHITE));
    EXPECT_TRUE(main->messages.empty());
}

// The side-to-move box opens with the side to move of the position it shows, and follows every
// whole position put on the mini board, so a position with Black to move starts with Black.
TEST_F(PositionSetupTest, SideBoxFollowsThePositionShown) {
    const char* kBlackToMove = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1";
    const char* kWhiteToMove = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    // Where the game's position is not asked for, or is asked for, the other position has the
    // opposite side to move. A box that followed the wrong one would give the wrong answer in
    // black.
    const struct {
        const char* name;
        const char* opened;  // the position the dialog opens on
        const char* game;    // the game's position, for CURRGAME
        int button;          // 0: none
        bool black;
    } cases[] = {
        {"opened with Black to move", kBlackToMove, kWhiteToMove, 0, true},
        {"opened with White to move", kWhiteToMove, kBlackToMove, 0, false},
        {"the game's position with Black to move", kWhiteToMove, kBlackToMove, CGamePositionDlg::ID_CURRGAME,
         true},
        {"the game's position with White to move", kBlackToMove, kWhiteToMove, CGamePositionDlg::ID_CURRGAME,
         false},
        {"the start position", kBlackToMove, kBlackToMove, CGamePositionDlg::ID_INITPOS, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SetFen(chess->GetBoard(), c.game));
        bool boxAtOpen = false;
        const int result = Run(FromFen(c.opened),
                               {[&](CGamePositionDlg& d) {
                                    // Read before the button's click is injected, so this is the
                                    // state the dialog opened with; 1 stands for Black to move.
                                    boxAtOpen = d.GetCheck(CGamePositionDlg::ID_BW) == 1;
                                    if (c.button) ClickButton(d, c.button);
                                },
                                [&](CGamePositionDlg& d) { ClickButton(d, CGamePositionDlg::ID_START); }},
                               true);
        EXPECT_EQ(result, ID_SETUP_START);
        // Turned into a std::string so that the texts are compared and not the two pointers.
        EXPECT_EQ(boxAtOpen, std::string(c.opened) == kBlackToMove);
        EXPECT_EQ(blackToMove, c.black);
    }
}

// The view's arithmetic on the script's rectangle, 272 x 276.
TEST(SetupBoardView, RightAndBottomEdgesHitNoSquare) {
    // The last pixel, 271 and 275, still belongs to h1, and one further on either axis is outside.
    // Cells are 34 wide and 34.5 high, so 34, 35 is the first whole pixel of the second column and
    // row.
    const struct {
        plat::Point p;
        bool hit;
        int file, row;
    } cases[] = {
        {{0, 0}, true, 0, 0},     {{271, 275}, true, 7, 7}, {{272, 10}, false, 0, 0},
        {{10, 276}, false, 0, 0}, {{-1, 10}, false, 0, 0},  {{34, 35}, true, 1, 1},
    };
    for (const auto& c : cases) {
        int file = -1, row = -1;
        EXPECT_EQ(CSetupBoardView::CellAt({272, 276}, c.p, file, row), c.hit) << c.p.x << "," << c.p.y;
        // On a miss file and row are not checked, so the zeros in those table entries mean
        // nothing.
        if (c.hit) {
            EXPECT_EQ(file, c.file);
            EXPECT_EQ(row, c.row);
        }
    }
}

TEST(SetupRules, PaletteIdsAndLimits) {
    EXPECT_EQ(PaletteButtonPiece(2010), Piece::Make(KING, BLACK));
    EXPECT_EQ(PaletteButtonPiece(2015), Piece::Make(PAWN, BLACK));
    EXPECT_EQ(PaletteButtonPiece(2023), Piece::Make(KNIGHT, WHITE));
    EXPECT_EQ(PaletteButtonPiece(2008), EmptyPiece);
    EXPECT_TRUE(PaletteButtonPiece(2037).IsMarker());
    EXPECT_TRUE(PaletteButtonPiece(2016).IsMarker());
    // A round trip through both functions, for every type and colour, so neither numbering can
    // change without the other.
    for (int type = PAWN; type <= KING; ++type)
        for (int colour : {BLACK, WHITE})
            EXPECT_EQ(PaletteButtonPiece(PaletteButtonId(colour, type)), Piece::Make(type, colour));
    // Nine White pawns: the ninth in the order a8 to h1 goes.
    Board board;
    ASSERT_TRUE(SetFen(board, "4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1"));
    // The board is trimmed in place, and the result tells which piece kinds have reached their
    // limit. Rank 3 comes before rank 2, so a3 counts first and h2 ninth.
    const PaletteFill fill = TrimToLimits(board);
    EXPECT_EQ(board.At(ParseSquare("a3")), Piece::Make(PAWN, WHITE));
    EXPECT_TRUE(board.At(ParseSquare("h2")).IsEmpty());
    // Eight pawns are left, which is exactly the limit, so the kind counts as full. One king is
    // enough for Black's to be full.
    EXPECT_TRUE(fill.full[WHITE][PAWN]);
    EXPECT_FALSE(fill.full[BLACK][PAWN]);
    EXPECT_TRUE(fill.full[BLACK][KING]);
}

}  // namespace
