// Making and unmaking moves incrementally. The slot rules here decide the generator's piece order
// (and so the opening books' indexes): a moving piece takes the first free slot before its own,
// castling keeps both slots, a captured piece's slot is freed, and taking a move back puts the
// mover into the first free slot at or before its slot and a captured piece into its side's first
// free slot.
#include "engine/hot_path.h"
#include "engine/make_move_inline.h"

namespace {
// Works out the hash that the board will have after the move, without touching the board. The
// king's square and the double-step square are read from the board, so this must run before the
// move is made. Bit 0 tells who is to move: set after a White move, clear after a Black one.
[[gnu::always_inline]] inline uint32_t HashAfter(const Board& board, const DetailedMove& move,
                                                 uint32_t hash) {
    const int mover = move.MovedPiece().Colour();
    if (move.IsNull()) {
        const int side = board.SideToMove();
        return side == WHITE ? hash | 1u : hash & ~1u;
    }
    const Square from = move.From(), to = move.To();
    const Piece rook = Piece::Make(ROOK, mover), king = Piece::Make(KING, mover);
    const Square k = board.KingSquare(mover);
    switch (move.GetKind()) {
        // With White's king on 60 the rook goes from 63 to 61 and the king to 62; on the queen
        // side the rook goes from 56 to 59 and the king to 58.
        case KIND_CASTLE_KING:
            hash = HashStep(hash, k.Plus(3), rook);
            hash = HashStep(hash, k, king);
            hash = HashStep(hash, k.Plus(1), rook);
            hash = HashStep(hash, k.Plus(2), king);
            break;
        case KIND_CASTLE_QUEEN:
            hash = HashStep(hash, k.Minus(4), rook);
            hash = HashStep(hash, k, king);
            hash = HashStep(hash, k.Minus(1), rook);
            hash = HashStep(hash, k.Minus(2), king);
            break;
        case KIND_EN_PASSANT:
            hash = HashStep(hash, from, move.MovedPiece());
            // The captured pawn does not stand on the destination, so its square is asked of the
            // board.
            hash = HashStep(hash, board.EnPassantSquare(OppositeColour(mover)), move.CapturedPiece());
            hash = HashStep(hash, to, move.MovedPiece());
            break;
        case KIND_PROMOTION:
            hash = HashStep(hash, from, move.MovedPiece());
            if (!move.CapturedPiece().IsEmpty()) hash = HashStep(hash, to, move.CapturedPiece());
            hash = HashStep(hash, to, Piece::Make(move.Promotion(), mover));
            break;
        default:
            hash = HashStep(hash, from, move.MovedPiece());
            if (!move.CapturedPiece().IsEmpty()) hash = HashStep(hash, to, move.CapturedPiece());
            hash = HashStep(hash, to, move.MovedPiece());
            break;
    }
    return mover == WHITE ? hash | 1u : hash & ~1u;
}

}  // namespace

uint32_t UpdateHash(const Board& board, const DetailedMove& move, uint32_t hash) {
    return HashAfter(board, move, hash);
}

// Withdraws the right that depended on the rook of one corner; other squares change nothing.
// Squares count from a8 as 0 to h1 as 63. If White has CASTLE_BOTH, losing the rook on 63 leaves
// CASTLE_QUEEN_SIDE, and losing the one on 56 after that leaves CASTLE_NONE.
void Board::UpdateCastleOnRook(int colour, Square square) {
    int& status = m_castle[colour];
    // Having castled is a final state, which a later rook loss must not overwrite.
    if (status == CASTLED_KING_SIDE || status == CASTLED_QUEEN_SIDE) return;
    const int queenCorner = colour == WHITE ? 56 : 0;
    const int kingCorner = colour == WHITE ? 63 : 7;
    if (square.Index() == queenCorner) {
        if (status == CASTLE_BOTH)
            status = CASTLE_KING_SIDE;
        else if (status == CASTLE_QUEEN_SIDE)
            status = CASTLE_NONE;
    } else if (square.Index() == kingCorner) {
        if (status == CASTLE_BOTH)
            status = CASTLE_QUEEN_SIDE;
        else if (status == CASTLE_KING_SIDE)
            status = CASTLE_NONE;
    }
}

