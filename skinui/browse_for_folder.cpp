/*
 * Checks that owner has a desktop, replaces null strings with empty ones for the picker, and
 * writes path only for a choice that is not empty.
 */
#include "skinui/browse_for_folder.h"

#include "platform/shell/folder_picker.h"
#include "platform/wnd/window.h"

bool BrowseForFolder(plat::Window* owner, const char* title, const char* initialFolder, std::string& path,
                     const std::string& base) {
    plat::Desktop* desktop = owner ? owner->GetDesktop() : nullptr;
    if (!desktop) return false;
    const std::optional<std::string> chosen =
        plat::PickFolder(*desktop, title ? title : "", initialFolder ? initialFolder : "", base);
    if (!chosen || chosen->empty()) return false;
    path = *chosen;
    return true;
}
