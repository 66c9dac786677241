#pragma once
// The engine's value types: colours, squares, pieces, one colour's material, and a few integer
// helpers. Squares run row by row from Black's back rank (0 = a8, 63 = h1); every type is a plain
// byte or int wrapper, so boards built from them copy with memcpy.
#include <cstdint>
#include <string_view>

// Colours are ints: 1 White, 0 Black.
constexpr int BLACK = 0;
constexpr int WHITE = 1;
constexpr int OppositeColour(int colour) {
    return colour == WHITE ? BLACK : WHITE;
}

// Piece types, the low three bits of a piece code.
enum PieceType : int {
    EMPTY = 0,
    PAWN = 1,
    KNIGHT = 2,
    BISHOP = 3,
    ROOK = 4,
    QUEEN = 5,
    KING = 6,
    MARKER = 7,  // off the board: the piece of a null move or of an unset move record
};

constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr int Abs(int a) {
    return a < 0 ? -a : a;
}
constexpr int Sign(int a) {
    return (a > 0) - (a < 0);
}

class Square {
public:
    static constexpr uint8_t kNone = 127;

    constexpr Square() = default;
    // Byte arithmetic on purpose: a step off the top of the board wraps to 192 and above,
    // which IsValid rejects like any other value from 64 up.
    constexpr explicit Square(int value) : m_value(static_cast<uint8_t>(value)) {}

    constexpr int Index() const { return m_value; }
    constexpr bool IsValid() const { return m_value < 64; }
    constexpr bool IsNone() const { return m_value == kNone; }
    constexpr void SetNone() { m_value = kNone; }

    constexpr int File() const { return (m_value & 7) + 1; }
    constexpr int Row() const { return (m_value >> 3) + 1; }
    // 1 is the colour's own back rank, 8 its promotion rank.
    constexpr int Rank(int colour) const { return colour == WHITE ? 9 - Row() : Row(); }
    constexpr bool IsEdge() const { return File() == 1 || File() == 8 || Row() == 1 || Row() == 8; }
    constexpr bool IsLight() const { return (File() + Row()) % 2 == 0; }

    // The square's bit in a set of squares (bit n = square n).
    constexpr uint64_t Bit() const { return uint64_t{1} << m_value; }
    constexpr Square Plus(int n) const { return Square(m_value + n); }
    constexpr Square Minus(int n) const { return Square(m_value - n); }
    constexpr void Advance(int n) { m_value = static_cast<uint8_t>(m_value + n); }
    constexpr void Retreat(int n) { m_value = static_cast<uint8_t>(m_value - n); }
    constexpr void Increment() { ++m_value; }
    constexpr void Decrement() { --m_value; }

    // With rankFlag set n is the chess rank (1 = White's back rank), otherwise the row.
    static constexpr Square FromFileRank(int file, int n, bool rankFlag) {
        return Square(rankFlag ? file - 8 * n + 63 : file + 8 * n - 9);
    }

    // The square on the file at the colour's rank (1 = that colour's back rank).
    static constexpr Square OnRank(int file, int rank, int colour) {
        return FromFileRank(file, colour == WHITE ? rank : 9 - rank, true);
    }
    // Row 1 is Black's back rank (rank 8).
    static constexpr Square OnRow(int file, int row) { return FromFileRank(file, row, false); }
    constexpr char FileLetter() const { return static_cast<char>('a' + File() - 1); }
    constexpr char RankDigit() const { return static_cast<char>('0' + Rank(WHITE)); }
    // a1 = 0 ... h8 = 63, the numbering of the sound codes.
    constexpr int IndexFromA1() const { return File() + 8 * Rank(WHITE) - 9; }

    constexpr bool operator==(const Square&) const = default;

private:
    uint8_t m_value = kNone;
};

inline constexpr Square NoneSquare{};

// "a1".."h8", lower case only; anything else (too short included) gives none.
Square ParseSquare(std::string_view text);

inline constexpr char kPieceLetters[] = "?PNBRQK?";

constexpr int PieceValue(int type) {
    constexpr int kValues[8] = {0, 64, 192, 212, 320, 576, 2000, 0};
    return kValues[type & 7];
}
constexpr char PieceLetter(int type) {
    return kPieceLetters[type & 7];
}
// Position in "?PNBRQK?" (so '?' gives 0); 7 when absent, lower case included.
constexpr int PieceTypeFromLetter(char ch) {
    for (int i = 0; i < 7; ++i)
        if (kPieceLetters[i] == ch) return i;
    return MARKER;
}

class Piece {
public:
    constexpr Piece() = default;
    constexpr explicit Piece(int code) : m_code(static_cast<uint8_t>(code)) {}
    static constexpr Piece Make(int type, int colour) { return Piece(type + (colour == WHITE ? 8 : 0)); }

    constexpr int Type() const { return m_code & 7; }
    constexpr int Colour() const { return (m_code >> 3) & 1; }
    constexpr bool IsEmpty() const { return Type() == EMPTY; }
    constexpr bool IsMarker() const { return Type() == MARKER; }
    constexpr bool IsSlider() const { return Type() >= BISHOP && Type() <= QUEEN; }
    constexpr int Value() const { return PieceValue(Type()); }
    constexpr void Clear() { m_code = 0; }
    constexpr bool Equals(Piece other) const { return m_code == other.m_code; }
    constexpr int Code() const { return m_code; }

    constexpr bool operator==(const Piece&) const = default;

private:
    uint8_t m_code = 0;
};

inline constexpr Piece EmptyPiece{0};
inline constexpr Piece OffBoardPiece{7};

// One colour's material: the value sum (king included) and the packed piece counts, three bits
// per type from pawns up and bit 15 for the king. A count of eight carries into the next field;
// its readers only look at few-piece signatures, where that cannot happen.
class Material {
public:
    constexpr void Clear() { m_value = m_signature = 0; }
    constexpr void AddPiece(int type) {
        m_value += PieceValue(type);
        m_signature += Increment(type);
    }
    constexpr void RemovePiece(int type) {
        m_value -= PieceValue(type);
        m_signature -= Increment(type);
    }
    constexpr int32_t Value() const { return m_value; }
    constexpr int32_t Signature() const { return m_signature; }
    constexpr int Count(int type) const {
        if (type >= PAWN && type <= QUEEN) return (m_signature >> (3 * (type - 1))) & 7;
        if (type == KING) return (m_signature >> 15) & 1;
        return 0;
    }
    constexpr bool OnlyKing() const { return (m_signature & 32767) == 0; }

    constexpr bool operator==(const Material&) const = default;

private:
    static constexpr int32_t Increment(int type) {
        return type >= PAWN && type <= KING ? int32_t{1} << (3 * (type - 1)) : 0;
    }
    int32_t m_value = 0;
    int32_t m_signature = 0;
};