// Captures, castling, en passant and promotions: kept out of line so that the plain path (in
// make_move_inline.h) stays small.
[[gnu::noinline]] int Board::MakeOther(const DetailedMove& move, AttackJournal& journal) {
    const int S = m_side, O = OppositeColour(S);
    const Square f = move.From(), t = move.To();
    const int kind = move.GetKind();
    // Only captures are taken back from the journal; the rest search the lines again.
    journal.complete = kind == KIND_NORMAL;
    // Hashed first, because HashAfter needs the king and double-step squares as they were before
    // the move.
    m_hash = HashAfter(*this, move, m_hash);
    AttackJournalWriter writer(journal);

    if (kind == KIND_CASTLE_KING || kind == KIND_CASTLE_QUEEN) {
        const bool kingSide = kind == KIND_CASTLE_KING;
        const Square k = m_king[S];
        const Square rookFrom = kingSide ? k.Plus(3) : k.Minus(4);
        const Square rookTo = kingSide ? k.Plus(1) : k.Minus(1);
        const Square kingTo = kingSide ? k.Plus(2) : k.Minus(2);
        // Attacks are taken out while the cells still show the position they were counted in; with
        // changed cells the rook's lines would cover other squares.
        m_attacks.RemovePiece(*this, k, S, writer);
        m_attacks.RemovePiece(*this, rookFrom, S, writer);
        SetSlot(S, m_slotOf[k.Index()], kingTo);
        SetSlot(S, m_slotOf[rookFrom.Index()], rookTo);
        // 255 marks a square without a slot. The old squares (60 and 63, say) never coincide with
        // the new ones (62 and 61), so the new entries survive this.
        m_slotOf[k.Index()] = m_slotOf[rookFrom.Index()] = 255;
        m_king[S] = kingTo;
        m_castle[S] = kingSide ? CASTLED_KING_SIDE : CASTLED_QUEEN_SIDE;
        Vacate(rookFrom);
        Vacate(k);
        Place(rookTo, Piece::Make(ROOK, S));
        Place(kingTo, Piece::Make(KING, S));
        --m_rooksOnFile[rookFrom.File()][S];
        ++m_rooksOnFile[rookTo.File()][S];
        m_attacks.AddPiece(*this, rookTo, S, writer);
        m_attacks.AddPiece(*this, kingTo, S, writer);
        // Files and diagonals that reach the back rank end there, and nothing lies beyond the
        // corner, so only lines along the rank through the king's old square can grow.
        m_attacks.ExtendThrough(*this, k, rookTo, writer);
    } else {
        const Piece moving = move.MovedPiece();
        const Piece captured = move.CapturedPiece();
        const bool capture = !captured.IsEmpty();
        // In en passant the victim stands where its double step ended. After Black's e7-e5 that is
        // 28; White's pawn on d5 (27) goes to e6 (20), and the cell to empty is 28.
        const Square c = kind == KIND_EN_PASSANT ? m_doubleStep[O] : t;
        // A slider that captures changes only the squares it gains or loses, as in the plain
        // path; a pawn's or a promotion's sets are taken out and put in whole.
        const bool slider = kind == KIND_NORMAL && moving.IsSlider();
        uint64_t coverBefore = 0;
        if (slider)
            coverBefore = AttackTable::SliderCover(moving.Type(), f.Index(), m_occupied);
        else
            m_attacks.RemovePiece(*this, f, S, writer);
        // The captured piece's slot is freed first: it is in the other list, so the order does
        // not matter to either, and the captured square's index entry is then free for the mover.
        if (capture) {
            SetSlot(O, m_slotOf[c.Index()], NoneSquare);
            m_slotOf[c.Index()] = 255;
        }
        MoveSlot(S, f, t);
        // Must precede Shift, which on an ordinary capture overwrites the victim's cell and in
        // each case changes the lines its attacks were counted on.
        if (capture) m_attacks.RemovePiece(*this, c, O, writer);

        const Piece placed = kind == KIND_PROMOTION ? Piece::Make(move.Promotion(), S) : moving;
        Shift(f, t, placed);
        m_doubleStep[S] = NoneSquare;

        switch (moving.Type()) {
            case KING:
            case ROOK:
                NoteKingOrRookMoved(S, moving.Type(), f, t);
                break;
            case PAWN:
                if (Abs(f.Index() - t.Index()) == 16) m_doubleStep[S] = t;
                // The pawn leaves its file without being counted on the new one, even when it
                // promotes by capturing. Of the promoted pieces only a rook has a count per file.
                if (kind == KIND_PROMOTION) {
                    m_material[S].RemovePiece(PAWN);
                    m_material[S].AddPiece(move.Promotion());
                    if (move.Promotion() == ROOK) ++m_rooksOnFile[t.File()][S];
                    --m_pawnsOnFile[f.File()][S];
                } else if (f.File() != t.File()) {
                    --m_pawnsOnFile[f.File()][S];
                    ++m_pawnsOnFile[t.File()][S];
                }
                break;
            default:
                break;
        }

        if (capture) {
            m_material[O].RemovePiece(captured.Type());
            if (captured.Type() == PAWN) --m_pawnsOnFile[c.File()][O];
            if (captured.Type() == ROOK) {
                --m_rooksOnFile[t.File()][O];
                // A rook taken on its home corner takes that side's castling right with it, though
                // its owner has not moved.
                UpdateCastleOnRook(O, t);
            }
        }

        if (!slider) m_attacks.AddPiece(*this, t, S, writer);
        // Three cells change, so the lines are fixed in two stages. With a White rook on a5 and
        // d5xe6, extending through d5 first reaches the black pawn still standing on e5; only when
        // that cell is empty does the second extension carry the line on to f5 and beyond.
        if (kind == KIND_EN_PASSANT) {
            m_attacks.ExtendThrough(*this, f, t, writer);
            m_attacks.CutThrough(*this, t, f, writer);
            Vacate(c);
            m_attacks.ExtendThrough(*this, c, NoneSquare, writer);
        } else {
            m_attacks.ExtendThrough(*this, f, t, writer);
            if (slider)
                m_attacks.MoveSlider(S, static_cast<uint8_t>(moving.Code()), coverBefore,
                                     AttackTable::SliderCover(moving.Type(), t.Index(), m_occupied), writer);
            // On a capture the destination was occupied before and still is, so lines already
            // ended there and none needs cutting.
            if (!capture) m_attacks.CutThrough(*this, t, f, writer);
        }
    }
    writer.Finish();
    // The chance to capture en passant lasts one move. It is cleared this late because the hash
    // and the captured square above were read from it.
    m_doubleStep[O] = NoneSquare;
    m_side = O;
    return m_side;
}

