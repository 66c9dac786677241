// The blinking view's animation script. CR LF and LF read alike, and every frame is one word.
#include "skinui/anim_script.h"
#include "support/fuzz_check.h"
#include "support/line_ends.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<AnimScript> script = ParseAnimScript(text);
    // A refused script is a valid outcome; only accepted ones have frames to check.
    if (script) {
        // A carriage return left on a frame name would be caught here, as would an empty name.
        for (const std::string& frame : script->frames)
            fuzz::Require(!frame.empty() && frame.find_first_of(" \t\r\n") == std::string::npos,
                          "a frame name is empty or holds white space");
    }
    if (const std::optional<std::string> crlf = fuzz::WithCrLf(text)) {
        const std::optional<AnimScript> again = ParseAnimScript(*crlf);
        // Both readings must agree on acceptance first, which makes it sound to dereference again
        // whenever script holds a value.
        fuzz::Require(
            script.has_value() == again.has_value() &&
                (!script || (script->position == again->position && script->frames == again->frames)),
            "CR LF line ends read another animation");
    }
    return 0;
}
