#pragma once
// Test helper: the default skin pack's entries, and copies of it written with some entries
// replaced or left out, so broken packs need no binary fixtures.

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testpacks {

inline const std::string kSkinDir = KORV_SKIN_DIR;

using Entries = std::map<std::string, std::vector<std::uint8_t>>;

inline Entries ReadPack(const std::string& path) {
    Entries entries;
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!za) return entries;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0) continue;
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (!f) continue;
        std::vector<std::uint8_t> bytes(st.size);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        entries[st.name] = std::move(bytes);
    }
    zip_close(za);
    return entries;
}

inline const Entries& DefaultPack() {
    static const Entries entries = ReadPack(kSkinDir + "/skin01.zip");
    return entries;
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

inline std::string Text(const std::string& entry) {
    const auto& bytes = DefaultPack().at(entry);
    return {bytes.begin(), bytes.end()};
}

// Writes folder/name.zip: the default pack's entries with replacements (nullopt leaves one out).
inline void WritePack(const std::string& folder, const std::string& name,
                      const std::map<std::string, std::optional<std::string>>& changes) {
    std::filesystem::create_directories(folder);
    Entries entries = DefaultPack();
    for (const auto& [entry, text] : changes) {
        if (text)
            entries[entry] = Bytes(*text);
        else
            entries.erase(entry);
    }
    int err = 0;
    zip_t* za = zip_open((folder + "/" + name + ".zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) return;
    for (const auto& [entry, bytes] : entries) {
        zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        // Stored, not deflated: JPEGs do not shrink, and the tests write many packs.
        const zip_int64_t index = zip_file_add(za, entry.c_str(), src, ZIP_FL_OVERWRITE);
        if (index >= 0) zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    zip_close(za);
}

}  // namespace testpacks
