// Skin packs as the folder "skin" holds them: a zip archive of resources. A pack that does not
// open leaves nothing behind and says why; one that opens holds a description; the board view
// takes from it only what loads whole and tells of everything else.
#include <fstream>

#include "app/display.h"
#include "platform/res/skin_pack.h"
#include "support/fuzz_check.h"
#include "support/work_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = (fuzz::WorkFolder() / "fuzzed.zip").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    plat::ResourceModule pack;
    std::string error;
    if (!plat::LoadSkinPack(path, pack, &error)) {
        fuzz::Require(pack.IsEmpty(), "a refused pack left resources behind");
        fuzz::Require(!error.empty(), "a refused pack says nothing");
        return 0;
    }
    fuzz::Require(
        pack.Contains("txt", "BOARD") || pack.Contains("txt", "PLAIN") || pack.Contains("txt", "VOLUME"),
        "a pack without a description opened");

    Display display;
    display.SetSkinFolder(fuzz::WorkFolder().string());
    std::vector<std::string> messages;
    display.SetMessageSink([&](const std::string& text) { messages.push_back(text); });
    const SkinLoadReport report = display.LoadSkins("fuzzed", "fuzzed", "fuzzed");
    const int refused = !report.board + !report.plain + !report.volume;
    fuzz::Require(int(messages.size()) >= refused, "a refused part of a pack went untold");
    return 0;
}
