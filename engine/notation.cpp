/*
 * Turns moves and positions into text and back: moves as standard algebraic notation (SAN) or as
 * coordinates such as e2e4, positions as FEN lines. SanToMove narrows down the pieces that
 * Board::MoversTo finds for the target and leaves the last word to IsLegal, while
 * ParseCoordinateMove sees no board and so cannot judge legality. Both return NullMove for text
 * they cannot read. ReadFen and WriteFen work on streams, and SetFen and GetFen wrap them for
 * strings. A board is replaced only after its line has been parsed and validated.
 */
#include "engine/notation.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "engine/movegen.h"

namespace {

// Plain comparisons accept every char value, negative ones included, and do not depend on the
// locale.
bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v';
}
bool IsFileLetter(char ch) {
    return ch >= 'a' && ch <= 'h';
}
bool IsRankDigit(char ch) {
    return ch >= '1' && ch <= '8';
}
bool IsLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

void AppendSquareText(std::string& text, Square square) {
    text += square.FileLetter();
    text += square.RankDigit();
}

// What may follow a complete move: a check or mate sign and white space.
bool OnlySuffixLeft(std::string_view rest) {
    // At most one sign is taken, so "+ " passes and "++" does not. An empty rest passes as well.
    size_t i = 0;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '#')) ++i;
    for (; i < rest.size(); ++i)
        if (!IsSpace(rest[i])) return false;
    return true;
}

// Takes capitals only. EMPTY is the failure value, so a promotion to king or pawn is refused like
// any unknown letter.
int PromotionFromLetter(char ch) {
    switch (ch) {
        case 'N':
            return KNIGHT;
        case 'B':
            return BISHOP;
        case 'R':
            return ROOK;
        case 'Q':
            return QUEEN;
        default:
            return EMPTY;
    }
}

}  // namespace

// The board must show the position before the move, with the moving side to move. A move with an
// invalid square gives an empty string. Legality is not tested, and no check or mate sign is
// written.
std::string MoveToSan(const Board& board, const Move& move) {
    if (!move.From().IsValid() || !move.To().IsValid()) return "";
    const DetailedMove detailed(board, move);
    if (detailed.GetKind() == KIND_CASTLE_KING) return "O-O";
    if (detailed.GetKind() == KIND_CASTLE_QUEEN) return "O-O-O";
    const Square from = move.From(), to = move.To();
    const bool capture = !detailed.CapturedPiece().IsEmpty();
    std::string text;
    const int type = detailed.MovedPiece().Type();
    if (type == PAWN) {
        // The file of origin tells exd5 from the straight step d5, and SanToMove relies on it.
        if (capture) {
            text += from.FileLetter();
            text += 'x';
        }
        AppendSquareText(text, to);
        if (detailed.GetKind() == KIND_PROMOTION) {
            text += '=';
            text += PieceLetter(move.Promotion());
        }
        return text;
    }
    text += PieceLetter(type);
    Square movers[kMaxMovers];
    const int n = board.MoversTo(to, board.SideToMove(), movers);
    bool sameFile = false, sameRank = false, others = false;
    for (int i = 0; i < n; ++i) {
        const Square other = movers[i];
        // The moving piece is itself among the movers and must not count as its own rival.
        if (other == from || board.At(other).Type() != type) continue;
        others = true;
        sameFile = sameFile || other.File() == from.File();
        sameRank = sameRank || other.Row() == from.Row();
    }
    // With two like pieces this is the file unless they share it, then the rank; with more, both
    // when neither alone tells the mover apart.
    if (others) {
        // Knights on b1 and f3 that both reach d2 differ in file, giving Nbd2. Rooks on a1 and a5
        // that both reach a3 share the file, giving R1a3.
        if (!sameFile) {
            text += from.FileLetter();
        } else if (!sameRank) {
            text += from.RankDigit();
        } else {
            AppendSquareText(text, from);
        }
    }
    if (capture) text += 'x';
    AppendSquareText(text, to);
    return text;
}

