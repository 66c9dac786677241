/*
 * Holds the limits and checks behind setting up a position by hand. Button ids and pieces are
 * converted both ways by the same formula, so the two palette functions must change together.
 * TrimToLimits enforces the per-side counts on the board itself, while CheckSetupPosition only
 * judges it and returns an error that SetupErrorText puts into words.
 */
#include "app/game/setup_rules.h"

int SetupLimit(int type) {
    switch (type) {
        case PAWN:
            return 8;
        case KNIGHT:
        case BISHOP:
        case ROOK:
            return 2;
        case QUEEN:
        case KING:
            return 1;
        default:
            return 0;
    }
}

// A white pawn gives 2010 + 10 + 5 = 2025; a type not on the palette gives 0.
int PaletteButtonId(int colour, int type) {
    for (int i = 0; i < 6; ++i)
        if (kPaletteTypes[i] == type) return kPaletteFirstId + 10 * (colour == WHITE ? 1 : 0) + i;
    return 0;
}

Piece PaletteButtonPiece(int id) {
    if (id == ID_SETUP_ERASER) return EmptyPiece;
    for (int colour : {BLACK, WHITE}) {
        const int first = kPaletteFirstId + 10 * colour;
        if (id >= first && id < first + 6) return Piece::Make(kPaletteTypes[id - first], colour);
    }
    return OffBoardPiece;
}

PaletteFill TrimToLimits(Board& board) {
    PaletteFill fill;
    for (int type = PAWN; type <= KING; ++type) {
        for (int colour : {BLACK, WHITE}) {
            const Piece wanted = Piece::Make(type, colour);
            int count = 0;
            for (int s = 0; s < 64; ++s) {
                Piece& cell = board.At(Square(s));
                if (!cell.Equals(wanted)) continue;
                // The count stops at the limit, so testing for equality is enough: of nine white
                // pawns the ninth is cleared, and the flag below is still set because eight
                // remain.
                if (count == SetupLimit(type))
                    cell.Clear();
                else
                    ++count;
            }
            fill.full[colour][type] = count == SetupLimit(type);
        }
    }
    return fill;
}

const char* SetupErrorText(PositionError error) {
    switch (error) {
        case PositionError::None:
            return "";
        case PositionError::KingCount:
            return "Больше нету королей";
        case PositionError::TooManyPieces:
            return "Слишком много фигур";
        case PositionError::PawnOnEdgeRank:
            return "Пешка на крайней горизонтали";
        case PositionError::OpponentInCheck:
            return "Король не той стороны под шахом";
        case PositionError::BadPiece:
            return "Неверная позиция";
    }
    return "Неверная позиция";
}

PositionError CheckSetupPosition(const Board& board, bool blackToMove) {
    for (int colour : {BLACK, WHITE}) {
        int kings = 0;
        for (int s = 0; s < 64; ++s)
            if (board.At(Square(s)).Equals(Piece::Make(KING, colour))) ++kings;
        if (kings != 1) return PositionError::KingCount;
    }
    // The side to move is set on a copy, so the caller's board stays as it was.
    Board trial = board;
    trial.SetSide(blackToMove ? BLACK : WHITE);
    return ValidatePosition(trial);
}
