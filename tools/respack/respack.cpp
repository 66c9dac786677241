// Packs resources at build time.
//   korv_respack module OUT DIR [--extra TYPE NAME PATH]...
//       every DIR/<type>/<NAME>.<ext> (except the folders skins/, book/ and help/)
//       plus the extra files, as the module embedded in the executable
//   korv_respack zip OUT PACKDIR
//       every PACKDIR/<type>/<NAME>.<ext> as a skin-pack archive
// Both fail on a file whose name is not a resource name or on a duplicate key.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zip.h>

#include "platform/res/fold_case.h"
#include "platform/res/resource_module.h"

namespace fs = std::filesystem;

namespace {

// Copies the raw bytes through stream buffer iterators, which skip no whitespace. An empty file
// succeeds with an empty vector.
bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Applies to type folders and to the files in them. The extension test is case-sensitive, so only
// a lower-case .md is left out.
bool Skipped(const fs::path& p) {
    const std::string name = p.filename().string();
    return name.empty() || name.front() == '.' || p.extension() == ".md";
}

// The packable files under root as paths "<type>/<file>", sorted so the output
// does not depend on the order of the directory listing.
bool Collect(const fs::path& root, bool moduleLayout, std::vector<std::string>& rel) {
    std::error_code ec;
    // A missing root is acceptable only for the module, which can still be filled by --extra. For
    // a zip it falls through to the listing, which sets ec and fails below.
    if (moduleLayout && !fs::exists(root, ec)) {
        std::fprintf(stderr, "respack: note: %s does not exist; packing no resources from it\n",
                     root.c_str());
        return true;
    }
    for (const auto& typeDir : fs::directory_iterator(root, ec)) {
        // Plain files directly under root are passed over, since a resource needs a type folder.
        if (!typeDir.is_directory() || Skipped(typeDir.path())) continue;
        const std::string type = typeDir.path().filename().string();
        if (moduleLayout && (plat::EqualsNoCase(type, "skins") || plat::EqualsNoCase(type, "book") ||
                             plat::EqualsNoCase(type, "help")))
            continue;
        for (const auto& file : fs::directory_iterator(typeDir.path())) {
            if (Skipped(file.path())) continue;
            // A nested folder stops the run instead of being dropped silently, because only one
            // level below the type is packed.
            if (!file.is_regular_file()) {
                std::fprintf(stderr, "respack: %s is not a file\n", file.path().c_str());
                return false;
            }
            rel.push_back(type + "/" + file.path().filename().string());
        }
    }
    // When root cannot be opened the iterator starts at its end, so the loop body never runs and
    // the error is picked up here.
    if (ec) {
        std::fprintf(stderr, "respack: cannot list %s: %s\n", root.c_str(), ec.message().c_str());
        return false;
    }
    std::sort(rel.begin(), rel.end());
    return true;
}

// Loads one file and hands its bytes over to the module. Files from the folder and from --extra
// both pass through here, so a clash between the two is also reported as a duplicate.
bool AddFile(plat::ResourceModule& module, const std::string& type, const std::string& name,
             const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        std::fprintf(stderr, "respack: cannot read %s\n", path.c_str());
        return false;
    }
    if (!module.Add(type, name, std::move(bytes))) {
        std::fprintf(stderr, "respack: %s: resource %s %s is defined twice\n", path.c_str(), type.c_str(),
                     name.c_str());
        return false;
    }
    return true;
}

// Writes beside the target and then renames, so the rename stays within one folder and a failed
// write leaves the previous output in place. The inner block ends before the rename so that the
// stream is flushed and closed first.
bool WriteAtomically(const fs::path& out, const std::vector<std::uint8_t>& bytes) {
    const fs::path tmp = out.string() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!f) return false;
    }
    std::error_code ec;
    fs::rename(tmp, out, ec);
    return !ec;
}

