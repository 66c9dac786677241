// The option dialogs' shipped layout scripts: every control the dialogs rely on, with its name,
// id and kind, on the face of its dialog, and one face for all pages of a dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/res/program_module.h"
#include "skinui/layout_script.h"
#include "skinui/skin_image.h"

namespace {

// Reads the layout scripts built into the program and holds them against a table of the controls
// the dialogs look up by name and id. Shipped fetches and parses a script, Controls turns its
// entries into sorted lines of text, and ImageSize supplies the picture sizes that a script leaves
// out. The test compares the complete list for each script and then works out a rectangle for each
// control to see that it lies on the face. Changing a name or an id in a script therefore means
// changing the table here.
LayoutScript Shipped(const std::string& name) {
    const auto bytes = plat::ProgramModule().Find("txt", name);
    // An assertion that returns is not possible in a function with a result, so a missing script
    // is reported here and parsed as empty text.
    EXPECT_TRUE(bytes) << name;
    return ReadLayoutScript(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
}

// Buttons and images have only a position in the script; their extent comes from the picture.
plat::Size ImageSize(const std::string& name) {
    CSkinImage image;
    image.LoadJpegResource(name.c_str());
    return image.GetSize();
}

// "check NAME id", "radio NAME id", "push NAME id", "edit NAME", "image NAME", sorted.
std::vector<std::string> Controls(const LayoutScript& script) {
    std::vector<std::string> out;
    for (const ScriptEntry& entry : script.entries) {
        // get_if gives null when the entry holds another kind, so the chain settles on the one
        // that is there. A button without a style counts as a push button.
        if (auto* b = std::get_if<ButtonSpec>(&entry.control))
            out.push_back((b->style.empty() ? "push" : b->style) + " " + b->name + " " +
                          std::to_string(b->id));
        else if (auto* e = std::get_if<EditSpec>(&entry.control))
            out.push_back("edit " + e->name);
        else if (auto* i = std::get_if<ImageSpec>(&entry.control))
            out.push_back("image " + i->name);
        else
            out.push_back("other line " + std::to_string(entry.line));
    }
    // Sorting makes the order of the lines in the script irrelevant.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The lists must match completely, so a control too many fails just as a missing one does.
TEST(ShippedScripts, HoldEveryControlOfTheOptionDialogs) {
    using V = std::vector<std::string>;
    const V prefButtons = {"push PREF_OK 2008", "push PREF_CANCEL 2009"};
    const V searchCommon = {
        "radio RADIO_BUTT_1 2000", "radio RADIO_BUTT_2 2001", "radio RADIO_BUTT_3 2002", "edit PLY",
        "push SOK 2005",           "push SCANCEL 2006",       "push PRESETS 2010"};
    const V secondaryCommon = {"radio RADIO_BUTT2_1 2000", "radio RADIO_BUTT2_2 2001",
                               "radio RADIO_BUTT2_3 2002", "push SECONDARY_OK 2003",
                               "push SECONDARY_CANCEL 2004"};
    // Takes the first list by value, so the common lists stay as they are for the next row.
    auto join = [](V a, const V& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* script;
        const char* face;  // shared by every page of one dialog
        V controls;
    } cases[] = {
        {"preferences", "PREFDLG",
         join({"check CHECK_BOX_1 2007", "check CHECK_BOX_2 2003", "check CHECK_BOX_3 2004",
               "check CHECK_BOX_4 2005", "check CHECK_BOX_5 2006"},
              prefButtons)},
        {"soundfx", "SOUNDDLG",
         join({"check CHECK_PIECE 2007", "check CHECK_SPEECH 2003", "check CHECK_MUSIC 2004", "edit FOLDER",
               "push PATH 2005"},
              prefButtons)},
        {"visualfx", "VISUALDLG",
         join({"check CHECK_BOX_1 2001", "check CHECK_BOX_2 2002", "check CHECK_BOX_3 2003",
               "check CHECK_BOX_4 2004", "check CHECK_BOX_5 2005"},
              prefButtons)},
        {"highlight", "HILIGHTDLG",
         join({"check CHECK_BOX_1 2001", "check CHECK_BOX_2 2002", "check CHECK_BOX_3 2004",
               "check CHECK_BOX_4 2005"},
              prefButtons)},
        {"SEARCH1", "SEARCHDLG", join(searchCommon, {"image ply"})},
        {"SEARCH2", "SEARCHDLG", join(searchCommon, {"image secpermov"})},
        {"SEARCH3", "SEARCHDLG", join(searchCommon, {"image minpergame"})},
        {"SEARCH4", "SEARCHDLG",
         join(searchCommon, {"radio RADIO_BUTT_4 2003", "edit MINUTES", "push SECONDARY 2004", "image moves",
                             "image minutes"})},
        {"SECONDARY1", "SECONDDLG", secondaryCommon},
        {"SECONDARY2", "SECONDDLG", join(secondaryCommon, {"edit PLY", "image MINPERGAME2"})},
        {"SECONDARY3", "SECONDDLG",
         join(secondaryCommon, {"edit PLY", "edit MINUTES", "image moves2", "image minutes2"})},
        {"aipresets",
         "PRESETDLG",
         {"push EASY 2000", "push MID 2001", "push HD 2002", "push GM 2003", "push AICANCEL 2004"}},
    };
    for (const Case& c : cases) {
        const LayoutScript script = Shipped(c.script);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(script.errors.empty()) << c.script << ": " << script.errors.front().message;
        EXPECT_EQ(script.face, c.face) << c.script;
        EXPECT_EQ(Controls(script), Sorted(c.controls)) << c.script;

        // Everything lies on the face; an edit's commands never pass for a button's.
        const plat::Size face = ImageSize(script.face);
        // Without a size for the face the checks below would mean nothing, so the test stops.
        ASSERT_GT(face.cx, 0) << c.script;
        const plat::Rect onFace{0, 0, face.cx, face.cy};
        for (const ScriptEntry& entry : script.entries) {
            plat::Rect rect;
            std::string what;
            if (auto* b = std::get_if<ButtonSpec>(&entry.control)) {
                // A button has two pictures, NAME and NAME_, drawn in the same place, so they must
                // be of equal size; either one then gives its rectangle.
                const plat::Size size = ImageSize(b->name + "_");
                EXPECT_EQ(ImageSize(b->name), size) << b->name;
                rect = plat::Rect::FromSize(b->x, b->y, size.cx, size.cy);
                what = b->name;
            } else if (auto* e = std::get_if<EditSpec>(&entry.control)) {
                rect = e->rect;
                what = e->name;
                // The ids from 2000 to 2100 are kept for buttons, both ends included.
                EXPECT_TRUE(e->id < 2000 || e->id > 2100) << c.script << " " << e->name;
            } else if (auto* i = std::get_if<ImageSpec>(&entry.control)) {
                const plat::Size size = ImageSize(i->name);
                rect = plat::Rect::FromSize(i->x, i->y, size.cx, size.cy);
                what = i->name;
            }
            // Also catches a picture that yields no size.
            EXPECT_GT(rect.Width(), 0) << c.script << " " << what;
            // Cutting a rectangle to the face changes it unless it lies wholly inside: on a face
            // 300 wide, one from 280 to 320 would come back as 280 to 300 and fail.
            EXPECT_EQ(rect.Intersect(onFace), rect) << c.script << " " << what << " lies off the face";
        }
    }
}

}  // namespace
