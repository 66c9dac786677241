#pragma once
// A settings write that failed is told to the user, never dropped.

#include <string_view>

class CRegistryKey;
namespace plat {
class Window;
}

// Shows what went wrong with the write of `name` in a plain box on over's desktop.
void ShowSettingsFailure(plat::Window& over, const CRegistryKey& key, std::string_view name);
