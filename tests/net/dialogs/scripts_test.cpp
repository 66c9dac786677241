// Every script of the network dialogs builds from the program's resources
// with the controls the dialogs look up, their faces and button pictures present.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/net/dialogs/net_dialog_fixture.h"

namespace nettest {
namespace {

// Collects the complaints of the dialog and image code while each network script is built, shown
// and closed, and compares the controls found with a table. The notice hooks are static and
// outlast a dialog, so Record writes to one shared list, which the test clears before each script.
// The hooks have to be set before the first dialog is made and taken off after the last.
std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}
void Record(const std::string& text) {
    Notices().push_back(text);
}

using ScriptsTest = NetDialogTest;

// A row holds what the dialogs rely on: button names with their ids, edit names in order, and the
// number of statics and list boxes. The ids are spelled out because they do not follow from the
// position: the two buttons of registerdlg have 2004 and 2005.
TEST_F(ScriptsTest, EveryNetworkScriptBuildsWhole) {
    struct Case {
        const char* script;
        std::vector<std::pair<const char*, int>> buttons;
        std::vector<const char*> edits;
        std::vector<const char*> statics;
        int listBoxes;
    } cases[] = {
        {"net_error", {{"NETMSG_OK", 2000}}, {}, {"msg"}, 0},
        {"net_new", {{"NET_ACCEPT", 2000}, {"DONT_ACCEPT", 2001}, {"NETNEW_CANCEL", 2002}}, {}, {"msg"}, 0},
        {"send_message", {{"CLOSECANCEL", 2000}, {"SEND", 2001}, {"REPLY", 2002}}, {"EDIT1"}, {}, 0},
        {"dnt_agree", {{"NETMSG_OK", 2000}}, {}, {}, 0},
        {"net_agree", {{"NETMSG_OK", 2000}}, {}, {}, 0},
        {"netwait", {{"NETWAIT_CANCEL", 2000}}, {}, {}, 0},
        {"random", {{"NETWAIT_CANCEL", 2000}}, {}, {}, 0},
        {"players_list", {{"GAME", 2000}, {"PLAY_CANCEL", 2001}}, {}, {}, 1},
        {"net_ip", {{"SERV_LIST", 2004}, {"CONNECT", 2000}, {"NET_CANCEL", 2001}}, {"NAME", "IP1"}, {}, 0},
        {"registerdlg", {{"NETMSG_OK", 2004}, {"NET_CANCEL", 2005}}, {"NAME", "PASS1", "PASS2"}, {}, 0},
        {"servlist",
         {{"ADD", 2000}, {"DEL", 2001}, {"REN", 2002}, {"USE", 2003}, {"SERVCANCEL", 2004}},
         {},
         {},
         1},
        {"netoptions",
         {{"RADIO_RAND", 2000},
          {"RADIO_WAIT", 2001},
          {"RADIO_SELECT", 2002},
          {"RESET", 2004},
          {"SOK", 2005},
          {"SCANCEL", 2006}},
         {"RATING", "OPPONENT"},
         {},
         0},
    };
    CSkinDialog::SetNotice(Record);
    CSkinImage::SetMissingResourceNotice(Record);
    for (const Case& c : cases) {
        Notices().clear();
        CSkinDialog dialog(c.script, &origin, main, false, 1);
        ASSERT_TRUE(dialog.HasTemplate()) << c.script;
        backend.Script([&] {
            // The equal count catches a button the table does not name; the loop below catches one
            // that is absent or has another id.
            EXPECT_EQ(dialog.Buttons().size(), c.buttons.size()) << c.script;
            for (const auto& [name, id] : c.buttons) {
                const CSkinButton* b = dialog.FindButton(name, 0);
                // Has to stop the step here, as the next line reads through the pointer.
                ASSERT_NE(b, nullptr) << c.script << " " << name;
                EXPECT_EQ(b->GetId(), id) << c.script << " " << name;
            }
            EXPECT_EQ(dialog.Edits().size(), c.edits.size()) << c.script;
            // Bounded by both sizes, so that a wrong count is reported above without reading past
            // the end of the shorter list.
            for (std::size_t i = 0; i < c.edits.size() && i < dialog.Edits().size(); ++i)
                EXPECT_EQ(dialog.Edits()[i]->GetName(), c.edits[i]) << c.script;
            EXPECT_EQ(dialog.Statics().size(), c.statics.size()) << c.script;
            EXPECT_EQ(int(dialog.ListBoxes().size()), c.listBoxes) << c.script;
            // The whole face lies on the desktop.
            const plat::Rect r = dialog.TemplateRect();
            EXPECT_LE(r.right, 800) << c.script;
            EXPECT_LE(r.bottom, 600) << c.script;
            Press(plat::key::Escape);
        });
        EXPECT_EQ(dialog.DoModal(), 2) << c.script;
        EXPECT_TRUE(dialog.ScriptErrors().empty()) << c.script;
        // Checked after DoModal, so that whatever was reported while the dialog was built and
        // shown is in the list. The first notice is printed to name the culprit.
        EXPECT_TRUE(Notices().empty()) << c.script << ": " << (Notices().empty() ? "" : Notices()[0]);
    }
    // Later tests in the same process would otherwise go on reporting into this list.
    CSkinDialog::SetNotice(nullptr);
    CSkinImage::SetMissingResourceNotice(nullptr);
}

}  // namespace
}  // namespace nettest
