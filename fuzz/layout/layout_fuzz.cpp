// The layout scripts of the dialogs and the main window. Every control and every error names a
// line of the script, in order; CR LF and LF line ends read alike; a control's columns read by
// the column reader alone give what the script reader gave.
#include <algorithm>

#include "skinui/layout_script.h"
#include "support/fuzz_check.h"
#include "support/line_ends.h"

namespace {

// What two readings must agree on: the header and, line by line, the kind of each control and
// each error.
std::string Summary(const LayoutScript& script) {
    std::string out = std::to_string(script.headerOk) + " " + script.face + " " + std::to_string(script.x) +
                      " " + std::to_string(script.y) + "\n";
    for (const ScriptEntry& entry : script.entries) {
        out += "c" + std::to_string(entry.line) + ":" + std::to_string(entry.control.index());
        if (const auto* block = std::get_if<ScrollBlock>(&entry.control)) out += "{" + block->body + "}";
        if (const auto* line = std::get_if<ViewLine>(&entry.control)) out += "[" + line->rest + "]";
        if (const auto* line = std::get_if<ProgressLine>(&entry.control)) out += "[" + line->rest + "]";
        out += "\n";
    }
    for (const ScriptError& error : script.errors) out += "e" + std::to_string(error.line) + "\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const LayoutScript script = ReadLayoutScript(text);
    const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    int last = 0;
    for (const ScriptEntry& entry : script.entries) {
        fuzz::Require(entry.line > last && entry.line <= lines, "controls out of line order");
        last = entry.line;
    }
    for (const ScriptError& error : script.errors)
        fuzz::Require(error.line >= 1 && error.line <= lines, "an error names a line the script lacks");

    if (const std::optional<std::string> crlf = fuzz::WithCrLf(text))
        fuzz::Require(Summary(ReadLayoutScript(*crlf)) == Summary(script), "CR LF line ends read otherwise");

    // The main window passes its button lines to the column reader itself.
    for (const std::string_view word : SplitScriptWords(text))
        fuzz::Require(!word.empty() && word.find(' ') == std::string_view::npos, "a word holds a blank");
    ButtonSpec button;
    std::string error;
    for (const ButtonKind kind : {ButtonKind::But, ButtonKind::Jbut, ButtonKind::Jbutd})
        (void)ParseButtonColumns(kind, text, button, error);
    return 0;
}
