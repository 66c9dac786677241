/*
 * Reports a failed settings write in a message box with the key's LastError, and does nothing when
 * the window has no desktop.
 */
#include "net/settings_failure.h"

#include <string>

#include "platform/wnd/desktop.h"
#include "platform/wnd/message_box.h"
#include "platform/wnd/window.h"
#include "skinui/registry_key.h"

void ShowSettingsFailure(plat::Window& over, const CRegistryKey& key, std::string_view name) {
    plat::Desktop* desktop = over.GetDesktop();
    if (!desktop) return;
    plat::ShowMessageBox(*desktop, "Настройка \"" + std::string(name) + "\" не записана: " + key.LastError(),
                         "Error");
}
