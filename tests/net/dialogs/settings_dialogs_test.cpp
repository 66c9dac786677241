// The dialogs that keep the network identity in the settings: the account, the
// server list and the network options.
#include <gtest/gtest.h>

#include <functional>

#include "net/account_dlg.h"
#include "net/net_options_dlg.h"
#include "net/server_list_dlg.h"
#include "skinui/list_item_text.h"
#include "tests/net/dialogs/net_dialog_fixture.h"

namespace nettest {
namespace {

using AccountDlgTest = NetDialogTest;

// Plays the user in the three settings dialogs and checks what each hands back or writes to the
// settings. A step is queued first, DoModal then runs it, and the results are compared once the
// dialog has closed; a Result of -1 inside a step means the dialog is still open. The account
// dialog returns its name and password through methods, while the server list and the options are
// checked through the settings object of the fixture. Within one test that object keeps its values
// from dialog to dialog, so the order of the cases matters there.
TEST_F(AccountDlgTest, EndsOnlyWhenBothPasswordsAgreeAndAreNotEmpty) {
    struct Case {
        const char* what;
        std::u32string pass1, pass2;
        bool accepted;
    } cases[] = {
        {"equal", U"s3cret", U"s3cret", true},    {"different", U"s3cret", U"s3creT", false},
        {"both empty", U"", U"", false},          {"second empty", U"abc", U"", false},
        {"Cyrillic", U"пароль", U"пароль", true},
    };
    for (const Case& c : cases) {
        CAccountDlg dialog("anna", &origin, main);
        std::string nameShown;
        int afterOk = 0, afterEnter = 0;
        backend.Script([&] {
            nameShown = EditText(dialog, "NAME");
            // Typing adds to the name already in the edit, so anna becomes anna2.
            Type(dialog, "NAME", U"2");
            Type(dialog, "PASS1", c.pass1);
            Type(dialog, "PASS2", c.pass2);
            Shot("account");
            ClickButton(dialog, "NETMSG_OK");
            afterOk = dialog.Result();
            // An accepted pair has ended the dialog, and the rest of the step needs it open.
            if (afterOk != -1) return;
            // Enter on the dialog tries the same check, then Cancel.
            dialog.SetFocus();
            Press(plat::key::Return);
            afterEnter = dialog.Result();
            ClickButton(dialog, "NET_CANCEL");
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(nameShown, "anna");
        EXPECT_EQ(result, c.accepted ? 1 : 2) << c.what;
        EXPECT_EQ(afterOk, c.accepted ? 1 : -1) << c.what;
        if (c.accepted) {
            EXPECT_EQ(dialog.Name(), "anna2");
            // The edits take code points and the password comes back as UTF-8: the six Cyrillic
            // letters give twelve bytes.
            EXPECT_EQ(dialog.Password(), EncodeUtf8(c.pass1));
        } else {
            // Enter is refused just as the button was, so the dialog is still there for Cancel,
            // which gives the 2 checked above.
            EXPECT_EQ(afterEnter, -1) << c.what;
        }
    }
}

TEST_F(AccountDlgTest, PasswordsAreShownMasked) {
    // Two different passwords of one length must look the same on the screen.
    std::vector<plat::Pixel> shots[2];
    const std::u32string texts[2] = {U"abcdef", U"WXYZ12"};
    for (int i = 0; i < 2; ++i) {
        CAccountDlg dialog("", &origin, main);
        backend.Script([&] {
            for (const char* edit : {"PASS1", "PASS2"}) Type(dialog, edit, texts[i]);
            // Moving the focus away keeps the caret, and its blinking, out of the pixels that are
            // compared.
            main->SetFocus();  // no caret in either picture
            desktop.PaintAndPresent();
            for (const auto& e : dialog.Edits()) {
                if (e->GetName() == "NAME") continue;
                const plat::Rect r = e->GetRect();
                // The edit's rectangle is relative to the dialog, while the screen is read in
                // desktop coordinates.
                const plat::Point at = dialog.ToDesktop({r.left, r.top});
                for (int y = 0; y < r.Height(); ++y)
                    for (int x = 0; x < r.Width(); ++x)
                        shots[i].push_back(backend.ScreenSurface().At(at.x + x, at.y + y));
            }
            Press(plat::key::Escape);
        });
        EXPECT_EQ(dialog.DoModal(), 2);
    }
    // Two empty pictures would be equal as well and prove nothing.
    ASSERT_FALSE(shots[0].empty());
    EXPECT_EQ(shots[0], shots[1]);
    // ...and not as empty edits: something is drawn for the characters.
    std::size_t distinct = 0;
    // Counts the pixels that differ from the top left one of the first edit. A blank edit would
    // give hardly any, so more than 20 shows that mask characters were drawn.
    for (plat::Pixel p : shots[0]) distinct += p != shots[0][0];
    EXPECT_GT(distinct, 20u);
}

using ServerListDlgTest = NetDialogTest;

TEST_F(ServerListDlgTest, DeleteTheMiddleAndUseTheLast) {
    settings.WriteInt("numservers", 3);
    // Names are stored with two spaces at the end. They stay in the settings, but ChosenServer
    // returns the name without them.
    settings.WriteString("server0", "alpha.example  ");
    settings.WriteString("server1", "beta.example  ");
    settings.WriteString("server2", "10.0.0.7  ");
    CServerListDlg dialog(settings, &origin, main);
    int shownCount = 0;
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes().at(0);
        shownCount = list.Count();
        list.SetCurSel(1);
        Shot("servlist");
        ClickButton(dialog, "DEL");
        list.SetCurSel(1);
        ClickButton(dialog, "USE");
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(shownCount, 3);
    EXPECT_EQ(dialog.ChosenServer(), "10.0.0.7");
    EXPECT_EQ(settings.GetInt("numservers", -1), 2);
    EXPECT_EQ(settings.GetString("server0", ""), "alpha.example  ");
    // The remaining names are written again from 0, which closes the gap that beta.example left.
    EXPECT_EQ(settings.GetString("server1", ""), "10.0.0.7  ");
    // Past the new count the old value stays, unread.
    EXPECT_EQ(settings.GetString("server2", ""), "10.0.0.7  ");
}

// One session goes through each way a name can be kept or lost: Enter in the edit keeps it, a
// click on another button drops it, USE saves the list even with nothing selected, and SERVCANCEL
// leaves the last save as it is. The single saved server at the end is the sum of these.
TEST_F(ServerListDlgTest, AddRenameAndTheKeysThatKeepItOpen) {
    CServerListDlg dialog(settings, &origin, main);
    bool openAfterEnter = false, openAfterUseWithoutSelection = false;
    backend.Script([&] {
        CSkinListBox& list = *dialog.ListBoxes().at(0);
        ClickButton(dialog, "ADD");
        // Typing goes to whatever has the focus, so the edit must be open before the text is sent.
        ASSERT_NE(list.InPlaceEdit(), nullptr);
        TypeHere(U"host.one");
        Press(plat::key::Return);  // keeps the typed name
        EXPECT_EQ(list.InPlaceEdit(), nullptr);
        // Enter and Ctrl+Break on the dialog itself do nothing.
        dialog.SetFocus();
        Press(plat::key::Return);
        Press(plat::key::Cancel, plat::kModCtrl);
        openAfterEnter = dialog.Result() == -1;
        // A rename whose text a button click drops.
        list.SetCurSel(0);
        ClickButton(dialog, "REN");
        ASSERT_NE(list.InPlaceEdit(), nullptr);
        TypeHere(U"lost");
        // With a row selected USE would choose that server and end the dialog, as in the test
        // above.
        list.SetCurSel(-1);
        ClickButton(dialog, "USE");  // nothing selected: saved, still open
        openAfterUseWithoutSelection = dialog.Result() == -1;
        EXPECT_EQ(list.InPlaceEdit(), nullptr);
        ClickButton(dialog, "ADD");
        // The list was saved by USE with one server, so the count stays 1 although a second row
        // was begun.
        ClickButton(dialog, "SERVCANCEL");  // this add is not saved
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterUseWithoutSelection);
    EXPECT_EQ(settings.GetInt("numservers", -1), 1);
    EXPECT_EQ(settings.GetString("server0", ""), "host.one  ");

    // The next run shows what was saved; Escape cancels.
    CServerListDlg again(settings, &origin, main);
    std::string first;
    backend.Script([&] {
        // The list shows the name as it is stored, with both spaces.
        first = again.ListBoxes().at(0)->GetText(0);
        Press(plat::key::Escape);
    });
    EXPECT_EQ(again.DoModal(), 2);
    EXPECT_EQ(first, "host.one  ");
}

using NetOptionsDlgTest = NetDialogTest;

// The stored mode is matched with letter case, so radio_rand falls back to 2002 just as an absent
// mode does. The edit called RATING holds the player's name and the one called OPPONENT the
// rating.
TEST_F(NetOptionsDlgTest, ShowsTheStoredModeNameAndRating) {
    settings.WriteInt("rating_anna", 14);
    struct Case {
        const char* stored;  // null: nothing stored
        int checked;
    } cases[] = {{nullptr, 2002},
                 {"RADIO_RAND", 2000},
                 {"RADIO_WAIT", 2001},
                 {"RADIO_SELECT", 2002},
                 {"radio_rand", 2002}};
    for (const Case& c : cases) {
        // The case with nothing stored has to come first, because a mode written here stays for
        // the cases after it.
        if (c.stored) settings.WriteString("netmode", c.stored);
        CNetOptionsDlg dialog(settings, &origin, main);
        int checked = 0;
        std::string name, rating, otherRating;
        backend.Script([&] {
            checked = dialog.GetCheckedRadioId();
            name = EditText(dialog, "RATING");
            rating = EditText(dialog, "OPPONENT");
            dialog.SetEditText("RATING", "anna");
            // RESET looks up the rating under the name now in the edit: anna leads to rating_anna,
            // which is 14. Before that, Your_Name has no rating and shows 0.
            ClickButton(dialog, "RESET");
            otherRating = EditText(dialog, "OPPONENT");
            Shot("netoptions");
            ClickButton(dialog, "SCANCEL");
        });
        EXPECT_EQ(dialog.DoModal(), 2);
        EXPECT_EQ(checked, c.checked) << (c.stored ? c.stored : "none");
        EXPECT_EQ(name, "Your_Name");
        EXPECT_EQ(rating, "0");
        EXPECT_EQ(otherRating, "14");
    }
    // The name anna was typed in each pass, but SCANCEL wrote none of it.
    EXPECT_EQ(settings.GetString("netip\\name", "unset"), "unset");
}

// The Cancel button, Escape and Enter on the dialog all close it and drop the changes; SOK alone
// writes them. The defaults "unset" and 99 are values the dialog was not given, so reading them
// back shows that the key was never written.
TEST_F(NetOptionsDlgTest, WritesOnlyOnOk) {
    settings.WriteInt("rating_boris", -6);
    const std::function<void(CNetOptionsDlg&)> closers[] = {
        [&](CNetOptionsDlg& d) { ClickButton(d, "SCANCEL"); },
        [&](CNetOptionsDlg&) { Press(plat::key::Escape); },
        [&](CNetOptionsDlg& d) {
            d.SetFocus();
            Press(plat::key::Return);
        },
    };
    for (const auto& close : closers) {
        CNetOptionsDlg dialog(settings, &origin, main);
        backend.Script([&] {
            ClickButton(dialog, "RADIO_RAND");
            dialog.SetEditText("RATING", "boris");
            close(dialog);
        });
        dialog.DoModal();
        EXPECT_EQ(settings.GetString("netmode", "unset"), "unset");
        EXPECT_EQ(settings.GetString("netip\\name", "unset"), "unset");
        EXPECT_EQ(settings.GetInt("netopponent", 99), 99);
    }
    CNetOptionsDlg dialog(settings, &origin, main);
    backend.Script([&] {
        ClickButton(dialog, "RADIO_WAIT");
        dialog.SetEditText("RATING", "boris");
        // Brings the stored -6 of boris into the dialog, which SOK then writes as netopponent.
        ClickButton(dialog, "RESET");
        ClickButton(dialog, "SOK");
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(settings.GetString("netmode", ""), "RADIO_WAIT");
    EXPECT_EQ(settings.GetString("netip\\name", ""), "boris");
    EXPECT_EQ(settings.GetInt("netopponent", 99), -6);
}

// Leading blanks and one sign are taken, reading stops at the first character that is no digit,
// and a text without digits gives 0. Numbers too large for an int stop at its limits: 99999999999
// gives 2147483647. The lower limit is written as a subtraction because 2147483648 itself does not
// fit an int.
TEST(NetOptions, LeadingIntegerReadsAsACProgramWould) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"+3", 3},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingInteger(text), value) << text;
}

}  // namespace
}  // namespace nettest