// Reads e2e4, e2-e4, e2xe4, e7e8=Q and castling, with white space around the squares and one check
// or mate sign at the end. The colour matters only for castling, where it picks the king's home:
// e1 (60) or e8 (4).
Move ParseCoordinateMove(std::string_view text, int colour) {
    const int home = colour == WHITE ? 60 : 4;
    size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1])) --end;
    std::string_view body = text.substr(0, end);
    if (!body.empty() && (body.back() == '+' || body.back() == '#')) body.remove_suffix(1);
    // Castling is expressed as the king's step of two squares. Whether a king stands there is for
    // the caller to find out, as SanToMove does.
    if (body == "O-O") return Move(Square(home), Square(home + 2));
    if (body == "O-O-O") return Move(Square(home), Square(home - 2));
    size_t i = 0;
    while (i < body.size() && IsSpace(body[i])) ++i;
    const Square from = ParseSquare(body.substr(i));
    if (!from.IsValid()) return NullMove;
    i += 2;
    if (i < body.size() && (body[i] == '-' || body[i] == 'x')) ++i;
    const Square to = ParseSquare(body.substr(i));
    if (!to.IsValid()) return NullMove;
    i += 2;
    int promotion = kNoPromotion;
    if (i < body.size() && body[i] == '=') {
        // The length is tested before the letter is read, so a text that ends in "=" is refused.
        promotion = i + 1 < body.size() ? PromotionFromLetter(body[i + 1]) : EMPTY;
        if (promotion == EMPTY) return NullMove;
        i += 2;
    }
    // Anything left over makes the whole text invalid, so e2e4e5 is not read as e2e4.
    if (i != body.size()) return NullMove;
    return Move(from, to, promotion);
}

// Accepts a move only for the side to move and only if it fits exactly one legal move. The text is
// read from left to right: piece letter, optional origin, optional x, target square, optional
// promotion, suffix.
Move SanToMove(const Board& board, int colour, std::string_view text) {
    if (colour != board.SideToMove()) return NullMove;
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || !IsLetter(text[i])) return NullMove;

    auto legalOrNull = [&](const Move& move) { return IsLegal(board, move) ? move : NullMove; };

    if (text[i] == 'O' || text[i] == 'o') {
        // Lower-case letters are raised first, so o-o is read like O-O. The copy is cut to 9
        // characters, and the test below refuses longer texts outright.
        std::string castle(text.substr(i, 9));
        for (char& ch : castle)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (text.size() - i > 9) return NullMove;
        const Move move = ParseCoordinateMove(castle, colour);
        if (move.IsNull()) return NullMove;
        const int kind = DetailedMove(board, move).GetKind();
        // The king's home may hold some other piece. With a rook on e1, O-O would otherwise pass
        // as the rook's move from e1 to g1.
        if (kind != KIND_CASTLE_KING && kind != KIND_CASTLE_QUEEN) return NullMove;
        return legalOrNull(move);
    }

    int type = PAWN;
    int fileWanted = 0, rowWanted = 0;
    bool captureMarked = false;
    if (text[i] >= 'A' && text[i] <= 'Z') {
        type = PieceTypeFromLetter(text[i]);
        if (type == MARKER || type == EMPTY) return NullMove;
        ++i;
    } else {
        if (!IsFileLetter(text[i])) return NullMove;
        // For a pawn the first letter is the file it comes from, and in a straight step also the
        // file it goes to. So e4 leaves i in place to read the square again, while exd5 skips the
        // e and the x. Zero in fileWanted or rowWanted means "not stated".
        fileWanted = text[i] - 'a' + 1;
        if (i + 1 < text.size() && text[i + 1] == 'x') {
            captureMarked = true;
            i += 2;
        }
    }
    // Reading past the end yields '\0', which matches no letter or digit, so the look-ahead below
    // needs no length tests.
    auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
    if (type != PAWN) {
        // The character after the first two decides: in Qh4e1 and Qh4xe1 the h4 is an origin,
        // while in Nf3 nothing follows and f3 is the target. A digit alone, as in R1a3, gives the
        // row; two letters in sequence, as in Nbd2 or Nbxd2, give the file.
        if (IsFileLetter(at(i)) && IsRankDigit(at(i + 1)) && (IsFileLetter(at(i + 2)) || at(i + 2) == 'x')) {
            // A full origin square, written when neither file nor rank alone is enough.
            fileWanted = at(i) - 'a' + 1;
            rowWanted = ParseSquare(text.substr(i, 2)).Row();
            i += 2;
        } else if (IsRankDigit(at(i))) {
            // A file letter is put in front so that ParseSquare turns the digit into the same row
            // number that Square::Row gives for the candidates.
            rowWanted = ParseSquare(std::string("a") + at(i)).Row();
            ++i;
        } else if (IsLetter(at(i)) && at(i) != 'x' && IsLetter(at(i + 1))) {
            if (!IsFileLetter(at(i))) return NullMove;
            fileWanted = at(i) - 'a' + 1;
            ++i;
        }
        if (at(i) == 'x') {
            captureMarked = true;
            ++i;
        }
    }
    // substr throws when its start lies past the end, hence the clamp.
    const Square to = ParseSquare(text.substr(Min(static_cast<int>(i), static_cast<int>(text.size()))));
    if (!to.IsValid()) return NullMove;
    i += 2;
    int promotion = kNoPromotion;
    if (at(i) == '=') {
        // A promotion on any other piece becomes EMPTY and is refused.
        promotion = type == PAWN ? PromotionFromLetter(at(i + 1)) : EMPTY;
        if (promotion == EMPTY) return NullMove;
        i += 2;
    }
    if (!OnlySuffixLeft(text.substr(Min(static_cast<int>(i), static_cast<int>(text.size())))))
        return NullMove;
    // A pawn reaching its last rank must say what it becomes.
    if (type == PAWN && (to.Rank(colour) == 8) != (promotion != kNoPromotion)) return NullMove;

    // A marked capture onto an empty square can only be en passant, which MoversTo does not
    // report, so the origin is worked out here. For White, exd6 gives file 5 and rank 6 - 1 = 5,
    // which is e5; for Black, exd3 gives rank 3 + 1 = 4, which is e4. IsLegal then confirms that
    // such a capture exists.
    if (type == PAWN && captureMarked && board.At(to).IsEmpty() && to.Rank(colour) != 8) {
        const Square from =
            Square::FromFileRank(fileWanted, to.Rank(WHITE) + (colour == WHITE ? -1 : 1), true);
        return legalOrNull(Move(from, to, kNoPromotion));
    }

    Square movers[kMaxMovers];
    const int n = board.MoversTo(to, colour, movers);
    Move found = NullMove;
    int matches = 0;
    for (int k = 0; k < n; ++k) {
        const Square from = movers[k];
        if (board.At(from).Type() != type) continue;
        if (fileWanted != 0 && from.File() != fileWanted) continue;
        if (rowWanted != 0 && from.Row() != rowWanted) continue;
        const Move candidate(from, to, promotion);
        // Each candidate is played on a copy, and those that leave the king attacked are not
        // counted. A pinned second knight therefore does not make Nd2 ambiguous.
        Board scratch = board;
        scratch.MakeMove(DetailedMove(board, candidate));
        if (scratch.KingAttacked(colour)) continue;
        found = candidate;
        ++matches;
    }
    // No match and several matches are both refused; an ambiguous text is not settled by picking
    // the first piece.
    if (matches != 1) return NullMove;
    return legalOrNull(found);
}

