#pragma once
// The folder picker as the dialogs call it: the sound-effects dialog chooses
// the music folder with it.

#include <string>

namespace plat {
class Window;
}

// Runs the picker over owner's desktop with title, opening at initialFolder
// (relative to base unless absolute, either separator, any letter case; see
// plat::StartFolder). True with the chosen folder, absolute and ending in
// "/", in path; false, path untouched, when the user cancelled or there is
// no desktop to show the picker on.
bool BrowseForFolder(plat::Window* owner, const char* title, const char* initialFolder, std::string& path,
                     const std::string& base = ".");
