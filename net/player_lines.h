#pragma once
// The players list the server sends: one line per player, "name(rating)status",
// separated by line feeds. Lines are cut the way every reader of the list cuts
// them, so that the chat's list and a dialog's list always agree.

#include <string>
#include <string_view>
#include <vector>

// Splits the list text (it ends at its first zero byte). A line keeps at most
// 49 characters; the character after them is dropped, so of a longer line the
// 50th character is lost and the rest reads as the next line. Empty lines are
// skipped. Characters are UTF-8 code points.
std::vector<std::string> SplitPlayerLines(std::string_view text);

// The name of a line: everything before its last "(", empty without one.
std::string_view PlayerLineName(std::string_view line);

// The lines of the list text whose name is not ownName (compared exactly).
std::vector<std::string> OtherPlayerLines(std::string_view text, std::string_view ownName);