namespace {

// Indexed by two bits, 1 for king side and 2 for queen side. White's letters use the low pair of
// the sum and Black's the next pair: Kq gives 1 + 8 = 9, so White gets entry 9 % 4 = 1 and Black
// entry 9 / 4 = 2.
constexpr int kCastleStatusFromFen[4] = {CASTLE_NONE, CASTLE_KING_SIDE, CASTLE_QUEEN_SIDE, CASTLE_BOTH};

// Writes into the board as it reads, so after a false return the board is half changed; ReadFen
// passes a copy for that reason. The fields after the en passant square are not read.
bool ParseFenLine(std::string_view line, Board& board) {
    for (int s = 0; s < 64; ++s) board.At(Square(s)).Clear();
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && IsSpace(line[i])) ++i;
    };
    skipSpace();
    for (int row = 0; row < 8; ++row) {
        const int rowEnd = 8 * row + 8;
        // Each row starts from its own first square, so a row that is too short leaves the rest of
        // it empty and does not shift the next one.
        int square = 8 * row;
        while (i < line.size() && !IsSpace(line[i]) && line[i] != '/') {
            const char ch = line[i++];
            if (ch >= '0' && ch <= '9') {
                square += ch - '0';
                if (square > rowEnd) return false;
                continue;
            }
            // The letter is raised to a capital to find the piece type, while its original case
            // decides the colour.
            const int type =
                PieceTypeFromLetter(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
            if (type < PAWN || type > KING) return false;
            // A row that runs past its eighth square is malformed, not a spill into the next one.
            if (square >= rowEnd) return false;
            board.At(Square(square++)) = Piece::Make(type, ch >= 'A' && ch <= 'Z' ? WHITE : BLACK);
        }
        if (i < line.size() && line[i] == '/') {
            ++i;
            continue;
        }
        break;  // a blank ends the placement early; the remaining rows stay empty
    }
    skipSpace();
    if (i >= line.size()) return false;
    if (line[i] == 'w' || line[i] == 'W')
        board.SetSide(WHITE);
    else if (line[i] == 'b' || line[i] == 'B')
        board.SetSide(BLACK);
    else
        return false;
    ++i;
    skipSpace();
    if (i >= line.size()) return false;
    if (line[i] == '-') {
        board.SetCastleStatus(WHITE, CASTLE_NONE);
        board.SetCastleStatus(BLACK, CASTLE_NONE);
        ++i;
    } else {
        int sum = 0;
        for (; i < line.size() && !IsSpace(line[i]); ++i) {
            int bit = 0;
            switch (line[i]) {
                case 'K':
                    bit = 1;
                    break;
                case 'Q':
                    bit = 2;
                    break;
                case 'k':
                    bit = 4;
                    break;
                case 'q':
                    bit = 8;
                    break;
                default:
                    return false;
            }
            if (sum & bit) return false;  // a repeated letter
            sum |= bit;
        }
        board.SetCastleStatus(WHITE, kCastleStatusFromFen[sum % 4]);
        board.SetCastleStatus(BLACK, kCastleStatusFromFen[sum / 4]);
    }
    skipSpace();
    if (i >= line.size()) return false;
    const int side = board.SideToMove();
    // The side to move cannot have made the latest double step, so its own entry is cleared.
    board.SetEnPassantSquare(side, NoneSquare);
    if (line[i] == '-') {
        board.SetEnPassantSquare(OppositeColour(side), NoneSquare);
    } else if (IsLetter(line[i])) {
        const Square target = ParseSquare(line.substr(i));
        if (!target.IsValid()) return false;
        // FEN names the square behind the pawn, but the board stores the square of the pawn
        // itself. With Black to move, e3 (44) becomes 44 - 8 = 36, which is e4. The side must
        // already be known, so this field depends on the one read earlier.
        board.SetEnPassantSquare(OppositeColour(side), target.Minus(PawnStep(side)));
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Reads one line. On failure the stream's failbit is set and the board keeps its old position. A
// line that cannot be read or parsed leaves the error at None, so callers have to test the stream
// and not just the error.
std::istream& ReadFen(std::istream& in, Board& board, PositionError* error) {
    if (error) *error = PositionError::None;
    std::string line;
    if (!std::getline(in, line)) return in;
    // Lines are at most 127 characters; a longer one is not a position of ours.
    Board parsed = board;
    if (line.size() > 127 || !ParseFenLine(line, parsed)) {
        in.setstate(std::ios::failbit);
        return in;
    }
    const PositionError check = ValidatePosition(parsed);
    if (error) *error = check;
    if (check != PositionError::None) {
        in.setstate(std::ios::failbit);
        return in;
    }
    board = parsed;
    return in;
}

// Writes one line that ReadFen can take back, with its newline, so several positions can follow
// one another in a stream.
std::ostream& WriteFen(std::ostream& out, const Board& board) {
    std::string text;
    for (int row = 0; row < 8; ++row) {
        if (row > 0) text += '/';
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const Piece piece = board.At(Square(8 * row + file));
            if (piece.IsEmpty()) {
                ++empty;
                continue;
            }
            // A run is at most eight squares long, so one digit is enough. It has to be written
            // before the piece that ends it.
            if (empty > 0) text += static_cast<char>('0' + empty);
            empty = 0;
            const char letter = PieceLetter(piece.Type());
            text += piece.Colour() == WHITE ? letter : static_cast<char>(letter - 'A' + 'a');
        }
        if (empty > 0) text += static_cast<char>('0' + empty);
    }
    const int side = board.SideToMove();
    text += side == WHITE ? " w " : " b ";
    std::string castle;
    for (int colour : {WHITE, BLACK}) {
        const int status = board.CastleStatus(colour);
        if (status == CASTLE_BOTH || status == CASTLE_KING_SIDE) castle += colour == WHITE ? 'K' : 'k';
        if (status == CASTLE_BOTH || status == CASTLE_QUEEN_SIDE) castle += colour == WHITE ? 'Q' : 'q';
    }
    text += castle.empty() ? "-" : castle;
    text += ' ';
    const Square pawn = board.EnPassantSquare(OppositeColour(side));
    if (pawn.IsValid()) {
        // The reverse of the step in ParseFenLine: a White pawn on e4 (36) with Black to move is
        // written as 36 + 8 = 44, which is e3.
        const Square target = pawn.Plus(PawnStep(side));
        text += target.FileLetter();
        text += target.RankDigit();
    } else {
        text += '-';
    }
    // The two move counters are written as fixed values, and ReadFen skips them.
    text += " 0 1\n";
    return out << text;
}

// Only the first line of the text counts. An empty text fails, because getline then has nothing to
// extract.
bool SetFen(Board& board, std::string_view fen, PositionError* error) {
    std::istringstream in{std::string(fen)};
    ReadFen(in, board, error);
    return !in.fail();
}

std::string GetFen(const Board& board) {
    std::ostringstream out;
    WriteFen(out, board);
    std::string text = out.str();
    // WriteFen ends its line with a newline, which a caller who wants a plain string does not
    // need.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::ostream& operator<<(std::ostream& out, const Move& move) {
    return out << move.ToText();
}
