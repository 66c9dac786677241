#pragma once
// One opening-book resource: a hash table of positions with weighted moves. Little-endian:
//   u8 version (2), u16 buckets B, u16 entries N, 3 zero bytes, u16 head[B] (0xFFFF empty),
//   then N entries of { u32 position hash, u8 weight, u8 move index, u16 next (0xFFFF end) }.
// The move index points into the generator's full move list of that position.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct BookEntry {
    uint32_t hash = 0;
    uint8_t weight = 0;
    uint8_t index = 0;
    uint16_t next = 0xFFFF;
};

enum class BookStatus { Ok, Missing, BadVersion, Corrupt };

class BookFile {
public:
    static constexpr uint8_t kVersion = 2;
    static constexpr uint16_t kEnd = 0xFFFF;
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kEntrySize = 8;

    BookFile() = default;  // missing: answers nothing
    // Checks the whole table (sizes, every link in range, no chain loops) before accepting it;
    // the bytes must outlive the object.
    explicit BookFile(std::span<const uint8_t> bytes);

    bool IsValid() const { return m_status == BookStatus::Ok; }
    BookStatus Status() const { return m_status; }
    int Buckets() const { return m_buckets; }
    int Entries() const { return m_entries; }

    // First entry of the chain of the bucket for this book key, kEnd when empty.
    uint16_t Head(uint32_t bookKey) const;
    BookEntry Read(uint16_t index) const;

private:
    uint16_t U16(size_t offset) const;
    std::span<const uint8_t> m_bytes;
    BookStatus m_status = BookStatus::Missing;
    int m_buckets = 0;
    int m_entries = 0;
};

// The bytes of a book, as the builder writes them. Entries keep their order; heads and links are
// taken as given.
std::vector<uint8_t> WriteBookFile(const std::vector<uint16_t>& heads, const std::vector<BookEntry>& entries);
