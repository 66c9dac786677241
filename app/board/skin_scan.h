#pragma once
// The skin packs of the folder "skin", listed by the kinds of description they hold, with the
// pack the settings name preselected for each kind.
#include <array>
#include <string>
#include <vector>

#include "platform/res/resource_module.h"

// The three kinds of pack, in the order of the dialog's pages and of the settings values.
constexpr int kSkinKinds = 3;
// The description a pack of the kind holds: "BOARD", "PLAIN", "VOLUME".
const char* SkinKindText(int kind);
// Where the settings keep the chosen pack of the kind: "skin\board", "skin\plain", "skin\volume".
const char* SkinKindValue(int kind);

struct SkinKindList {
    // The packs' paths as the file list gives them (folder prefix and name, upper-cased), in the
    // order found.
    std::vector<std::string> packs;
    int selected = 0;
};
using SkinCatalogue = std::array<SkinKindList, kSkinKinds>;

// Lists every pack file under folder that opens as a pack, once under each kind whose
// description it holds; a file that does not open is left out. A kind selects the pack that
// stored[kind] means (the same file, however its name is spelt), else its first pack.
SkinCatalogue ScanSkinPacks(const std::string& folder, const std::array<std::string, kSkinKinds>& stored);

// Reads a pack listed by ScanSkinPacks.
bool OpenListedPack(const std::string& folder, const std::string& path, plat::ResourceModule& out);
