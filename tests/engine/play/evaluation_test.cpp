#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include <cctype>

#include "fake_host.h"

namespace {

// The same position with the colours exchanged and the board turned over.
std::string MirrorFen(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side, castling, ep;
    in >> placement >> side >> castling >> ep;
    std::vector<std::string> rows;
    std::istringstream rowsIn(placement);
    for (std::string row; std::getline(rowsIn, row, '/');) rows.push_back(row);
    std::string out;
    for (int r = 7; r >= 0; --r) {
        for (char c : rows[r])
            out += std::isalpha(static_cast<unsigned char>(c))
                       ? (std::isupper(c) ? char(std::tolower(c)) : char(std::toupper(c)))
                       : c;
        if (r > 0) out += '/';
    }
    std::string swapped;
    for (char c : castling)
        swapped += c == '-' ? c : (std::isupper(c) ? char(std::tolower(c)) : char(std::toupper(c)));
    if (swapped != "-") {
        std::string ordered;
        for (char c : std::string("KQkq"))
            if (swapped.find(c) != std::string::npos) ordered += c;
        swapped = ordered;
    }
    std::string mirroredEp = ep == "-" ? ep : std::string{ep[0], char('9' - (ep[1] - '0'))};
    return out + (side == "w" ? " b " : " w ") + swapped + " " + mirroredEp + " 0 1";
}

TEST(EvaluationTest, StartPositionIsLevelForBothSides) {
    Evaluator eval;
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"}) {
        const Board board = FromFen(fen);
        EXPECT_EQ(eval.EvaluatePosition(&board), 0) << fen;
        EXPECT_EQ(EvaluateMaterialToMove(&board), 0) << fen;
    }
}

// An evaluator keeps whole evaluations by position. A position that differs from one seen before
// only in what the cells do not show (castling rights, the side to move, which of two queens comes
// last in the piece list) still gets its own value.
TEST(EvaluationTest, KeptEvaluationsBelongToTheirOwnPosition) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        const char* moves;  // played on the second position, in SAN, space-separated
    } cases[] = {
        {"castling rights", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1",
         ""},
        {"side to move", "4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1", "4k3/8/8/3q4/8/8/8/3RK3 b - - 0 1", ""},
        // The same cells, but the queen on d1 comes first in the piece list, so the one on d4 decides
        // that the queen has left home.
        {"slot order of two queens", "8/1k6/8/8/3Q4/8/8/3QK3 w - - 0 1", "k7/8/8/7Q/3Q4/8/8/4K3 w - - 0 1",
         "Qhd1 Kb7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board second = FromFen(c.second);
        std::istringstream moves(c.moves);
        for (std::string san; moves >> san;)
            second.MakeMove(DetailedMove(second, SanToMove(second, second.SideToMove(), san)));
        Evaluator fresh;
        const int expected = fresh.EvaluatePosition(&second);
        Evaluator seen;
        const Board first = FromFen(c.first);
        ASSERT_NE(seen.EvaluatePosition(&first), expected);
        EXPECT_EQ(seen.EvaluatePosition(&second), expected);
        EXPECT_EQ(seen.EvaluatePosition(&second), expected);
    }
}

