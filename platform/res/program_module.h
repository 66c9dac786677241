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

// The folder of skin packs: "skin" beside the executable.
std::string SkinFolder();

}  // namespace plat
