#pragma once
// A game record with a cursor: entries before the cursor lead to the current position, the
// ones from the cursor on were taken back and can be replayed until something new is added.
#include <utility>
#include <vector>

template <class Entry>
class RedoLog {
public:
    RedoLog() { m_entries.reserve(100); }

    // Drops the taken-back entries, then appends.
    void Add(Entry entry) {
        m_entries.resize(m_cursor);
        m_entries.push_back(std::move(entry));
        ++m_cursor;
    }
    bool StepBack() {
        if (m_cursor == 0) return false;
        --m_cursor;
        return true;
    }
    bool StepForward() {
        if (m_cursor == GetTotal()) return false;
        ++m_cursor;
        return true;
    }
    void Clear() {
        m_entries.clear();
        m_cursor = 0;
    }

    int GetCursor() const { return m_cursor; }
    // Every entry, the taken-back ones included.
    int GetTotal() const { return int(m_entries.size()); }
    // Null outside 0 .. total - 1.
    const Entry* GetEntry(int index) const {
        return index >= 0 && index < GetTotal() ? &m_entries[index] : nullptr;
    }
    // The entry that led to the current position; null at the start of the game.
    const Entry* GetLastEntry() const { return GetEntry(m_cursor - 1); }

private:
    std::vector<Entry> m_entries;
    int m_cursor = 0;
};
