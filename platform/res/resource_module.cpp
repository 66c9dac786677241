/*
 * Stores resources under a case-folded pair of type and name and converts them to and from one
 * flat blob. Entries hold views: Add first keeps the bytes in m_owned, whereas AddView and
 * FromBlob only refer to the caller's memory, which must outlive the module. ToBlob and FromBlob
 * share the layout written by PutU32 and PutText and read by Reader.
 */
#include "platform/res/resource_module.h"

#include <cstring>

#include "platform/res/fold_case.h"

namespace plat {
namespace {

bool NameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool Word(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!NameChar(c)) return false;
    return true;
}

std::pair<std::string, std::string> Folded(std::string_view type, std::string_view name) {
    return {FoldCase(type), FoldCase(name)};
}

constexpr char kMagic[8] = {'K', 'V', 'R', 'M', '0', '0', '0', '1'};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Low byte first, whatever the host's byte order: 258 is written as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& s) {
    PutU32(out, std::uint32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// Reads the blob front to back; every read is bounds-checked.
struct Reader {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
    // Once false it stays false and later reads return 0 or an empty string, so a caller can read
    // several fields and test once.
    bool ok = true;

    std::uint32_t U32() {
        // Comparing with the remaining size, rather than adding to pos, cannot overflow as long as
        // pos stays within data.
        if (!ok || data.size() - pos < 4) {
            ok = false;
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(data[pos + std::size_t(i)]) << (8 * i);
        pos += 4;
        return v;
    }
    std::string Text() {
        const std::uint32_t n = U32();
        if (!ok || n > 256 || data.size() - pos < n) {
            ok = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(data.data() + pos), n);
        pos += n;
        return s;
    }
};

}  // namespace

std::optional<ResourceKey> ResourceKeyFromPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view type = path.substr(0, slash);
    const std::string_view file = path.substr(slash + 1);
    const std::size_t dot = file.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view name = file.substr(0, dot);
    const std::string_view ext = file.substr(dot + 1);
    // The extension is checked, then dropped. As neither "/" nor "." is a NameChar, deeper folders
    // and second dots are refused here.
    if (!Word(type) || !Word(name) || !Word(ext)) return std::nullopt;
    bool digits = true;
    for (char c : name) digits = digits && c >= '0' && c <= '9';
    ResourceKey key{std::string(type), std::string(name)};
    if (digits) {
        // Leading zeros name the same id.
        const std::size_t nz = name.find_first_not_of('0');
        // "007" becomes "#7", the form ResourceIdName(7) returns, and "000" becomes "#0". "#" is
        // not a NameChar, so an id cannot clash with a textual name taken from a path.
        key.name.assign(1, '#');
        key.name.append(nz == std::string_view::npos ? std::string_view("0") : name.substr(nz));
    }
    return key;
}

std::string ResourceIdName(int id) {
    std::string name(1, '#');
    name.append(std::to_string(id));
    return name;
}

bool ResourceModule::Add(std::string_view type, std::string_view name, std::vector<std::uint8_t> bytes) {
    // Tested before storing, so a refused duplicate leaves no unused bytes in m_owned.
    if (m_entries.count(Folded(type, name))) return false;
    m_owned.push_back(std::move(bytes));
    return AddView(type, name, m_owned.back());
}

bool ResourceModule::AddView(std::string_view type, std::string_view name,
                             std::span<const std::uint8_t> bytes) {
    return m_entries.emplace(Folded(type, name), Entry{{std::string(type), std::string(name)}, bytes}).second;
}

std::optional<std::span<const std::uint8_t>> ResourceModule::Find(std::string_view type,
                                                                  std::string_view name) const {
    const auto it = m_entries.find(Folded(type, name));
    // A missing resource is nullopt; one of zero bytes is an empty span.
    if (it == m_entries.end()) return std::nullopt;
    return it->second.bytes;
}

void ResourceModule::ForEach(
    const std::function<void(const ResourceKey&, std::span<const std::uint8_t>)>& visit) const {
    for (const auto& [folded, entry] : m_entries) visit(entry.key, entry.bytes);
}

// Layout: magic, entry count, then per entry type, name, offset and size of
// its bytes (offsets from the start of the blob), then the bytes themselves.
std::vector<std::uint8_t> ResourceModule::ToBlob() const {
    std::vector<std::uint8_t> head(kMagic, kMagic + sizeof kMagic);
    PutU32(head, std::uint32_t(m_entries.size()));
    std::size_t headSize = head.size();
    // 16 is four 32-bit fields per entry: two text lengths, offset and size. A module with one
    // entry "A"/"B" of 3 bytes has a 30-byte head, so its offset is 30 and the blob is 33 bytes.
    for (const auto& [folded, e] : m_entries) headSize += 16 + e.key.type.size() + e.key.name.size();
    std::size_t offset = headSize;
    std::vector<std::uint8_t> body;
    for (const auto& [folded, e] : m_entries) {
        PutText(head, e.key.type);
        PutText(head, e.key.name);
        PutU32(head, std::uint32_t(offset));
        PutU32(head, std::uint32_t(e.bytes.size()));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        offset += e.bytes.size();
    }
    head.insert(head.end(), body.begin(), body.end());
    return head;
}

bool ResourceModule::FromBlob(std::span<const std::uint8_t> blob, ResourceModule& out, std::string* error) {
    out = ResourceModule();
    // Entries added before the failure are discarded, so out ends up either complete or empty.
    auto fail = [&](const char* why) {
        out = ResourceModule();
        if (error) *error = why;
        return false;
    };
    if (blob.size() < sizeof kMagic || std::memcmp(blob.data(), kMagic, sizeof kMagic) != 0)
        return fail("not a resource module");
    Reader r{blob, sizeof kMagic};
    const std::uint32_t count = r.U32();
    // Stopping on r.ok keeps an oversized count from looping on after the data has run out.
    for (std::uint32_t i = 0; i < count && r.ok; ++i) {
        const std::string type = r.Text();
        const std::string name = r.Text();
        const std::uint32_t offset = r.U32();
        const std::uint32_t size = r.U32();
        if (!r.ok) break;
        // offset is tested first so that the subtraction cannot wrap. In a 100-byte blob, offset
        // 90 with size 20 fails because 10 < 20.
        if (offset > blob.size() || blob.size() - offset < size) return fail("resource outside the module");
        if (!out.AddView(type, name, blob.subspan(offset, size)))
            return fail("duplicate resource in the module");
    }
    if (!r.ok) return fail("truncated resource module");
    return true;
}

}  // namespace plat
