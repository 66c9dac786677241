#pragma once
// The three move records: Move (squares and promotion: what the generator lists and everyone
// exchanges), DetailedMove (a Move completed from its position: what MakeMove plays, the log keeps
// and the network sends) and UndoMove (what UnmakeMove needs to restore the position).
// They are plain, trivially copyable values: the search copies them by the million.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/attack_journal.h"
#include "engine/primitives.h"

class Board;

// The kind of a DetailedMove.
enum MoveKind : uint8_t {
    KIND_NORMAL = 0,
    KIND_CASTLE_KING = 1,
    KIND_CASTLE_QUEEN = 2,
    KIND_EN_PASSANT = 3,
    KIND_PROMOTION = 4,
};

// The promotion field of a move that promotes nothing.
constexpr int kNoPromotion = 7;

class Move {
public:
    constexpr Move() = default;
    constexpr Move(Square from, Square to, int promotion = kNoPromotion)
        : m_from(from), m_to(to), m_promotion(promotion) {}
    constexpr void Assign(const Move& other) { *this = other; }

    constexpr Square From() const { return m_from; }
    constexpr Square To() const { return m_to; }
    constexpr int Promotion() const { return m_promotion; }
    constexpr bool IsNull() const { return m_from.IsNone(); }

    // Clears the squares; the promotion stays as it was.
    constexpr void Reset() {
        m_from.SetNone();
        m_to.SetNone();
    }
    // "(null)", or from-to with an optional "=X" (castling reads e1-g1).
    std::string ToText() const;

protected:
    Square m_from;
    Square m_to;
    int32_t m_promotion = kNoPromotion;
};

inline constexpr Move NullMove{};

constexpr bool MoveEquals(const Move& a, const Move& b) {
    return a.From() == b.From() && a.To() == b.To() && a.Promotion() == b.Promotion();
}
constexpr bool MovesDiffer(const Move& a, const Move& b) {
    return !MoveEquals(a, b);
}

class DetailedMove : public Move {
public:
    constexpr DetailedMove() = default;
    // Completes the move from the board, which must have the mover to move (defined in board.h).
    inline DetailedMove(const Board& board, Square from, Square to, int promotion);
    inline DetailedMove(const Board& board, const Move& move);
    constexpr void Assign(const DetailedMove& other) { *this = other; }

    constexpr void Reset() {
        Move::Reset();
        m_kind = KIND_NORMAL;
        m_moving = OffBoardPiece;
        m_captured = OffBoardPiece;
    }
    // Sets the kind from the board: promotion for any pawn move onto the last rank, en passant for
    // a pawn changing file onto an empty cell (the captured piece becomes the opponent's pawn),
    // castling for a king moving two files.
    inline void Classify(const Board& board);

    constexpr int GetKind() const { return m_kind; }
    constexpr Piece MovedPiece() const { return m_moving; }
    constexpr Piece CapturedPiece() const { return m_captured; }
    constexpr bool IsSame(const DetailedMove& other) const {
        return MoveEquals(*this, other) && m_kind == other.m_kind && m_moving == other.m_moving &&
               m_captured == other.m_captured;
    }

    // The long form: e2-e4, e4xd5, e7-e8=Q, "o-o", "o-o-o", "(null)".
    std::string ToText() const;
    // Hands the move's sound codes, in order, to post (the sound thread in the game).
    void Announce(bool beep, bool speech, const std::function<void(int)>& post) const;

protected:
    Piece m_moving = OffBoardPiece;
    Piece m_captured = OffBoardPiece;
    uint8_t m_kind = KIND_NORMAL;
};

class UndoMove : public DetailedMove {
public:
    constexpr UndoMove() = default;
    // The DetailedMove built on the board, plus the board's state before the move (board.h).
    inline UndoMove(const Board& board, Square from, Square to, int promotion);
    inline UndoMove(const Board& board, const Move& move);
    constexpr void Assign(const UndoMove& other) { *this = other; }

    constexpr uint32_t SavedHash() const { return m_hash; }
    constexpr int SavedCastleStatus(int colour) const { return m_castle[colour]; }
    constexpr Square SavedEnPassant(int colour) const { return m_doubleStep[colour]; }
    // Written by Board::MakeMove(UndoMove&), read by Board::UnmakeMove.
    constexpr AttackJournal& Journal() { return m_journal; }
    constexpr const AttackJournal& Journal() const { return m_journal; }

private:
    inline void SaveState(const Board& board);

    uint32_t m_hash = 0;
    int32_t m_castle[2] = {0, 0};
    // Saved as zeros by the default record, as it always has been; never unmake a default record.
    Square m_doubleStep[2] = {Square(0), Square(0)};
    AttackJournal m_journal;
};
