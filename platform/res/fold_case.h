#pragma once
// The one case fold for names that compare without regard to case (resource
// names, settings value names, file names found on disk): ASCII letters and
// the Russian alphabet in UTF-8 are upper-cased, every other byte is kept.

#include <string>
#include <string_view>

namespace plat {

std::string FoldCase(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace plat
