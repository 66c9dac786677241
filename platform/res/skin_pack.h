#pragma once
// Skin packs: zip archives in the folder "skin" beside the program, holding
// entries "<type>/<NAME>.<ext>" like the program's own resources. A pack is
// data only; nothing in it is ever run.

#include <optional>
#include <string>
#include <string_view>

#include "platform/res/resource_module.h"

namespace plat {

// Limits on what one pack may hold.
struct SkinPackLimits {
    std::size_t maxEntries = 4096;
    std::size_t maxEntryBytes = std::size_t(16) << 20;
    std::size_t maxTotalBytes = std::size_t(256) << 20;
};

// Reads every entry of the archive at path into out. Fails, leaving out
// empty and saying why in error, when the archive cannot be read, an entry is
// malformed (a name not of the form above, a duplicate, an encrypted or damaged
// entry, one over the limits), or the pack holds none of the descriptions
// "BOARD", "PLAIN" and "VOLUME" (type "txt").
bool LoadSkinPack(const std::string& path, ResourceModule& out, std::string* error = nullptr,
                  const SkinPackLimits& limits = {});

// The archive that a stored pack name means inside folder: "skin01",
// "SKIN01.DLL", "skin01.zip" and "OLD//SKIN02.DLL" all work, without regard to
// case; names reaching outside folder are refused.
std::optional<std::string> FindSkinPack(const std::string& folder, std::string_view name);

}  // namespace plat
