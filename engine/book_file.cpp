/*
 * Turns the raw bytes of a book into a checked, read-only hash table, and writes such bytes from
 * heads and entries. The constructor moves the status to Ok only after the version, the sizes and
 * the links have passed, and Head answers kEnd for any other status. A lookup starts at Head for
 * the key and follows next through Read until kEnd. Both directions use the same byte layout, so a
 * change to one needs the matching change in the other.
 */
#include "engine/book_file.h"

namespace {
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
}  // namespace

BookFile::BookFile(std::span<const uint8_t> bytes) : m_bytes(bytes) {
    if (bytes.empty()) return;  // stays Missing
    // Stands as the verdict for the plain early returns below; only a wrong version or a completed
    // check replaces it.
    m_status = BookStatus::Corrupt;
    if (bytes[0] != kVersion) {
        m_status = BookStatus::BadVersion;
        return;
    }
    if (bytes.size() < kHeaderSize) return;
    const int buckets = ReadU16(bytes, 1);
    const int entries = ReadU16(bytes, 3);
    // An entry index of 0xFFFF would read as a chain end, so a table can hold at most 65535.
    if (buckets == 0 || entries == kEnd) return;
    // The size must match exactly: 2 buckets and 3 entries need 8 + 4 + 24 = 36 bytes, and one
    // byte more or less is rejected.
    if (bytes.size() != kHeaderSize + 2 * size_t(buckets) + kEntrySize * size_t(entries)) return;
    // The counts must be set before the walk, because Read uses both to locate an entry; a failed
    // walk sets them back to 0.
    m_buckets = buckets;
    m_entries = entries;
    // Every head and link must point inside the table, and every entry may be reached from at
    // most one place, which rules out loops and shared tails: probing then always terminates.
    std::vector<uint8_t> seen(entries, 0);
    auto follow = [&](uint16_t index) {
        while (index != kEnd) {
            if (index >= entries || seen[index]) return false;
            seen[index] = 1;
            index = Read(index).next;
        }
        return true;
    };
    for (int b = 0; b < buckets; ++b) {
        if (!follow(U16(kHeaderSize + 2 * size_t(b)))) {
            m_buckets = m_entries = 0;
            return;
        }
    }
    m_status = BookStatus::Ok;
}

uint16_t BookFile::U16(size_t offset) const {
    return ReadU16(m_bytes, offset);
}

uint16_t BookFile::Head(uint32_t bookKey) const {
    if (!IsValid()) return kEnd;
    return U16(kHeaderSize + 2 * size_t(bookKey % uint32_t(m_buckets)));
}

BookEntry BookFile::Read(uint16_t index) const {
    BookEntry e;
    // An index past the table, kEnd included, yields the default entry, whose next ends the chain.
    if (index >= m_entries) return e;
    const size_t at = kHeaderSize + 2 * size_t(m_buckets) + kEntrySize * index;
    e.hash = uint32_t(m_bytes[at]) | uint32_t(m_bytes[at + 1]) << 8 | uint32_t(m_bytes[at + 2]) << 16 |
             uint32_t(m_bytes[at + 3]) << 24;
    e.weight = m_bytes[at + 4];
    e.index = m_bytes[at + 5];
    e.next = ReadU16(m_bytes, at + 6);
    return e;
}

std::vector<uint8_t> WriteBookFile(const std::vector<uint16_t>& heads,
                                   const std::vector<BookEntry>& entries) {
    std::vector<uint8_t> out;
    out.reserve(BookFile::kHeaderSize + 2 * heads.size() + BookFile::kEntrySize * entries.size());
    out.push_back(BookFile::kVersion);
    PutU16(out, static_cast<uint16_t>(heads.size()));
    PutU16(out, static_cast<uint16_t>(entries.size()));
    // Pads the 5 bytes written so far to kHeaderSize.
    out.insert(out.end(), 3, 0);
    for (uint16_t h : heads) PutU16(out, h);
    for (const BookEntry& e : entries) {
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(e.hash >> shift));
        out.push_back(e.weight);
        out.push_back(e.index);
        PutU16(out, e.next);
    }
    return out;
}