// The journal is thrown away here. To take such a move back, the caller needs an UndoMove built
// before this call.
int Board::MakeMove(const DetailedMove& move) {
    AttackJournal scratch;
    return Make(move, scratch);
}

// The record must have been built on the current position. Its journal is filled here and stamped
// with the resulting hash, so that UnmakeMove can tell whether it may be replayed.
KORV_HOT_PATH int Board::MakeMove(UndoMove& undo) {
    return PlayMove(undo);
}

// Takes castling back for either wing. Both slots are freed, then the rook gets the first free
// slot and the king the next, whichever held them before. With the king in slot 0, the rook in
// slot 7 and slot 3 free, the rook ends in 0 and the king in 3.
void Board::CastleMove(Square kingNow, Square kingHome, Square rookNow, Square rookHome) {
    const int S = m_side;
    m_attacks.RemovePiece(*this, kingNow, S);
    m_attacks.RemovePiece(*this, rookNow, S);
    Vacate(kingNow);
    Place(rookHome, Piece::Make(ROOK, S));
    Vacate(rookNow);
    Place(kingHome, Piece::Make(KING, S));
    m_king[S] = kingHome;
    ++m_rooksOnFile[rookHome.File()][S];
    --m_rooksOnFile[rookNow.File()][S];
    int placed = 0;
    for (auto& slot : m_slots) {
        Square& held = slot[S];
        if (held == kingNow || held == rookNow) held = NoneSquare;
        if (held.IsNone() && placed < 2) held = placed++ == 0 ? rookHome : kingHome;
    }
    // The loop wrote the slots directly, so the index from square to slot has to be rebuilt.
    IndexSlots();
    m_attacks.AddPiece(*this, kingHome, S);
    m_attacks.AddPiece(*this, rookHome, S);
    // Undoes the ExtendThrough of castling: lines along the rank that ran over the king's home
    // square end at the king again.
    m_attacks.CutThrough(*this, kingHome, rookNow);
}

KORV_HOT_PATH uint32_t Board::UnmakeMove(const UndoMove& undo) {
    return TakeBack(undo);
}

