#pragma once
// The common paths of MakeMove(UndoMove&) and UnmakeMove, inline for the loops that make moves by
// the million (perft): the call, its register saves and its spills go. Captures, castling, en
// passant and promotions still leave the inline part for the out-of-line rest.
#include "engine/board.h"

[[gnu::always_inline]] inline int Board::Make(const DetailedMove& move, AttackJournal& journal) {
    const int S = m_side, O = OppositeColour(S);
    // A record from an empty square moves nothing: it passes the turn like the null move rather
    // than write a piece that is not there into the lists.
    if (move.IsNull() || move.MovedPiece().IsEmpty()) {
        m_hash = S == WHITE ? m_hash | 1u : m_hash & ~1u;
        m_side = O;
        journal.complete = false;
        return m_side;
    }
    const Square f = move.From(), t = move.To();
    const int kind = move.GetKind();
    // Most moves are plain moves to an empty cell: they take a short path without the capture,
    // promotion and en passant branches of the general one.
    if (kind == KIND_NORMAL && move.CapturedPiece().IsEmpty()) {
        // A record built on the board has a real to square when nothing is captured (an off-board
        // one reads as the off-board piece), and a real from square when something moves.
        if (!f.IsValid() || !t.IsValid()) __builtin_unreachable();
        AttackJournalWriter writer(journal);
        const Piece moving = move.MovedPiece();
        const int type = moving.Type();
        const uint32_t hash = HashStep(HashStep(m_hash, f, moving), t, moving);
        m_hash = (hash & ~1u) | static_cast<uint32_t>(S == WHITE);
        // A leaper's lists do not depend on the board. A slider's cover is taken before and after
        // the cells change, and only the squares it gains or loses are counted: along the line it
        // moves on, most stay covered.
        const bool slider = moving.IsSlider();
        uint64_t coverBefore = 0;
        if (slider) {
            coverBefore = AttackTable::SliderCover(type, f.Index(), m_occupied);
        } else {
            m_attacks.ApplyLeaper<-1>(type, S, f.Index(), S);
            m_attacks.ApplyLeaper<1>(type, S, t.Index(), S);
        }
        MoveSlot(S, f, t);
        ShiftToEmpty(f, t, moving);
        const bool doubleStep = (type == PAWN) & (Abs(f.Index() - t.Index()) == 16);
        m_doubleStep[S] = Square(doubleStep ? t.Index() : Square::kNone);
        if (type == KING || type == ROOK) NoteKingOrRookMoved(S, type, f, t);
        // The fix-ups read the words of their square only to skip lines no slider reaches, and
        // the mover's sets never hold its own square: its old cover still counts while the lines
        // through its from square are fixed (so it does not show there), its new one while those
        // through its to square are.
        m_attacks.ExtendThrough(*this, f, t, writer);
        if (slider)
            m_attacks.MoveSlider(S, static_cast<uint8_t>(moving.Code()), coverBefore,
                                 AttackTable::SliderCover(type, t.Index(), m_occupied), writer);
        m_attacks.CutThrough(*this, t, f, writer);
        writer.Finish();
        m_doubleStep[O] = NoneSquare;
        m_side = O;
        journal.complete = true;
        return m_side;
    }
    return MakeOther(move, journal);
}

[[gnu::always_inline]] inline int Board::PlayMove(UndoMove& undo) {
    AttackJournal& journal = undo.Journal();
    journal.Start();
    const int side = Make(undo, journal);
    journal.hashAfter = m_hash;
    return side;
}

[[gnu::always_inline]] inline uint32_t Board::TakeBack(const UndoMove& undo) {
    const int S = OppositeColour(m_side);
    m_side = S;
    if (undo.IsNull() || undo.MovedPiece().IsEmpty()) {
        m_hash = undo.SavedHash();
        return m_hash;
    }
    const Square f = undo.From(), t = undo.To();
    const int kind = undo.GetKind();

    // A plain move to an empty cell made with a journal: the short way back.
    if (kind == KIND_NORMAL && undo.CapturedPiece().IsEmpty() && undo.Journal().Replays(m_hash)) {
        const Piece moving = undo.MovedPiece();
        if (!moving.IsSlider()) {
            m_attacks.ApplyLeaper<-1>(moving.Type(), S, t.Index(), S);
            m_attacks.ApplyLeaper<1>(moving.Type(), S, f.Index(), S);
        }
        m_attacks.Reverse(undo.Journal());
        ShiftToEmpty(t, f, moving);
        // A pawn's plain move stays on its file.
        if (moving.Type() == ROOK) {
            ++m_rooksOnFile[f.File()][S];
            --m_rooksOnFile[t.File()][S];
        } else if (moving.Type() == KING) {
            m_king[S] = f;
        }
        ReturnSlot(S, t, f);
        RestoreState(undo);
        return m_hash;
    }
    return UnmakeOther(undo);
}
