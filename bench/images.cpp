// Decoding and composing every image of the default skin pack.
//   images [PACK.zip | PACKDIR] [ROUNDS]
// Without an argument it uses skin/skin01.zip beside this program or beside
// the game in the same build tree, else packs resources/skins/skin01 of the
// source tree into a temporary archive. Prints the time to load the pack and
// megapixels per second for decoding, building composed images, composing
// them into a picture and drawing them onto a canvas.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <zip.h>

#include "platform/gfx/canvas.h"
#include "platform/image/jpeg_decode.h"
#include "platform/res/fold_case.h"
#include "platform/res/program_module.h"
#include "platform/res/skin_pack.h"
#include "skinui/skin_image.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Zips a pack's source folder, as the build does, so the bench runs from a bare build tree too.
std::string ZipFolder(const fs::path& folder) {
    const fs::path out = fs::temp_directory_path() / "korv_bench_skin01.zip";
    int code = 0;
    zip_t* z = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) return {};
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), folder).string();
        zip_source_t* src = zip_source_file(z, entry.path().c_str(), 0, -1);
        if (!src || zip_file_add(z, rel.c_str(), src, 0) < 0) {
            zip_discard(z);
            return {};
        }
    }
    return zip_close(z) == 0 ? out.string() : std::string();
}

std::string FindPack(const char* arg) {
    if (arg) return fs::is_directory(arg) ? ZipFolder(arg) : std::string(arg);
    const fs::path here = plat::ProgramDirectory();
    for (const fs::path& p : {here / "skin" / "skin01.zip", here / ".." / "app" / "skin" / "skin01.zip"})
        if (fs::exists(p)) return p.string();
    for (fs::path dir = here; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        const fs::path src = dir / "resources" / "skins" / "skin01";
        if (fs::is_directory(src)) return ZipFolder(src);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = FindPack(argc > 1 ? argv[1] : nullptr);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (path.empty()) {
        std::fprintf(stderr, "images: no skin pack found; pass a pack archive or folder\n");
        return 1;
    }
    plat::ResourceModule pack;
    std::string error;
    double loadBest = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const auto t = Clock::now();
        if (!plat::LoadSkinPack(path, pack, &error)) {
            std::fprintf(stderr, "images: %s\n", error.c_str());
            return 1;
        }
        loadBest = std::min(loadBest, Seconds(t));
    }
    std::vector<std::string> names;
    pack.ForEach([&](const plat::ResourceKey& key, std::span<const std::uint8_t>) {
        if (plat::EqualsNoCase(key.type, "jpeg")) names.push_back(key.name);
    });
    std::printf("pack %s: %zu resources, %zu images; loaded in %.2f ms (best of %d)\n", path.c_str(),
                pack.Count(), names.size(), loadBest * 1e3, rounds);

    double pixels = 0;
    double decode = 1e9, build = 1e9, compose = 1e9, draw = 1e9, resize = 1e9;
    plat::Surface screen(1024, 768, plat::Rgb(40, 30, 20));
    for (int r = 0; r < rounds; ++r) {
        double px = 0, d = 0, b = 0, c = 0, w = 0, z = 0;
        for (const std::string& name : names) {
            auto t = Clock::now();
            plat::PixelImage decoded;
            if (!plat::DecodeJpeg(*pack.Find("jpeg", name), decoded, &error)) {
                std::fprintf(stderr, "images: %s: %s\n", name.c_str(), error.c_str());
                return 1;
            }
            d += Seconds(t);
            px += double(decoded.Width()) * decoded.Height();

            // The picture as its own mask: decodes twice, then swaps, scales and premultiplies.
            t = Clock::now();
            CSkinImage composed;
            composed.LoadWithMask(name.c_str(), name.c_str(), 200, &pack);
            b += Seconds(t);

            t = Clock::now();
            CSkinImage target;
            target.CreateSolid(composed.GetWidth(), composed.GetHeight(), 0x00204060);
            composed.BlendInto(&target, {0, 0, composed.GetWidth(), composed.GetHeight()}, 255);
            c += Seconds(t);

            t = Clock::now();
            plat::Canvas dc(screen);
            composed.Draw(dc, {0, 0, composed.GetWidth(), composed.GetHeight()}, 255);
            w += Seconds(t);

            // A 3D sprite's pre-scaled copy: 90 % of the size, linear.
            t = Clock::now();
            CSkinImage scaled;
            scaled.CopyResized(&composed, std::max(1, composed.GetWidth() * 9 / 10),
                               std::max(1, composed.GetHeight() * 9 / 10), 1);
            z += Seconds(t);
        }
        pixels = px;
        decode = std::min(decode, d);
        build = std::min(build, b);
        compose = std::min(compose, c);
        draw = std::min(draw, w);
        resize = std::min(resize, z);
    }
    const double mp = pixels / 1e6;
    std::printf("%.2f megapixels in all images\n", mp);
    std::printf("decode            %8.1f MP/s  (%.2f ms)\n", mp / decode, decode * 1e3);
    std::printf("colour + mask     %8.1f MP/s  (%.2f ms, two decodes included)\n", mp / build, build * 1e3);
    std::printf("compose (over)    %8.1f MP/s  (%.2f ms)\n", mp / compose, compose * 1e3);
    std::printf("draw (first, with conversion) %8.1f MP/s  (%.2f ms)\n", mp / draw, draw * 1e3);
    std::printf("resize to 90%%     %8.1f MP/s  (%.2f ms, source pixels)\n", mp / resize, resize * 1e3);
    return 0;
}
