#include "skinui/layout_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The mask keeps the three colour bytes, so the text is six digits and fits the buffer with its
// terminator. Red comes first: the script columns 222 246 14 print as DEF60E.
std::string Hex(plat::Pixel p) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", unsigned(p & 0xFFFFFF));
    return buf;
}

std::string RectText(const plat::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// One compact line per entry and per error, so a table row states the whole result.
std::string Describe(const LayoutScript& script) {
    std::string out;
    // The separator goes in front of every item but the first, so a result with nothing in it
    // stays an empty string, as the row with only the header expects.
    auto add = [&](int line, const std::string& text) {
        if (!out.empty()) out.append("; ");
        out.append("L").append(std::to_string(line)).append(" ").append(text);
    };
    // A control kind with no branch below adds nothing to the text. A new alternative in
    // ScriptControl needs a branch here, or its entries go unseen by the table.
    for (const ScriptEntry& e : script.entries) {
        const ScriptControl& c = e.control;
        if (auto* b = std::get_if<ButtonSpec>(&c)) {
            const char* kind = b->kind == ButtonKind::But ? "but" : b->kind == ButtonKind::Jbut ? "jbut" : "jbutd";
            // Style and state are printed apart because the words before the name affect them
            // separately. "radio left" gives [left,0]: the second word replaces the style while
            // the state stays 0. A push button shows -1.
            add(e.line, std::string(kind) + "[" + b->style + "," + std::to_string(b->state) + "] " + b->name + " " +
                            std::to_string(b->id) + " " + std::to_string(b->x) + " " + std::to_string(b->y));
        } else if (auto* ed = std::get_if<EditSpec>(&c)) {
            add(e.line, "edit " + ed->name + " ro=" + std::to_string(ed->readOnly) + " " + std::to_string(ed->id) +
                            " " + RectText(ed->rect) + " " + Hex(ed->textColour) + " " + Hex(ed->backColour));
        } else if (auto* s = std::get_if<StaticSpec>(&c)) {
            add(e.line, "static " + s->name + " " + RectText(s->rect) + " " + Hex(s->colour));
        } else if (auto* t = std::get_if<TextSpec>(&c)) {
            // The bottom edge printed is the one the reader worked out: in the table's text row it
            // is 6 + 12 = 18, and the 99 in the script is ignored.
            add(e.line, "text " + t->name + " " + RectText(t->rect) + " " + t->fontImage + " " + t->alphabet + " " +
                            std::to_string(t->cellWidth) + "x" + std::to_string(t->cellHeight));
        } else if (auto* l = std::get_if<ListBoxSpec>(&c)) {
            add(e.line, "listbox " + RectText(l->list) + " " + Hex(l->backColour) + " " + Hex(l->textColour) + " " +
                            Hex(l->markedColour) + " " + Hex(l->selectionColour) + " " + l->thumb + " " +
                            RectText(l->track));
        } else if (auto* im = std::get_if<ImageSpec>(&c)) {
            add(e.line, "image " + im->name + " " + std::to_string(im->x) + " " + std::to_string(im->y));
        } else if (auto* v = std::get_if<ViewLine>(&c)) {
            // The brackets make leading and trailing blanks visible, which matters because the
            // rest of the line has to be kept unchanged after the first blank.
            add(e.line, "view [" + v->rest + "]");
        } else if (auto* p = std::get_if<ProgressLine>(&c)) {
            add(e.line, "progress [" + p->rest + "]");
        } else if (auto* sc = std::get_if<ScrollBlock>(&c)) {
            // Works on a copy because the script is const. Each newline becomes a bar, so
            // "scrollsize 2}" is expected as "scrollsize 2|": the body ends in a newline even when
            // the brace closes its last line. A carriage return is not replaced, so one left in
            // the body would fail the comparison.
            std::string body = sc->body;
            for (char& ch : body)
                if (ch == '\n') ch = '|';
            add(e.line, "scroll{" + body + "}");
        }
    }
    for (const ScriptError& err : script.errors) add(err.line, "error");
    return out;
}

struct BodyCase {
    const char* label;
    const char* body;  // lines after the header
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BodyCase. It makes a failing case show its label instead of the raw bytes of the struct.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.label; }

class ScriptBody : public ::testing::TestWithParam<BodyCase> {};

// The header must be accepted in every row, including those whose body is malformed, so a body
// error may not clear headerOk.
TEST_P(ScriptBody, ReadsExactlyTheDocumentedColumns) {
    const BodyCase& c = GetParam();
    LayoutScript script = ReadLayoutScript(std::string("face FACE 10 20\r\n") + c.body);
    EXPECT_TRUE(script.headerOk);
    EXPECT_EQ(Describe(script), c.expected) << c.label;
}

const BodyCase kBodies[] = {
    {"only the header", "", ""},
    {"push jbut", "jbut OK_EXIT 2000 40 120\r\n", "L2 jbut[,-1] OK_EXIT 2000 40 120"},
    {"check jbut", "jbut check CHECK_BOX_1 2007 94 47\r\n", "L2 jbut[check,0] CHECK_BOX_1 2007 94 47"},
    {"radio then left: left is the style", "jbut radio left X 2010 5 6", "L2 jbut[left,0] X 2010 5 6"},
    {"navigation word alone", "jbutd right NEXT 2011 -3 +4", "L2 jbutd[right,-1] NEXT 2011 -3 4"},
    {"but radio uses bitmaps", "but radio R 2001 0 0", "L2 but[radio,0] R 2001 0 0"},
    {"but knows no navigation words", "but left R 2001 0 0", "L2 error"},
    {"button short of a column", "jbut OK 2000 40", "L2 error"},
    {"button with a stray column", "jbut OK 2000 40 50 60", "L2 error"},
    {"button id not a number", "jbut OK 20x0 40 50", "L2 error"},
    {"edit", "edit NAME 0 2001 33 90 233 113 222 246 14 1 10 69",
     "L2 edit NAME ro=0 2001 33,90,233,113 DEF60E 010A45"},
    {"read-only edit", "edit N 1 2002 0 0 10 10 0 0 0 255 255 255", "L2 edit N ro=1 2002 0,0,10,10 000000 FFFFFF"},
    {"edit readonly flag 2", "edit N 2 2002 0 0 10 10 0 0 0 255 255 255", "L2 error"},
    {"edit colour above 255", "edit N 0 2002 0 0 10 10 0 256 0 255 255 255", "L2 error"},
    {"edit turned-over rectangle", "edit N 0 2002 10 0 0 10 0 0 0 0 0 0", "L2 error"},
    {"static", "static msg 35 3 342 10 45 255 0", "L2 static msg 35,3,342,10 2DFF00"},
    {"text takes its bottom from the cell", "text T 5 6 100 99 FONT 0123456789 8 12",
     "L2 text T 5,6,100,18 FONT 0123456789 8x12"},
    {"text with a cell of no width", "text T 5 6 100 99 FONT 01 0 12", "L2 error"},
    {"listbox", "listbox 22 65 222 197 5 13 75 180 181 52 153 136 127 186 31 57 SCROLL_BAR 228 65 246 199",
     "L2 listbox 22,65,222,197 050D4B B4B534 99887F BA1F39 SCROLL_BAR 228,65,246,199"},
    {"listbox without its track", "listbox 22 65 222 197 5 13 75 180 181 52 153 136 127 186 31 57 SCROLL_BAR",
     "L2 error"},
    {"image", "image SAVE_MSG 12 34", "L2 image SAVE_MSG 12 34"},
    {"image named like a keyword runs no second dispatch", "image view 1 2\nstatic s 0 0 1 1 0 0 0",
     "L2 image view 1 2; L3 static s 0,0,1,1 000000"},
    {"view keeps everything after one blank", "view  10 20   30 40 ", "L2 view [ 10 20   30 40 ]"},
    {"bare view", "view", "L2 view []"},
    {"progress is handed on", "progress BAR 2003 1 2", "L2 progress [BAR 2003 1 2]"},
    {"unknown words and blank lines are skipped", "rem jbut OK 1 2 3\r\n\r\n   \r\nface X 1 2\r\njbut A 2000 1 2",
     "L6 jbut[,-1] A 2000 1 2"},
    {"keywords are case-sensitive", "JBUT A 2000 1 2\r\nStatic s 0 0 1 1 0 0 0", ""},
    {"LF endings", "jbut A 2000 1 2\njbut B 2001 3 4\n", "L2 jbut[,-1] A 2000 1 2; L3 jbut[,-1] B 2001 3 4"},
    {"mixed endings and no final one", "jbut A 2000 1 2\r\njbut B 2001 3 4\njbut C 2002 5 6",
     "L2 jbut[,-1] A 2000 1 2; L3 jbut[,-1] B 2001 3 4; L4 jbut[,-1] C 2002 5 6"},
    {"a lone CR makes its line malformed", "jbut A 2000 1 2\rjbut B 2001 3 4\njbut C 2002 5 6",
     "L3 jbut[,-1] C 2002 5 6; L2 error"},
    {"a malformed line leaves the next one intact", "edit E 0 2001 1 2 3\njbut B 2001 3 4",
     "L3 jbut[,-1] B 2001 3 4; L2 error"},
    {"tabs separate columns", "jbut\tA\t2000\t1\t2", "L2 jbut[,-1] A 2000 1 2"},
    {"scroll block over three lines", "scroll{\r\njbut left L 2010 1 2\r\njbut right R 2011 3 4\r\n}\r\njbut A 2000 1 2",
     "L2 scroll{jbut left L 2010 1 2|jbut right R 2011 3 4|}; L6 jbut[,-1] A 2000 1 2"},
    {"scroll block closed at the end of its last line", "scroll{\nscrollsize 2}\njbut A 2000 1 2",
     "L2 scroll{scrollsize 2|}; L4 jbut[,-1] A 2000 1 2"},
    {"unclosed scroll block is dropped alone", "scroll{\njbut A 2000 1 2", "L3 jbut[,-1] A 2000 1 2; L2 error"},
    {"text after the closing brace", "scroll{\nx\n} jbut A 2000 1 2\njbut B 2001 1 2",
     "L5 jbut[,-1] B 2001 1 2; L4 error"},
};

// Turns each row into a test of its own, so one failing row does not hide the rest. Without it the
// TEST_P body would run for no row.
INSTANTIATE_TEST_SUITE_P(Table, ScriptBody, ::testing::ValuesIn(kBodies));

TEST(LayoutScript, OverLongLineNeverSpillsIntoTheNextKeyword) {
    // The tail of a long line reads like a control line; it must stay part of its own line.
    std::string longName(3000, 'N');
    // If the reader broke the long line just before its tail, "jbut EVIL" would start a line and
    // become a third entry.
    std::string script = "face F 0 0\r\nview " + longName + " jbut EVIL 2000 1 2\r\njbut A 2001 3 4\r\n";
    LayoutScript read = ReadLayoutScript(script);
    // This has to be an ASSERT, because the lines below index both entries.
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(std::get<ViewLine>(read.entries[0].control).rest, longName + " jbut EVIL 2000 1 2");
    EXPECT_EQ(std::get<ButtonSpec>(read.entries[1].control).name, "A");
    EXPECT_TRUE(read.errors.empty());
}

struct HeaderCase {
    const char* text;
    bool ok;
    const char* face;
    int x, y;
};

// The first word of the header is not checked, and signed numbers are accepted. A rejected header
// leaves the face empty and both coordinates 0, even when the name and the first number were
// readable, as in "face EXIT 240 y".
TEST(LayoutScript, HeaderLine) {
    const HeaderCase cases[] = {
        {"face EXIT 240 200\r\n", true, "EXIT", 240, 200},
        {"anything message -5 +7", true, "message", -5, 7},
        {"face EXIT 240\r\njbut A 2000 1 2", false, "", 0, 0},
        {"face EXIT 240 y", false, "", 0, 0},
        {"face EXIT 240 200 9", false, "", 0, 0},
        {"", false, "", 0, 0},
    };
    for (const HeaderCase& c : cases) {
        LayoutScript s = ReadLayoutScript(c.text);
        EXPECT_EQ(s.headerOk, c.ok) << c.text;
        EXPECT_EQ(s.face, c.face) << c.text;
        EXPECT_EQ(s.x, c.x) << c.text;
        EXPECT_EQ(s.y, c.y) << c.text;
        if (!c.ok) {
            // Stops before errors[0] is read from an empty list. The header's error must come
            // first, ahead of errors from the body.
            ASSERT_FALSE(s.errors.empty()) << c.text;
            EXPECT_EQ(s.errors[0].line, 1);
        }
    }
    // A broken header does not cost the body its controls.
    EXPECT_EQ(ReadLayoutScript("face EXIT 240\r\njbut A 2000 1 2").entries.size(), 1u);
}

// The message is searched for the keyword and the offending value 300, which is above the colour
// limit of 255, so the rest of its wording can change freely.
TEST(LayoutScript, ErrorsNameTheKeywordAndTheFault) {
    LayoutScript s = ReadLayoutScript("face F 0 0\nstatic s 0 0 1 1 0 300 0\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0].line, 2);
    EXPECT_NE(s.errors[0].message.find("static"), std::string::npos);
    EXPECT_NE(s.errors[0].message.find("300"), std::string::npos);
}

}  // namespace
