#pragma once
// A resource module: bytes looked up by (type, name), both compared without
// regard to case. Integer-id resources are stored under the name "#<id>", so
// one lookup serves names and ids. The program's own module is embedded in the
// executable; a skin pack is another module read from a zip archive.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

struct ResourceKey {
    std::string type;
    std::string name;
    friend bool operator==(const ResourceKey&, const ResourceKey&) = default;
};

// The key of a packed file "<type>/<NAME>.<ext>": the folder is the type and
// the file name without its extension the name; an all-digit name N becomes
// "#N". Nothing for a path of another shape or with characters outside
// letters, digits, '_' and '-' (plus the one '.' before the extension).
std::optional<ResourceKey> ResourceKeyFromPath(std::string_view path);

// "#<id>" for an integer resource id.
std::string ResourceIdName(int id);

class ResourceModule {
public:
    ResourceModule() = default;
    ResourceModule(ResourceModule&&) = default;
    ResourceModule& operator=(ResourceModule&&) = default;
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    // Adds an entry that owns its bytes; false when (type, name) is taken.
    bool Add(std::string_view type, std::string_view name, std::vector<std::uint8_t> bytes);
    // Adds an entry viewing bytes that outlive the module (the embedded data).
    bool AddView(std::string_view type, std::string_view name, std::span<const std::uint8_t> bytes);

    std::optional<std::span<const std::uint8_t>> Find(std::string_view type, std::string_view name) const;
    bool Contains(std::string_view type, std::string_view name) const { return Find(type, name).has_value(); }
    std::size_t Count() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }

    // Visits every entry in folded (type, name) order, with the spelling it was added under.
    void ForEach(const std::function<void(const ResourceKey&, std::span<const std::uint8_t>)>& visit) const;

    // The flat form embedded in the executable, and its reader. FromBlob views
    // the blob's bytes, which must outlive the module.
    std::vector<std::uint8_t> ToBlob() const;
    static bool FromBlob(std::span<const std::uint8_t> blob, ResourceModule& out,
                         std::string* error = nullptr);

private:
    struct Entry {
        ResourceKey key;
        std::span<const std::uint8_t> bytes;
    };
    std::map<std::pair<std::string, std::string>, Entry> m_entries;
    std::deque<std::vector<std::uint8_t>> m_owned;
};

}  // namespace plat
