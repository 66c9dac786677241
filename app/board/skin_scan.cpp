/*
 * Resolves skin pack names to files, opens them and sorts them by the description entries they
 * hold. ScanSkinPacks tests every pack it can open against the texts of SkinKindText, and
 * OpenListedPack later turns a listed path back into a loaded pack through the same FindSkinPack
 * lookup. The kind index ties the texts, the settings values and the catalogue slots together, so
 * their orders must agree.
 */
#include "app/board/skin_scan.h"

#include <optional>

#include "platform/res/skin_pack.h"
#include "skinui/file_list.h"

const char* SkinKindText(int kind) {
    constexpr const char* kTexts[kSkinKinds] = {"BOARD", "PLAIN", "VOLUME"};
    return kind >= 0 && kind < kSkinKinds ? kTexts[kind] : "";
}

const char* SkinKindValue(int kind) {
    constexpr const char* kValues[kSkinKinds] = {"skin\\board", "skin\\plain", "skin\\volume"};
    return kind >= 0 && kind < kSkinKinds ? kValues[kind] : "";
}

bool OpenListedPack(const std::string& folder, const std::string& path, plat::ResourceModule& out) {
    const std::optional<std::string> file = plat::FindSkinPack(folder, path);
    return file && plat::LoadSkinPack(*file, out);
}

SkinCatalogue ScanSkinPacks(const std::string& folder, const std::array<std::string, kSkinKinds>& stored) {
    SkinCatalogue catalogue;
    // The file each stored name opens: the list is upper-cased and names packs ".ZIP", while the
    // settings may hold "skin01.dll" or any other spelling of the same file.
    std::array<std::optional<std::string>, kSkinKinds> storedFiles;
    for (int k = 0; k < kSkinKinds; ++k) storedFiles[k] = plat::FindSkinPack(folder, stored[k]);

    CFileList files;
    files.SetType("DLL", folder);
    for (int i = 0; i < files.GetCount(); ++i) {
        const std::string path = files.GetAt(i)->GetPath();
        const std::optional<std::string> file = plat::FindSkinPack(folder, path);
        plat::ResourceModule pack;
        if (!file || !plat::LoadSkinPack(*file, pack)) continue;
        for (int k = 0; k < kSkinKinds; ++k) {
            if (!pack.Contains("txt", SkinKindText(k))) continue;
            SkinKindList& list = catalogue[k];
            // The index is taken before the push: with two packs already listed, a match selects
            // 2, the slot this pack is about to fill. Without a match it stays 0, even when the
            // list is empty.
            if (path == stored[k] || (storedFiles[k] && storedFiles[k] == file))
                list.selected = int(list.packs.size());
            list.packs.push_back(path);
        }
    }
    return catalogue;
}
