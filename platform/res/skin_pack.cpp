/*
 * Turns a zip archive into a ResourceModule through libzip, and works out which archive a stored
 * pack name means. LoadSkinPack vets each entry before reading it, collects the bytes in a local
 * module and moves that into the caller's one as the last step, so a failure halfway hands over
 * nothing partial. FindSkinPack is separate and yields a path, which can then be given to
 * LoadSkinPack.
 */
#include "platform/res/skin_pack.h"

#include <memory>
#include <vector>

#include <zip.h>

#include "platform/res/fold_case.h"
#include "platform/res/path_resolve.h"

namespace plat {
namespace {

struct ZipCloser {
    // Discarding frees the archive without writing anything back, unlike zip_close.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && EqualsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

}  // namespace

bool LoadSkinPack(const std::string& path, ResourceModule& out, std::string* error,
                  const SkinPackLimits& limits) {
    out = ResourceModule();
    ResourceModule pack;
    auto fail = [&](const std::string& why) {
        out = ResourceModule();
        if (error) *error = "skin pack " + path + ": " + why;
        return false;
    };
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        const std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return fail("cannot open the archive (" + why + ")");
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // The sign is tested before the cast, as -1 would turn into a huge unsigned count. Folder
    // entries count towards this limit too.
    if (count < 0 || std::size_t(count) > limits.maxEntries) return fail("too many entries");
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return fail("unreadable entry " + std::to_string(i));
        const std::string name = st.name;
        if (!name.empty() && name.back() == '/') continue;  // folder entries carry no data
        const std::optional<ResourceKey> key = ResourceKeyFromPath(name);
        if (!key) return fail("entry \"" + name + "\" is not named <type>/<NAME>.<ext>");
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return fail("entry \"" + name + "\" is encrypted");
        // The declared size is checked before a buffer of that size is allocated. With the default
        // limits, sixteen entries of 16 MiB reach the 256 MiB total exactly, and one more byte
        // fails.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > limits.maxEntryBytes)
            return fail("entry \"" + name + "\" is too large");
        total += std::size_t(st.size);
        if (total > limits.maxTotalBytes) return fail("the pack is too large");
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive.get(), zip_uint64_t(i), 0));
        if (!file) return fail("entry \"" + name + "\" cannot be read");
        std::vector<std::uint8_t> bytes(std::size_t(st.size));
        std::size_t got = 0;
        // An empty entry skips this loop and goes straight to the extra read below, which must
        // return 0: 1 would mean more data than declared, -1 an error.
        while (got < bytes.size()) {
            const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, bytes.size() - got);
            if (n <= 0) break;
            got += std::size_t(n);
        }
        // The checksum is verified when the last byte is read; one more read
        // reports a damaged entry.
        std::uint8_t extra = 0;
        if (got != bytes.size() || zip_fread(file.get(), &extra, 1) != 0)
            return fail("entry \"" + name + "\" is damaged");
        // The key drops the extension and lookup ignores case, so "txt/BOARD.txt" and
        // "txt/board.dat" collide here.
        if (!pack.Add(key->type, key->name, std::move(bytes)))
            return fail("entry \"" + name + "\" duplicates another resource");
    }
    if (!pack.Contains("txt", "BOARD") && !pack.Contains("txt", "PLAIN") && !pack.Contains("txt", "VOLUME"))
        return fail("holds none of the descriptions BOARD, PLAIN, VOLUME");
    out = std::move(pack);
    return true;
}

std::optional<std::string> FindSkinPack(const std::string& folder, std::string_view name) {
    std::string stem(name);
    // One suffix is removed, so "a.zip.dll" ends up as "a.zip.zip"; a bare ".dll" leaves no stem
    // and gives nothing.
    if (EndsWithNoCase(stem, ".dll") || EndsWithNoCase(stem, ".zip")) stem.resize(stem.size() - 4);
    if (stem.empty()) return std::nullopt;
    return ResolveInside(folder, stem + ".zip");
}

}  // namespace plat
