/*
 * Feeds scripts to ReadFrameScript as text and compares the lines it returns and the numbers of
 * the lines it calls faulty. A table of short scripts covers the keywords, line endings and
 * malformed columns. Separate tests take one very long line and the shipped script. Describe turns
 * a read line into one string, so that a table row can state its whole expectation as text.
 */
#include "app/frame/buttons_script.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/res/program_module.h"

namespace {

struct Case {
    const char* name;
    std::string text;
    // What the lines read as: "keyword|rest", with the rectangle for info.
    std::vector<std::string> expected;
    std::vector<int> faulty;
};

// The reader takes the four numbers of an info line into rect and leaves the remainder in rest, so
// "info 77 112 142 134 digits" becomes "info|digits|77,112,142,134".
std::string Describe(const FrameScriptLine& l) {
    std::string s = FrameKeywordName(l.keyword);
    s.append("|").append(l.rest);
    if (l.keyword == FrameKeyword::Info) {
        const int v[4] = {l.rect.left, l.rect.top, l.rect.right, l.rect.bottom};
        for (int i = 0; i < 4; ++i) s.append(i == 0 ? "|" : ",").append(std::to_string(v[i]));
    }
    return s;
}

TEST(FrameScriptReader, ReadsEachKindOfLine) {
    const Case cases[] = {
        {"face", "face FACE2D\r\n", {"face|FACE2D"}, {}},
        {"button with CR LF", "jbut NEW_GAME 2010 696 160\r\n", {"jbut|NEW_GAME 2010 696 160"}, {}},
        {"LF only and a last line without an end",
         "jbut EXIT 2000 696 203\nlog 659 237 798 421 digits",
         {"jbut|EXIT 2000 696 203", "log|659 237 798 421 digits"},
         {}},
        {"views",
         "display 148 11 1 board\r\nclock 70 12 150 28 675 12 755 28 digits\r\nfigs 1 2 3 4 5 6 7 8\r\nblink "
         "anim\r\n",
         {"display|148 11 1 board", "clock|70 12 150 28 675 12 755 28 digits", "figs|1 2 3 4 5 6 7 8",
          "blink|anim"},
         {}},
        {"text", "text T 1 2 3 4 FONT 0123 6 9\n", {"text|T 1 2 3 4 FONT 0123 6 9"}, {}},
        {"info reads its own columns", "info 77 112 142 134 digits\r\n", {"info|digits|77,112,142,134"}, {}},
        // Words that are no keyword are passed over one by one, their numbers with them.
        {"unknown words",
         "note 1 2 3\r\nwhatever clock 1 2 3 4 5 6 7 8 f\r\n",
         {"clock|1 2 3 4 5 6 7 8 f"},
         {}},
        {"keywords compare exactly", "FACE X\nJbut A 1 2 3\nfaces Y\n", {}, {}},
        {"malformed own columns",
         "face\r\ninfo 77 112 digits\r\ninfo 1 2 3 x f\r\nblink anim\r\n",
         {"blink|anim"},
         {1, 2, 3}},
        {"empty lines and blanks", "\r\n\r\n   \t\r\nblink  anim\r\n", {"blink| anim"}, {}},
    };
    // EXPECT lets the loop go on after a mismatch, so one failing row does not hide the others;
    // the row's name tells which one it was.
    for (const Case& c : cases) {
        const FrameScript script = ReadFrameScript(c.text);
        std::vector<std::string> got;
        for (const FrameScriptLine& l : script.lines) got.push_back(Describe(l));
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(script.faultyLines, c.faulty) << c.name;
    }
}

TEST(FrameScriptReader, ALongLineNeverSpillsIntoTheNext) {
    std::string script = "jbut ";
    script.append(2000, 'X');
    script.append(" 1 2 3\r\nlog 1 2 3 4 digits\r\n");
    const FrameScript read = ReadFrameScript(script);
    ASSERT_EQ(read.lines.size(), 2u);
    // The rest is the 2000 letters plus the six characters of " 1 2 3"; the keyword and the blank
    // after it are not part of it.
    EXPECT_EQ(read.lines[0].rest.size(), 2000u + 6u);
    EXPECT_EQ(read.lines[1].keyword, FrameKeyword::Log);
    EXPECT_EQ(read.lines[1].line, 2);
}

TEST(FrameScriptReader, TheShippedScriptListsTheWholeScreen) {
    const auto bytes = plat::ProgramModule().Find("txt", "BUTTONS");
    // Stops here if the module has no such entry, since bytes is dereferenced next.
    ASSERT_TRUE(bytes);
    const std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const FrameScript crlf = ReadFrameScript(text);
    std::string lf = text;
    // Dropping the carriage returns gives the same script with bare line feeds, and both readings
    // must pass the same checks.
    std::erase(lf, '\r');
    const FrameScript lfOnly = ReadFrameScript(lf);

    for (const FrameScript* script : {&crlf, &lfOnly}) {
        int buttons = 0, views = 0;
        for (const FrameScriptLine& l : script->lines) {
            // Face and text lines count as neither buttons nor views; whatever keyword is left
            // over counts as a view.
            if (l.keyword == FrameKeyword::Jbut)
                ++buttons;
            else if (l.keyword != FrameKeyword::Face && l.keyword != FrameKeyword::Text)
                ++views;
        }
        EXPECT_EQ(buttons, 23);
        EXPECT_EQ(views, 6);
        EXPECT_TRUE(script->faultyLines.empty());
        // Guards front() and back() below, which are undefined on an empty list.
        ASSERT_FALSE(script->lines.empty());
        EXPECT_EQ(Describe(script->lines.front()), "face|FACE2D");
        EXPECT_EQ(Describe(script->lines.back()), "info|digits|77,112,142,134");
    }
}

}  // namespace
