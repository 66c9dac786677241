#pragma once
// How long the engine may think: a fixed number of plies, seconds per move, a whole game in N
// minutes, or N moves in M minutes. Both records are plain data and are stored as they stand,
// so their field order and widths are fixed.
#include <cstdint>
#include <utility>

// Limit kinds, in the order the stored settings number them.
enum SearchLimitType : int32_t {
    LIMIT_PLIES = 0,       // value1 = depth in plies
    LIMIT_SECONDS = 1,     // value1 = seconds per move
    LIMIT_GAME = 2,        // value2 = minutes for the whole game
    LIMIT_TOURNAMENT = 3,  // value1 = moves in the period, value2 = minutes for the period
    LIMIT_NONE = 4,        // only as a secondary limit: no further control
};

class SearchLimit {
public:
    SearchLimit() = default;
    SearchLimit(int32_t type, int32_t value1, int32_t value2) { Set(type, value1, value2); }

    void Set(int32_t type, int32_t value1, int32_t value2) {
        m_type = type;
        m_value1 = value1;
        m_value2 = value2;
    }
    std::pair<int32_t, int32_t> GetValues() const { return {m_value1, m_value2}; }
    int32_t GetType() const { return m_type; }
    void SetType(int32_t type) { m_type = type; }
    void Assign(const SearchLimit& other) { *this = other; }

    int32_t Value1() const { return m_value1; }
    int32_t Value2() const { return m_value2; }

    bool operator==(const SearchLimit&) const = default;

private:
    int32_t m_value1 = 2;
    int32_t m_value2 = 0;
    int32_t m_type = LIMIT_PLIES;
};
static_assert(sizeof(SearchLimit) == 12);

// One side's time control during a game: the limit in force, which period it is in, the move
// number at which that period began and the seconds carried over from the previous period.
class TimeControlState {
public:
    TimeControlState() = default;

    const SearchLimit& Limit() const { return m_limit; }
    void SetLimit(const SearchLimit& limit) { m_limit = limit; }
    int32_t GetIndex() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }
    int32_t GetStartMove() const { return m_startMove; }
    void SetStartMove(int32_t move) { m_startMove = move; }
    int32_t GetCarry() const { return m_carrySeconds; }
    void SetCarry(int32_t seconds) { m_carrySeconds = seconds; }

    bool operator==(const TimeControlState&) const = default;

private:
    SearchLimit m_limit;
    int32_t m_index = 0;
    int32_t m_startMove = 0;
    int32_t m_carrySeconds = 0;
};
static_assert(sizeof(TimeControlState) == 24);
