/*
 * Checks reading and writing of positions as FEN and of moves as SAN or coordinate text. Tables of
 * small positions pin down single rules, and the random games at the end send whole positions and
 * their legal moves through writer and reader and compare the results. Failed reads have fixed
 * outcomes: ReadFen sets the stream's fail state and leaves the board as it was, while the move
 * parsers return the null move. In the tables an empty move or square string stands for that null
 * result.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "test_util.h"

namespace {

// Serves both as the expected text of a default Board and as the starting point of the
// even-numbered random games.
const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(Fen, WritesTheStartAndADoubleStep) {
    Board board;
    EXPECT_EQ(GetFen(board), kStartFen);
    std::ostringstream out;
    WriteFen(out, board);
    EXPECT_EQ(out.str(), std::string(kStartFen) + "\n");
    Play(board, {"e2e4"});
    // FEN names the square the pawn skipped, e3, while the board stores the pawn's own square, e4.
    // Writer and reader must convert in opposite directions, which the read-back below confirms.
    EXPECT_EQ(GetFen(board), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    const Board back = FromFen(GetFen(board));
    EXPECT_TRUE(back.EnPassantSquare(BLACK).IsNone());
    EXPECT_EQ(back.EnPassantSquare(WHITE), Sq("e4"));
    EXPECT_TRUE(SamePosition(back, board));
}

// The rights read from the text are cut down to those the pieces allow. With KQkq and just a white
// king on e1 and a rook on h1, white keeps the king side, black keeps nothing, and the field is
// written back as K.
TEST(Fen, CastlingFieldReadAndReconciledWithThePieces) {
    const struct {
        const char* fen;
        int white;
        int black;
        const char* written;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w kq - 0 1", CASTLE_NONE, CASTLE_BOTH, "kq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w K - 0 1", CASTLE_KING_SIDE, CASTLE_NONE, "K"},
        {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", CASTLE_QUEEN_SIDE, CASTLE_NONE, "Q"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", CASTLE_BOTH, CASTLE_BOTH, "KQkq"},
        // Rights without their rook or with the king away are dropped.
        {"4k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", CASTLE_KING_SIDE, CASTLE_NONE, "K"},
        {"r3k2r/8/8/8/8/8/8/R4K1R w KQkq - 0 1", CASTLE_NONE, CASTLE_BOTH, "kq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", CASTLE_NONE, CASTLE_NONE, "-"},
    };
    for (const auto& c : cases) {
        const Board board = FromFen(c.fen);
        EXPECT_EQ(board.CastleStatus(WHITE), c.white) << c.fen;
        EXPECT_EQ(board.CastleStatus(BLACK), c.black) << c.fen;
        // Splitting on blanks puts the third FEN field in castle, so this compares the written
        // rights without depending on the rest of the text.
        std::istringstream fields(GetFen(board));
        std::string placement, side, castle;
        fields >> placement >> side >> castle;
        EXPECT_EQ(castle, c.written) << c.fen;
    }
}

// The target square is kept when the pawn it implies is really there and its start square is
// empty. For white to move with d6, the pawn must stand on d5 and d7 must be free; otherwise the
// field is dropped and the read still succeeds.
TEST(Fen, EnPassantKeptOnlyBehindADoubleSteppedPawn) {
    const struct {
        const char* fen;
        const char* pawn;  // "" for none
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "e4"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq d3 0 1", ""},  // no pawn on d4
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e6 0 1", ""},  // wrong rank
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "d5"},
        {"4k3/3p4/8/3pP3/8/8/8/4K3 w - d6 0 1", ""},  // d7 occupied: d5 cannot have just arrived
    };
    for (const auto& c : cases) {
        const Board board = FromFen(c.fen);
        // An empty string has the terminator as its first character, so the test is false and no
        // square is expected.
        const Square expected = *c.pawn ? Sq(c.pawn) : NoneSquare;
        // The side not to move made the double step, so the square is filed under the opponent;
        // the side to move must have none.
        EXPECT_EQ(board.EnPassantSquare(board.Opponent()), expected) << c.fen;
        EXPECT_TRUE(board.EnPassantSquare(board.SideToMove()).IsNone());
    }
}

TEST(Fen, ShortPlacementLeavesTheLastRowsEmpty) {
    // Seven rows are given from rank 8 downward, so the last one is rank 2 and the king lands on
    // e2.
    const Board board = FromFen("4k3/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(board.KingSquare(WHITE), Sq("e2"));
    EXPECT_EQ(GetFen(board), "4k3/8/8/8/8/8/4K3/8 w - - 0 1");
    // Leading and repeated blanks, a trailing carriage return and absent move counters are all
    // accepted; the writer then gives the tidy form with 0 1. The en passant field has no such
    // default: leaving it out is a failure in the next test.
    EXPECT_EQ(GetFen(FromFen(" 4k3/8/8/8/8/8/8/4K3  b  -  -\r")), "4k3/8/8/8/8/8/8/4K3 b - - 0 1");
}

// Two sorts of failure are told apart. Text that cannot be read fails the stream with the error
// still None, while readable text describing an impossible position also reports which rule it
// breaks. For example, an added pawn on a3 gives white 17 pieces and TooManyPieces. The last row
// is a readable position followed by a long run of blanks, and it must fail too.
TEST(Fen, BadInputFailsAndChangesNothing) {
    const struct {
        const char* fen;
        PositionError error;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq z9 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1", PositionError::None},
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KKq - 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK - 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KXkq - 0 1", PositionError::None},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e", PositionError::None},
        {"", PositionError::None},
        {"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", PositionError::KingCount},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w KQkq - 0 1", PositionError::KingCount},
        {"rnbqkbnr/pppppppp/8/8/8/P7/PPPPPPPP/RNBQKBNR w KQkq - 0 1", PositionError::TooManyPieces},
        {"rnbqkbnP/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNR w KQkq - 0 1", PositionError::PawnOnEdgeRank},
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", PositionError::PawnOnEdgeRank},
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", PositionError::None},  // valid: black is not in check
        {"4k2R/8/8/8/8/8/8/4K3 w - - 0 1", PositionError::OpponentInCheck},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 "
         "                                                              "
         "                                                              ",
         PositionError::None},
    };
    for (const auto& c : cases) {
        // The single row that must succeed is recognised by its exact text, so a change to that
        // FEN in the table has to be repeated here. Its error value is None, just like that of a
        // syntax failure, so the error alone cannot tell them apart.
        const bool valid = std::string(c.fen) == "4k3/8/8/8/8/8/8/4K2R w - - 0 1";
        Board board;
        // Moving off the start position first gives the board an en passant square and black to
        // move, so a failed read that reset or partly filled the board would show up in the
        // comparison below.
        Play(board, {"d2d4"});
        const Board before = board;
        std::istringstream in{std::string(c.fen)};
        PositionError error = PositionError::None;
        ReadFen(in, board, &error);
        EXPECT_EQ(in.fail(), !valid) << c.fen;
        EXPECT_EQ(error, c.error) << c.fen;
        if (!valid) {
            EXPECT_TRUE(board == before) << c.fen;
        }
    }
}

// A like piece that reaches the same square forces extra text: the file if that is enough, else
// the rank, else both. With queens on h4, e1 and h1 going to e4, the one on h4 shares its file
// with h1 and becomes Q4e4; the one on h1 shares its file with h4 and its rank with e1, so it
// needs Qh1e4; the one on e1 is alone on its file and gives Qee4.
TEST(San, WritesDisambiguationEnPassantPromotionAndCastling) {
    const struct {
        const char* fen;
        const char* move;
        const char* san;
    } cases[] = {
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", "e8=Q"},
        {"k2r4/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", "exd8=N"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "g1f3", "Nf3"},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
        // A pinned like piece still counts, so the text names the file.
        {"4k3/8/8/8/8/8/8/1N2KN1r w - - 0 1", "b1d2", "Nbd2"},
        // No check signs: this move gives mate.
        {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8"},
        // Three queens on one square: file, rank, or both when neither alone tells them apart.
        {"2k5/8/8/8/7Q/8/K7/4Q2Q w - - 0 1", "h4e4", "Q4e4"},
        {"2k5/8/8/8/7Q/8/K7/4Q2Q w - - 0 1", "h1e4", "Qh1e4"},
        {"2k5/8/8/8/7Q/8/K7/4Q2Q w - - 0 1", "e1e4", "Qee4"},
    };
    for (const auto& c : cases) {
        const Board board = FromFen(c.fen);
        EXPECT_EQ(MoveToSan(board, Mv(c.move)), c.san) << c.fen;
        // The same text must lead back to the same move, which also proves that the disambiguation
        // written is enough for the reader.
        EXPECT_TRUE(MoveEquals(SanToMove(board, board.SideToMove(), c.san), Mv(c.move))) << c.san;
    }
    // The null move has no SAN, so the writer returns empty text instead of a placeholder.
    EXPECT_EQ(MoveToSan(Board(), NullMove), "");
}

// The reader matches against legal moves and must use up the whole text. Surplus but correct
// detail such as Ng1f3 is accepted, and so is a trailing plus sign, even though Nf3 gives no check
// here. An exclamation mark, leftover characters or the coordinate form e2e4 give the null move,
// as does text that fits two pieces.
TEST(San, ReadsOnlyWholeLegalMoves) {
    const struct {
        const char* fen;
        const char* san;
        const char* move;  // "" for the null move
    } cases[] = {
        {"4k1n1/1n6/8/8/8/8/8/4K3 b - - 0 1", "Nbd7", ""},  // nothing on b8
        {"1n2kn2/8/8/8/8/8/8/4K3 b - - 0 1", "Nbd7", "b8d7"},
        {"1n2kn2/8/8/8/8/8/8/4K3 b - - 0 1", "Nd7", ""},  // ambiguous
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "R1a3", "a1a3"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", "e5d6"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "exd6", ""},  // no double step just made
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=Q", "e7e8q"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=K", ""},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=", ""},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8", ""},  // a promotion must name its piece
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", "e1g1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "o-o-o", "e8c8"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", "O-O", ""},  // no right to castle
        {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "Ke2", ""},    // into check
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Nf3", "g1f3"},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Nf3+", "g1f3"},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "  Nf3 ", "g1f3"},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Nf3x", ""},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Nf3e5", ""},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Ng1f3", "g1f3"},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Nh3!", ""},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Xf3", ""},
        {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "3f3", ""},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e4", "e2e4"},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e5", ""},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e4", ""},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "zxe5", ""},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "", ""},
    };
    for (const auto& c : cases) {
        const Board board = FromFen(c.fen);
        const Move expected = *c.move ? Mv(c.move) : NullMove;
        const Move read = SanToMove(board, board.SideToMove(), c.san);
        EXPECT_TRUE(MoveEquals(read, expected)) << c.fen << " '" << c.san << "' read " << read.ToText();
    }
    // The colour must be the side to move.
    EXPECT_TRUE(SanToMove(Board(), BLACK, "Nf6").IsNull());
}

// This parser gets no board, so it checks the form of the text and not whether the move can be
// played: e2xe4 reads although nothing is known to stand on e4. The colour is needed for castling,
// where O-O means e1g1 for white and e8g8 for black. Unlike SanToMove, it refuses lower-case o-o.
TEST(CoordinateMove, ParsesTheLongForms) {
    const struct {
        const char* text;
        int colour;
        const char* move;
    } cases[] = {
        {"e2e4", WHITE, "e2e4"},    {"e2-e4", WHITE, "e2e4"}, {"e2xe4", WHITE, "e2e4"},
        {"e7e8=Q", WHITE, "e7e8q"}, {"O-O", WHITE, "e1g1"},   {"O-O-O", BLACK, "e8c8"},
        {"O-O", BLACK, "e8g8"},     {"e2x", WHITE, ""},       {"e2xi9", WHITE, ""},
        {"z9e4", WHITE, ""},        {"e7e8=K", WHITE, ""},    {"e7e8=", WHITE, ""},
        {"e2e4e5", WHITE, ""},      {"o-o", WHITE, ""},
    };
    for (const auto& c : cases) {
        const Move expected = *c.move ? Mv(c.move) : NullMove;
        EXPECT_TRUE(MoveEquals(ParseCoordinateMove(c.text, c.colour), expected)) << c.text;
    }
}

// Every legal move of every position met in random games reads back from its SAN, and every
// position reads back from its FEN.
TEST(Notation, RoundTripsThroughRandomGames) {
    // A fixed seed makes the games repeat exactly, so a failure can be reproduced.
    std::mt19937 random(99);
    int moves = 0;
    for (int game = 0; game < 12; ++game) {
        // Odd games start from the perft positions and even ones from the usual start; the modulo
        // keeps the index valid whatever the size of the suite.
        Board board = FromFen(game % 2 ? PerftSuite()[game % PerftSuite().size()].fen : kStartFen);
        for (int ply = 0; ply < 80; ++ply) {
            MoveList legal;
            // Stopping at mate or stalemate also keeps the modulo by legal.size() below from
            // dividing by zero.
            if (GenerateLegal(board, legal) == 0) break;
            for (const Move& move : legal) {
                const std::string san = MoveToSan(board, move);
                // The longest forms, such as Qh1xe4 or exd8=N, take six characters because no
                // check sign is written.
                EXPECT_LE(san.size(), 7u) << san;
                const Move back = SanToMove(board, board.SideToMove(), san);
                EXPECT_TRUE(MoveEquals(back, move)) << GetFen(board) << " " << san << " " << move.ToText();
                ++moves;
            }
            const std::string fen = GetFen(board);
            const Board read = FromFen(fen);
            EXPECT_EQ(GetFen(read), fen);
            // Equal text could still hide state that the writer leaves out, so the hashes are
            // compared as well.
            EXPECT_EQ(read.Hash(), board.Hash());
            board.MakeMove(DetailedMove(board, legal[static_cast<int>(random() % legal.size())]));
        }
    }
    // Guards against a test that passes because it did little: 12 games of at most 80 plies give
    // up to 960 positions, so this needs more than ten legal moves in each on average.
    EXPECT_GT(moves, 10000);
}

}  // namespace
