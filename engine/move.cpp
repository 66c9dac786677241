/*
 * Turns move records into text for reading and into number codes for sound. Both ToText methods
 * share LongText, which shows a capture as "x" only for a DetailedMove, since a plain Move does
 * not know what it takes.
 */
#include "engine/move.h"

namespace {
void AppendSquareText(std::string& text, Square square) {
    text += square.FileLetter();
    text += square.RankDigit();
}

std::string LongText(const Move& move, bool capture) {
    if (move.IsNull()) return "(null)";
    std::string text;
    AppendSquareText(text, move.From());
    text += capture ? 'x' : '-';
    AppendSquareText(text, move.To());
    // EMPTY and kNoPromotion both count as no promotion.
    if (move.Promotion() != EMPTY && move.Promotion() != kNoPromotion) {
        text += '=';
        text += PieceLetter(move.Promotion());
    }
    return text;
}
}  // namespace

std::string Move::ToText() const {
    return LongText(*this, false);
}

std::string DetailedMove::ToText() const {
    if (IsNull()) return Move::ToText();
    if (m_kind == KIND_CASTLE_KING) return "o-o";
    if (m_kind == KIND_CASTLE_QUEEN) return "o-o-o";
    return LongText(*this, !m_captured.IsEmpty());
}

// The order of the codes matters: side signal, moving piece, from square, then any capture, and
// the destination last.
void DetailedMove::Announce(bool beep, bool speech, const std::function<void(int)>& post) const {
    if (!post) return;
    if (beep) post(m_moving.Colour() == WHITE ? 997 : 998);
    if (!speech) return;
    post(1500 + m_moving.Type());
    post(1000 + m_from.IndexFromA1());
    if (!m_captured.IsEmpty() && !m_captured.IsMarker()) {
        post(999);
        post(1500 + m_captured.Code());
    }
    post(1100 + m_to.IndexFromA1());
}
