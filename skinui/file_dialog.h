#pragma once
// The open and save file dialogs as the dialogs call them: the position files are chosen with
// them.

#include <string>

namespace plat {
class Window;
}

struct FileDialogOptions {
    bool save = false;
    std::string filter;            // "Board file (*.kvd)|*.kvd||"
    std::string initialName;       // "*.kvd"
    std::string defaultExtension;  // "kvd"
    std::string folder;            // where it opens; empty: the current folder
};

// Runs the picker over owner's desktop. True with the chosen file's path in path; false, path
// untouched, when the user cancelled or there is no desktop to show it on. A save dialog has
// asked before the path names an existing file.
bool GetFileName(plat::Window* owner, const FileDialogOptions& options, std::string& path);