// Fills one module from the sorted folder files, then from the extra arguments, and writes it only
// when every file was accepted. argc and argv cover just the arguments after DIR.
int PackModule(const fs::path& out, const fs::path& root, int argc, char** argv) {
    std::vector<std::string> rel;
    if (!Collect(root, true, rel)) return 1;
    plat::ResourceModule module;
    for (const std::string& r : rel) {
        const auto key = plat::ResourceKeyFromPath(r);
        if (!key) {
            std::fprintf(stderr, "respack: %s is not named <type>/<NAME>.<ext>\n", (root / r).c_str());
            return 1;
        }
        if (!AddFile(module, key->type, key->name, root / r)) return 1;
    }
    // Extras come in groups of four. With six arguments the second group starts at 4, and 4 + 3 >=
    // 6 reports the incomplete group. TYPE and NAME are used as given, without ResourceKeyFromPath
    // or the skipping rules of Collect.
    for (int i = 0; i < argc; i += 4) {
        if (i + 3 >= argc || std::string(argv[i]) != "--extra") {
            std::fprintf(stderr, "respack: expected --extra TYPE NAME PATH\n");
            return 1;
        }
        if (!AddFile(module, argv[i + 1], argv[i + 2], argv[i + 3])) return 1;
    }
    if (!WriteAtomically(out, module.ToBlob())) {
        std::fprintf(stderr, "respack: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// Builds the archive in a temporary file, so an existing OUT is replaced only after the whole pack
// has been written.
int PackZip(const fs::path& out, const fs::path& root) {
    std::vector<std::string> rel;
    if (!Collect(root, false, rel)) return 1;
    const fs::path tmp = out.string() + ".tmp";
    std::error_code ec;
    // Clears a leftover from an interrupted run. The result is ignored because usually there is
    // nothing to remove.
    fs::remove(tmp, ec);
    int code = 0;
    zip_t* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) {
        std::fprintf(stderr, "respack: cannot create %s\n", tmp.c_str());
        return 1;
    }
    plat::ResourceModule seen;  // catches names that differ only in case
    for (const std::string& r : rel) {
        const auto key = plat::ResourceKeyFromPath(r);
        // Only the keys matter here, so each is added with empty contents. The archive entry
        // itself keeps the path r, extension included.
        if (!key || !seen.Add(key->type, key->name, {})) {
            std::fprintf(stderr, "respack: %s is not a resource name or is a duplicate\n",
                         (root / r).c_str());
            zip_discard(z);
            return 1;
        }
        zip_source_t* src = zip_source_file(z, (root / r).c_str(), 0, -1);
        const zip_int64_t idx = src ? zip_file_add(z, r.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // zip_file_add takes ownership of the source only when it succeeds; after a failure
            // the source must be freed here.
            if (src) zip_source_free(src);
            std::fprintf(stderr, "respack: cannot add %s: %s\n", r.c_str(), zip_strerror(z));
            zip_discard(z);
            return 1;
        }
        // A fixed time keeps the archive identical from build to build.
        zip_file_set_mtime(z, zip_uint64_t(idx), 315532800, 0);
    }
    // libzip reads the source files and writes the archive during zip_close, so an unreadable file
    // may show up only here. A failed close leaves the handle allocated, hence the discard, which
    // must follow zip_strerror because the message belongs to the handle.
    if (zip_close(z) != 0) {
        std::fprintf(stderr, "respack: cannot write %s: %s\n", tmp.c_str(), zip_strerror(z));
        zip_discard(z);
        return 1;
    }
    fs::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "respack: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Exit codes are 0 for success, 1 for a packing failure and 2 for wrong usage. The module form
// takes further arguments after DIR, while zip needs exactly two paths.
int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "module")
        return PackModule(argv[2], argv[3], argc - 4, argv + 4);
    if (argc == 4 && std::string(argv[1]) == "zip") return PackZip(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: korv_respack module OUT DIR [--extra TYPE NAME PATH]...\n"
                 "       korv_respack zip OUT PACKDIR\n");
    return 2;
}
