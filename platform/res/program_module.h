#pragma once
// The program's own resources, embedded in the executable at build time, and
// the folders found from where the executable lies.

#include <string>

#include "platform/res/resource_module.h"

namespace plat {

// The embedded module; empty in a program built without one.
const ResourceModule& ProgramModule();

// The folder holding the running executable (no trailing "/").
std::string ProgramDirectory();

// The folder of the program's data (skin packs, the help page, clips, music):
// beside the executable when its skin packs are there (the build tree, or a
// folder unpacked anywhere), else share/korvendal of the prefix the executable
// is installed under (PREFIX/bin/korvendal), else beside the executable still.
std::string DataDirectory();
// The same for an executable in programDirectory.
std::string DataDirectoryFor(const std::string& programDirectory);

// The folder of skin packs: "skin" in the data folder.
std::string SkinFolder();

}  // namespace plat