[[gnu::noinline]] uint32_t Board::UnmakeOther(const UndoMove& undo) {
    // TakeBack has already switched m_side, so S is the side that made the move.
    const int S = m_side, O = OppositeColour(S);
    const Square f = undo.From(), t = undo.To();
    const int kind = undo.GetKind();
    if (kind == KIND_CASTLE_KING) {
        const Square k = m_king[S];
        // A king on 62 returns to 60 and the rook goes from 61 to 63; in the queen-side case the
        // king goes from 58 to 60 and the rook from 59 to 56.
        CastleMove(k, k.Minus(2), k.Minus(1), k.Plus(1));
    } else if (kind == KIND_CASTLE_QUEEN) {
        const Square k = m_king[S];
        CastleMove(k, k.Plus(2), k.Plus(1), k.Minus(2));
    } else {
        const Piece moving = undo.MovedPiece();
        const Piece captured = undo.CapturedPiece();
        // m_doubleStep is not restored yet, so the captured pawn's square is derived from the
        // destination: White's capture on 20 gives 28.
        const Square c = kind == KIND_EN_PASSANT ? (S == WHITE ? t.Plus(8) : t.Minus(8)) : t;

        // An ordinary move or capture made with a journal is taken back from it: the leapers'
        // lists need no search, and the sliders' sets are the journal's.
        const bool replay = kind == KIND_NORMAL && undo.Journal().Replays(m_hash);
        if (replay) {
            if (!moving.IsSlider()) {
                m_attacks.ApplyLeaper<-1>(moving.Type(), S, t.Index(), S);
                m_attacks.ApplyLeaper<1>(moving.Type(), S, f.Index(), S);
            }
            if (!captured.IsEmpty() && !captured.IsSlider())
                m_attacks.ApplyLeaper<1>(captured.Type(), O, t.Index(), O);
            m_attacks.Reverse(undo.Journal());
        } else {
            // Without a usable journal, whatever stands on the destination, perhaps a promoted
            // piece, is counted out before its cell changes.
            m_attacks.RemovePiece(*this, t, S);
        }
        if (kind == KIND_PROMOTION) {
            Place(f, Piece::Make(PAWN, S));
            ++m_pawnsOnFile[f.File()][S];
            if (undo.Promotion() == ROOK) --m_rooksOnFile[t.File()][S];
        } else {
            // The destination is refilled below when the move captured.
            if (kind == KIND_NORMAL) Shift(t, f, moving);
            switch (moving.Type()) {
                case PAWN:
                    // For a straight pawn move both changes hit the same file and cancel out; they
                    // matter for captures.
                    ++m_pawnsOnFile[f.File()][S];
                    --m_pawnsOnFile[t.File()][S];
                    break;
                case ROOK:
                    ++m_rooksOnFile[f.File()][S];
                    --m_rooksOnFile[t.File()][S];
                    break;
                case KING:
                    m_king[S] = f;
                    break;
                default:
                    break;
            }
        }

        // The mover returns to the first free slot at or before its current one.
        ReturnSlot(S, t, f);

        // Runs the stages of MakeOther backwards: the captured pawn returns and its lines are cut
        // while the from square is still empty, and the mover's cell is filled last.
        if (kind == KIND_EN_PASSANT) {
            Vacate(t);
            Place(c, Piece::Make(PAWN, O));
            ++m_pawnsOnFile[t.File()][O];
            m_material[O].AddPiece(PAWN);
            SetSlot(O, FirstFreeSlot(O), c);
            m_attacks.AddPiece(*this, c, O);
            m_attacks.ExtendThrough(*this, t, c);
            m_attacks.CutThrough(*this, c, t);
            Place(f, moving);
            m_attacks.AddPiece(*this, f, S);
            m_attacks.CutThrough(*this, f, c);
        } else {
            // An ordinary move without capture was emptied by Shift already, so the last branch
            // serves a promotion without capture.
            if (!captured.IsEmpty())
                Place(t, captured);
            else if (kind != KIND_NORMAL)
                Vacate(t);
            if (kind == KIND_PROMOTION) {
                m_material[S].AddPiece(PAWN);
                m_material[S].RemovePiece(undo.Promotion());
            }
            if (captured.IsEmpty()) {
                if (!replay) {
                    m_attacks.AddPiece(*this, f, S);
                    m_attacks.ExtendThrough(*this, t, f);
                    m_attacks.CutThrough(*this, f, t);
                }
            } else {
                m_material[O].AddPiece(captured.Type());
                SetSlot(O, FirstFreeSlot(O), t);
                if (captured.Type() == ROOK) ++m_rooksOnFile[t.File()][O];
                if (captured.Type() == PAWN) ++m_pawnsOnFile[t.File()][O];
                // No ExtendThrough here: the captured piece fills the destination again, so lines
                // still end on it.
                if (!replay) {
                    m_attacks.AddPiece(*this, f, S);
                    m_attacks.AddPiece(*this, t, O);
                    m_attacks.CutThrough(*this, f, t);
                }
            }
        }
    }
    // Comes last because the replay test above compares the journal with the hash after the move,
    // which this replaces with the saved one.
    RestoreState(undo);
    return m_hash;
}