TEST(EvaluationTest, MaterialWithTradeDownBonus) {
    struct Case {
        const char* fen;
        int white;
    } cases[] = {
        {"rnbqkbnr/2pppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 128},      // no bonus yet
        {"rnbqkbnr/3ppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 192 + 21},  // (10240-8880)/64
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 320 + (10240 - 4320) / 64},
        {"k7/8/PP6/8/8/8/QQQQQQ2/QQQQQQK1 w - - 0 1",
         12 * 576 + 2 * 64},  // more than 10240 on board: no bonus
    };
    for (const Case& c : cases) {
        const Board board = FromFen(c.fen);
        EXPECT_EQ(EvaluateMaterial(&board, 1), c.white) << c.fen;
        EXPECT_EQ(EvaluateMaterial(&board, 0), -c.white) << c.fen;
    }
}

TEST(EvaluationTest, MirroredPositionsEvaluateAlike) {
    Evaluator eval;
    for (const char* fen : {
             "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 1",
             "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 1",
             "8/5k2/3p4/2pP4/2P5/4K3/8/8 w - - 0 1",
             "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
             "8/8/8/8/P7/8/7k/5K2 w - - 0 1",
             "r3k2r/8/8/4b3/2B5/8/8/R3K2R b KQkq - 0 1",
             "2kr3r/ppp2ppp/2n5/3q4/3P4/2P2N2/P4PPP/R2Q1RK1 b - - 0 1",
         }) {
        const Board board = FromFen(fen);
        const Board mirrored = FromFen(MirrorFen(fen));
        EXPECT_EQ(eval.EvaluatePosition(&board), eval.EvaluatePosition(&mirrored)) << fen;
        EXPECT_EQ(EvaluateMaterialToMove(&board), EvaluateMaterialToMove(&mirrored)) << fen;
    }
}

TEST(EvaluationTest, PawnStructure) {
    Evaluator eval;
    struct Case {
        const char* fen;
        int white;
    } cases[] = {
        {"4k3/8/8/8/3P4/8/8/4K3 w - - 0 1", -8 + 17},                       // isolated d-pawn, passed
        {"4k3/8/8/8/P7/8/8/4K3 w - - 0 1", -6 + 17 - 3},                    // isolated a-pawn, passed
        {"4k3/8/8/8/3P4/3P4/8/4K3 w - - 0 1", (-8 + 17) + (-8 + 13) - 18},  // doubled
        {"3r1k2/3P4/8/8/8/8/8/4K3 w - - 0 1", 4 - 8 + 73 - 2 * 24},         // blocked on the seventh
    };
    for (const Case& c : cases) {
        const Board board = FromFen(c.fen);
        eval.SetEndgameFlag(0);
        EXPECT_EQ(eval.EvalPawns(&board, 1), c.white) << c.fen;
    }
}

// The piece term of White in the middlegame, one or two terms per position, each worked out by
// hand. D-terms are the development ones (back rank, centre block, queen out), A-terms the
// activity ones (mobility, long diagonal, rim, rook files and the seventh rank).
TEST(EvaluationTest, PieceTerms) {
    Evaluator eval;
    struct Case {
        const char* term;
        const char* fen;
        const char* move;  // played first (a castling), or null
        int white;
    } cases[] = {
        // c1: 5 + 2 free diagonal squares, f1: 2 + 5; each 2 * (7 / 3).
        {"bishop pair", "4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", nullptr, 8 - 6 - 6 + 4 + 4},
        {"one bishop", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", nullptr, -6 + 4},
        {"long diagonal, two free squares", "4k3/8/8/8/8/P1P5/1B6/4K3 w - - 0 1", nullptr, 3},
        {"bishop without a free square", "4k3/8/8/8/8/8/1P6/B3K3 w - - 0 1", nullptr, -4 + 3 - 6},
        {"bishop with one free square", "4k3/8/8/8/8/2P5/8/B3K3 w - - 0 1", nullptr, -2 + 3 - 6},
        // b1 reaches a3, c3 and d2.
        {"knight at home", "4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", nullptr, -5 + 3},
        {"knight at home, a3 and c3 under a pawn", "4k3/8/8/8/1p6/8/8/1N2K3 w - - 0 1", nullptr, -5 + 1},
        {"knight on the rim", "4k3/8/8/8/7N/8/8/4K3 w - - 0 1", nullptr, -2 + 4},
        {"knight in front of its pawn", "4k3/8/8/8/8/4N3/4P3/7K w - - 0 1", nullptr, -5 + 8},
        {"knight two rows in front of a pawn", "4k3/8/8/8/4N3/8/4P3/7K w - - 0 1", nullptr, -5 + 8},
        {"knight past the centre block", "4k3/8/8/4N3/4P3/8/8/7K w - - 0 1", nullptr, 8},
        // a1 sees b1, c1, d1 on its rank; h1 only g1 and f1.
        {"rook on an open file", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", nullptr, 2 + 2},
        {"rook shut in at home", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", nullptr, -1 + 2 + 2},
        {"rook behind its own pawn", "4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", nullptr, 0},
        {"rook on a half-open file", "4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", nullptr, 2},
        {"rooks doubled on an open file", "4k3/8/8/8/8/8/R7/R3K3 w - - 0 1", nullptr, (2 + 2 + 3) * 2},
        {"rook on the seventh", "4k3/R7/8/8/8/8/8/4K3 w - - 0 1", nullptr, 5 + 2 + 2},
        {"queen out early", "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", nullptr, -6},
        {"queen at home", "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", nullptr, 0},
        // After castling the f1 rook sees e1 to a1 on its rank and stands on an open file.
        {"queen out, castled", "4k3/8/8/8/3Q4/8/8/4K2R w K - 0 1", "O-O", 2 + 2 + 2},
        {"queen out, castled, knight at home", "4k3/8/8/8/3Q4/8/8/1N2K2R w K - 0 1", "O-O",
         -5 + 3 - 6 + 2 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        Board board = FromFen(c.fen);
        if (c.move) board.MakeMove(DetailedMove(board, SanToMove(board, board.SideToMove(), c.move)));
        eval.SetEndgameFlag(0);
        EXPECT_EQ(eval.EvalPieces(&board, WHITE), c.white);
    }
}

TEST(EvaluationTest, CastleStatus) {
    struct Case {
        const char* fen;
        int white;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", -2},
        {"r3k2r/8/8/8/2b5/8/8/R3K2R w KQkq - 0 1", -5},  // f1 attacked
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1", -4},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", -6},
        {"r3k2r/8/8/8/8/8/8/R3K2R w kq - 0 1", -12},
    };
    for (const Case& c : cases) {
        const Board board = FromFen(c.fen);
        EXPECT_EQ(EvalCastleStatus(&board, 1), c.white) << c.fen;
    }
    Board castled;
    for (const char* san : {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "O-O"})
        castled.MakeMove(DetailedMove(castled, SanToMove(castled, castled.SideToMove(), san)));
    EXPECT_EQ(EvalCastleStatus(&castled, 1), 9);
}

TEST(EvaluationTest, KingShield) {
    Evaluator eval;
    eval.SetEndgameFlag(0);
    const Board shielded = FromFen("4k3/8/8/8/8/8/5PPP/6K1 w - - 0 1");
    EXPECT_EQ(eval.EvalKingSafety(&shielded, 1), 6);
    const Board bare = FromFen("4k3/8/8/8/8/8/8/6K1 w - - 0 1");
    EXPECT_EQ(eval.EvalKingSafety(&bare, 1), -3);
}

TEST(EvaluationTest, HangingPieces) {
    Evaluator eval;
    struct Case {
        const char* fen;
        const char* square;
        int hanging;
    } cases[] = {
        {"4k3/8/8/3p4/4N3/5P2/8/4K3 w - - 0 1", "e4", 1},  // knight attacked by a pawn, defended
        {"k7/8/8/8/4R3/5P2/2b5/4K3 w - - 0 1", "e4", 1},   // rook attacked by a bishop, defended
        {"3k4/8/8/8/r3B3/5P2/8/4K3 w - - 0 1", "e4", 0},   // bishop attacked by a rook, defended
        {"3k4/8/8/8/r3N3/8/8/4K3 w - - 0 1", "e4", 1},     // undefended
        {"3k4/8/8/8/4N3/8/8/4K3 w - - 0 1", "e4", 0},      // not attacked
    };
    for (const Case& c : cases) {
        const Board board = FromFen(c.fen);
        const Square sq = ParseSquare(c.square);
        EXPECT_EQ(IsHanging(&board, sq, board.At(sq).Type()), c.hanging) << c.fen;
    }
    // A hemmed-in rook is trapped; one with a safe square is not.
    const Board trapped = FromFen("4k3/8/8/4b3/8/8/P7/RN2K3 w - - 0 1");
    EXPECT_EQ(eval.EvalHangingPieces(&trapped, 1), -6 - 6);
    EXPECT_EQ(eval.LastHangingCount(), 1);
    EXPECT_EQ(eval.LastTrappedFlag(), 1);
    const Board free = FromFen("4k3/8/8/4b3/8/8/8/R3K3 w - - 0 1");
    EXPECT_EQ(eval.EvalHangingPieces(&free, 1), -6);
    EXPECT_EQ(eval.LastTrappedFlag(), 0);
    // Rook and knight both en prise, each with a safe square.
    const Board two = FromFen("4k3/8/8/4b3/8/8/2p5/RN2K3 w - - 0 1");
    EXPECT_EQ(eval.EvalHangingPieces(&two, 1), -6 - 6 - 10);
    EXPECT_EQ(eval.LastHangingCount(), 2);
    EXPECT_EQ(eval.LastTrappedFlag(), 0);
}

TEST(EvaluationTest, EndgameTerms) {
    Evaluator eval;
    // King and pawn against king, the pawn outside the defending king's square.
    const Board runner = FromFen("8/8/8/8/P7/8/7k/5K2 w - - 0 1");
    EXPECT_EQ(IsEndgame(&runner, 1), 1);
    eval.SetEndgameFlag(1);
    EXPECT_EQ(eval.EvalPieces(&runner, 1), 450 + 10 - 8 * 8);
    // King and queen against king: the stronger side drives the bare king to the edge.
    const Board kqk = FromFen("7k/8/8/4K3/8/8/8/Q7 w - - 0 1");
    EXPECT_EQ(IsWinningEndgame(&kqk, 1), 1);
    const Board krk = FromFen("7k/8/8/4K3/8/8/8/R7 w - - 0 1");
    EXPECT_EQ(IsWinningEndgame(&krk, 1), 0);
    eval.SetEndgameFlag(1);
    EXPECT_EQ(eval.EvalPiecePlacement(&kqk, 0), 0);  // h8 is a corner: no reward for the bare king
    EXPECT_EQ(eval.EvalPiecePlacement(&kqk, 1), 0);
}

}  // namespace
