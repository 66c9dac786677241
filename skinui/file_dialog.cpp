/*
 * Passes the options to the picker on the owner's desktop and writes path only when a name comes
 * back.
 */
#include "skinui/file_dialog.h"

#include "platform/shell/file_picker.h"
#include "platform/wnd/window.h"

bool GetFileName(plat::Window* owner, const FileDialogOptions& options, std::string& path) {
    plat::Desktop* desktop = owner ? owner->GetDesktop() : nullptr;
    if (!desktop) return false;
    // Filled by position, so the order must match the fields of FilePickerOptions.
    const plat::FilePickerOptions picker{options.save, options.filter, options.initialName,
                                         options.defaultExtension};
    const std::optional<std::string> chosen = plat::PickFile(
        *desktop, options.save ? "Save As" : "Open", options.folder.empty() ? "." : options.folder, picker);
    if (!chosen || chosen->empty()) return false;
    path = *chosen;
    return true;
}
