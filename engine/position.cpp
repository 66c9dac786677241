/*
 * Positions are vetted in two stages. The cells are scanned first for bad pieces and counts; then
 * a copy has its side, castling and double-step data normalised and is rebuilt for the check test.
 * The caller's board is overwritten only when everything has passed, so each early return leaves
 * it untouched.
 */
#include "engine/position.h"

const char* PositionErrorText(PositionError error) {
    switch (error) {
        case PositionError::None:
            return "valid position";
        case PositionError::KingCount:
            return "each side needs exactly one king";
        case PositionError::TooManyPieces:
            return "a side has more than 16 pieces";
        case PositionError::PawnOnEdgeRank:
            return "a pawn stands on the first or last rank";
        case PositionError::OpponentInCheck:
            return "the side not to move is in check";
        case PositionError::BadPiece:
            return "a cell holds an invalid piece";
    }
    return "invalid position";
}

namespace {
// A castling right survives only with the king and the rook on their home squares.
int ReconcileCastle(const Board& board, int colour) {
    const int status = board.CastleStatus(colour);
    if (status < CASTLE_BOTH || status > CASTLE_NONE) return CASTLE_NONE;
    // Statuses strictly between the bounds that name no castling right pass through unchanged.
    if (status != CASTLE_BOTH && status != CASTLE_KING_SIDE && status != CASTLE_QUEEN_SIDE) return status;
    // Squares 60 and 4 are e1 and e8; the rooks belong at home + 3 (h-file) and home - 4 (a-file).
    // White with both rights but no rook on h1 (63) keeps the queen side only.
    const int home = colour == WHITE ? 60 : 4;
    const Piece rook = Piece::Make(ROOK, colour);
    const bool kingHome = board.At(Square(home)) == Piece::Make(KING, colour);
    const bool kingSide = kingHome && status != CASTLE_QUEEN_SIDE && board.At(Square(home + 3)) == rook;
    const bool queenSide = kingHome && status != CASTLE_KING_SIDE && board.At(Square(home - 4)) == rook;
    if (kingSide && queenSide) return CASTLE_BOTH;
    if (kingSide) return CASTLE_KING_SIDE;
    if (queenSide) return CASTLE_QUEEN_SIDE;
    return CASTLE_NONE;
}

// The opponent's pawn must stand on its fourth rank with the two squares it crossed empty.
bool DoubleStepStands(const Board& board, int colour, Square square) {
    // Validity comes first, since the none square must not be used to read the board.
    if (!square.IsValid() || square.Rank(colour) != 4) return false;
    if (board.At(square) != Piece::Make(PAWN, colour)) return false;
    const int step = PawnStep(colour);
    // Stepping back from a white pawn on e4 (36) tests e3 (44) and e2 (52).
    return board.At(square.Minus(step)).IsEmpty() && board.At(square.Minus(2 * step)).IsEmpty();
}
}  // namespace

PositionError ValidatePosition(Board& board) {
    int kings[2] = {0, 0}, pieces[2] = {0, 0};
    for (int s = 0; s < 64; ++s) {
        const Square square(s);
        const Piece piece = board.At(square);
        if (piece.IsEmpty()) continue;
        // Markers are rejected before counting, so they never enter the piece totals.
        if (piece.IsMarker()) return PositionError::BadPiece;
        ++pieces[piece.Colour()];
        if (piece.Type() == KING) ++kings[piece.Colour()];
        if (piece.Type() == PAWN && (square.Row() == 1 || square.Row() == 8))
            return PositionError::PawnOnEdgeRank;
    }
    if (kings[0] != 1 || kings[1] != 1) return PositionError::KingCount;
    if (pieces[0] > 16 || pieces[1] > 16) return PositionError::TooManyPieces;

    Board candidate = board;
    const int side = candidate.SideToMove() == WHITE ? WHITE : BLACK;
    // Any side value other than WHITE becomes BLACK.
    candidate.SetSide(side);
    const int opponent = OppositeColour(side);
    for (int colour = 0; colour < 2; ++colour)
        candidate.SetCastleStatus(colour, ReconcileCastle(candidate, colour));
    // Only the opponent can just have made a double step, so the mover's own square is always
    // cleared.
    candidate.SetEnPassantSquare(side, NoneSquare);
    if (!DoubleStepStands(candidate, opponent, candidate.EnPassantSquare(opponent)))
        candidate.SetEnPassantSquare(opponent, NoneSquare);
    // The rebuild brings the board's derived data in line with its cells before the attack test
    // reads it.
    candidate.Rebuild();
    if (candidate.KingAttacked(opponent)) return PositionError::OpponentInCheck;
    board = candidate;
    return PositionError::None;
}
