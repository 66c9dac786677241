// The search-limit and secondary-limit dialogs on their shipped pages: switching pages shows
// the stored texts, OK takes the page shown and the edits, the presets go in at once.
#include <gtest/gtest.h>

#include "app/dialogs/search_limit_dlg.h"
#include "app/dialogs/secondary_limit_dlg.h"
#include "tests/app/options_dialogs/dialog_driver.h"

namespace optdlg {
namespace {

// Runs the limit dialogs modally on text forms made by TextOf, while queued steps record what a
// page shows as a PageView and then click or type. The dialogs write through the pointers they are
// given, so the tests read the outcome from their own forms after DoModal, which returns 1 for OK
// and 2 for cancel. Steps are queued before DoModal, since it does not return until the dialog
// ends. What a step sees is collected in local variables and compared afterwards.
SearchLimitText TextOf(const SearchLimit& limit, bool secondary) {
    SearchLimitText text;
    text.FromLimit(limit, secondary);
    return text;
}

// What a page shows: its script, the radio switched on and the two edits.
struct PageView {
    std::string script;
    // The radio ids start at 2000 for the first page, so page 2 shows as 2002.
    int checked = 0;
    std::string ply, minutes;
    // Comparing whole views lets one check cover a complete sequence of pages, in order.
    bool operator==(const PageView&) const = default;
};
// Lets a failed comparison print the views as readable text.
std::ostream& operator<<(std::ostream& out, const PageView& v) {
    return out << v.script << " radio " << v.checked << " PLY '" << v.ply << "' MINUTES '" << v.minutes
               << "'";
}

class LimitDialogs : public DialogDriver {
protected:
    // Which page script runs, told by its unit pictures (each page's are as wide as their
    // lettering) and by the OK button of the dialog.
    std::string PageScript() {
        // Asks for the top dialog on each call, so the same helper reads the secondary dialog
        // while that lies over the first one.
        CSkinDialog& d = Top();
        std::vector<int> widths;
        for (const auto& picture : d.ImageViews()) widths.push_back(picture->ClientRect().Width());
        // Widths alone are not enough: SEARCH3 and SECONDARY2 both have a single picture of 150,
        // and SEARCH4 and SECONDARY3 both have 70 and 60.
        const bool secondary = d.FindButton("SECONDARY_OK", 0) != nullptr;
        struct Page {
            bool secondary;
            std::vector<int> widths;
            const char* script;
        } pages[] = {
            {false, {120}, "SEARCH1"},      {false, {140}, "SEARCH2"}, {false, {150}, "SEARCH3"},
            {false, {70, 60}, "SEARCH4"},   {true, {}, "SECONDARY1"},  {true, {150}, "SECONDARY2"},
            {true, {70, 60}, "SECONDARY3"},
        };
        for (const Page& p : pages)
            if (p.secondary == secondary && p.widths == widths) return p.script;
        // A page that matches no row gives a name no test expects, so the comparison fails and
        // prints it.
        return "unknown";
    }
    PageView View() {
        return {PageScript(), Top().GetCheckedRadioId(), EditText("PLY"), EditText("MINUTES")};
    }
};

// A page switch fills PLY from the stored text and drops what was typed, and the pages share that
// one text. So the 2 plies show up as 2 on the seconds page and as 2 on the game page, until OK
// takes the 5 typed there.
TEST_F(LimitDialogs, PagesShowTheStoredTextsAndOnlyOkTakesWhatWasTyped) {
    SearchLimitText primary = TextOf({LIMIT_PLIES, 2, 0}, false);
    SearchLimitText secondary = TextOf({LIMIT_NONE, 0, 0}, true);
    std::vector<PageView> seen;
    CSearchLimitDlg dialog(top, &origin, &primary, &secondary);
    backend.Script([&] {
        seen.push_back(View());
        Shot("search1");
        TypeInto("PLY", "7");
    });
    backend.Script([&] {
        seen.push_back(View());
        ClickButton("RADIO_BUTT_2");
    });
    backend.Script([&] {
        seen.push_back(View());
        Shot("search2");
        ClickButton("RADIO_BUTT_3");
    });
    backend.Script([&] {
        seen.push_back(View());
        TypeInto("PLY", "5");
    });
    backend.Script([&] { ClickButton("SOK"); });
    EXPECT_EQ(dialog.DoModal(), 1);
    const std::vector<PageView> expected = {
        {"SEARCH1", 2000, "2", "<none>"},
        {"SEARCH1", 2000, "7", "<none>"},
        {"SEARCH2", 2001, "2", "<none>"},  // the stored 2, not the typed 7
        {"SEARCH3", 2002, "2", "<none>"},
    };
    EXPECT_EQ(seen, expected);
    // Still the page the dialog opened on, though it ended on page 2.
    EXPECT_EQ(dialog.OpeningPage(), 0);
    EXPECT_EQ(primary.page, 2);
    EXPECT_EQ(std::string(primary.text1), "5");
    // Starts with the old type, so the check shows that page 2 changes it to a game and puts the 5
    // in Value2.
    SearchLimit limit(LIMIT_PLIES, 2, 0);
    primary.ToLimit(&limit, false);
    EXPECT_EQ(limit.GetType(), LIMIT_GAME);
    EXPECT_EQ(limit.Value2(), 5);

    // A switch and a number typed, then cancel: the text form is as it was.
    SearchLimitText kept = TextOf({LIMIT_SECONDS, 60, 0}, false);
    CSearchLimitDlg cancelled(top, &origin, &kept, &secondary);
    backend.Script([&] { ClickButton("RADIO_BUTT_1"); });
    backend.Script([&] { TypeInto("PLY", "9"); });
    backend.Script([&] { ClickButton("SCANCEL"); });
    EXPECT_EQ(cancelled.DoModal(), 2);
    EXPECT_EQ(kept.page, 1);
    EXPECT_EQ(std::string(kept.text1), "60");
}

// A stored text has room for 19 characters. The two edits are taken separately: the 20 ones are
// refused and leave "40", while the 19 twos are accepted, and the dialog still ends with OK.
TEST_F(LimitDialogs, OkKeepsTheStoredTextWhenTheEditHoldsTwentyCharactersOrMore) {
    // Typing stops at the edit's width; a longer text can still be put there, and is refused.
    SearchLimitText primary = TextOf({LIMIT_TOURNAMENT, 40, 120}, false);
    SearchLimitText secondary;
    CSearchLimitDlg dialog(top, &origin, &primary, &secondary);
    backend.Script([&] {
        Top().SetEditText("PLY", std::string(20, '1'));
        Top().SetEditText("MINUTES", std::string(19, '2'));
        ClickButton("SOK");
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(std::string(primary.text1), "40");
    EXPECT_EQ(std::string(primary.text2), std::string(19, '2'));
}

// The secondary dialog runs on top of the limit dialog and edits its own form. Its OK ends only
// the inner dialog; the outer one shows its own texts again and needs its own OK.
TEST_F(LimitDialogs, MovesInMinutesOpensItsOwnPageWithTheSecondaryLimit) {
    SearchLimitText primary = TextOf({LIMIT_TOURNAMENT, 40, 120}, false);
    SearchLimitText secondary = TextOf({LIMIT_GAME, 0, 30}, true);
    std::vector<PageView> seen;
    bool secondaryModal = false;
    CSearchLimitDlg dialog(top, &origin, &primary, &secondary);
    backend.Script([&] {
        seen.push_back(View());
        Shot("search4");
        ClickButton("SECONDARY");
    });
    backend.Script([&] {
        // Recorded here because the inner dialog is gone by the time DoModal returns.
        secondaryModal = dynamic_cast<CSecondaryLimitDlg*>(desktop.ModalWindow()) != nullptr;
        seen.push_back(View());
        Shot("secondary2");
        ClickButton("RADIO_BUTT2_3");
    });
    backend.Script([&] {
        seen.push_back(View());
        Shot("secondary3");
        TypeInto("MINUTES", "15");
    });
    backend.Script([&] { ClickButton("SECONDARY_OK"); });
    // Back on the limit dialog, which stayed open.
    backend.Script([&] {
        seen.push_back(View());
        ClickButton("SOK");
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(secondaryModal);
    // In the third row the 30 was minutes per game and now stands in the moves edit, because both
    // pages read text1. MINUTES is empty there, since a game limit fills only text1.
    const std::vector<PageView> expected = {
        {"SEARCH4", 2003, "40", "120"},
        {"SECONDARY2", 2001, "30", "<none>"},
        {"SECONDARY3", 2002, "30", ""},
        {"SEARCH4", 2003, "40", "120"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(primary.page, 3);
    EXPECT_EQ(secondary.page, 2);
    EXPECT_EQ(std::string(secondary.text1), "30");
    EXPECT_EQ(std::string(secondary.text2), "15");
}

TEST_F(LimitDialogs, SecondaryOpensOnNoneForPlyAndSecondLimitsAndCancelKeepsIt) {
    const SearchLimit limits[] = {{LIMIT_PLIES, 5, 0}, {LIMIT_SECONDS, 30, 0}, {LIMIT_NONE, 0, 0}};
    for (const SearchLimit& limit : limits) {
        SearchLimitText secondary = TextOf(limit, true);
        // Kept to show that neither the page switch nor the typed 45 reaches the form on cancel.
        const SearchLimitText before = secondary;
        PageView shown;
        CSecondaryLimitDlg dialog(top, &origin, &secondary);
        backend.Script([&] {
            shown = View();
            Shot("secondary1");
            ClickButton("RADIO_BUTT2_2");
        });
        backend.Script([&] { TypeInto("PLY", "45"); });
        backend.Script([&] { ClickButton("SECONDARY_CANCEL"); });
        EXPECT_EQ(dialog.DoModal(), 2) << limit.GetType();
        EXPECT_EQ(shown, (PageView{"SECONDARY1", 2000, "<none>", "<none>"})) << limit.GetType();
        EXPECT_EQ(secondary.page, before.page);
        EXPECT_EQ(std::string(secondary.text1), std::string(before.text1));
    }
}

// No limit has page number 4 in the primary form, and no page is drawn for it. The dialog falls
// back to the plies page with an empty PLY, and OK then stores page 0.
TEST_F(LimitDialogs, APrimaryOfNoLimitOpensOnThePliesPage) {
    SearchLimitText primary = TextOf({LIMIT_NONE, 0, 0}, false);
    SearchLimitText secondary;
    PageView shown;
    CSearchLimitDlg dialog(top, &origin, &primary, &secondary);
    backend.Script([&] {
        shown = View();
        ClickButton("SOK");
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(shown, (PageView{"SEARCH1", 2000, "", "<none>"}));
    EXPECT_EQ(primary.page, 0);
}

// A preset writes the page and the texts straight into the caller's form, so even the GM row
// closed by cancel ends with page 2 and "100". The caller must therefore look at the result before
// using the form.
TEST_F(LimitDialogs, PresetsGoIntoTheTextFormAtOnceAndTheDialogStaysOpen) {
    struct Case {
        const char* preset;
        const char* closer;
        int result;
        int page;
        const char* text1;
    } cases[] = {
        {"GM", "SOK", 1, 2, "100"}, {"GM", "SCANCEL", 2, 2, "100"},  // the caller drops it with the rest
        {"EASY", "SOK", 1, 0, "1"}, {"MID", "SOK", 1, 0, "3"},
        {"HD", "SOK", 1, 1, "100"}, {"AICANCEL", "SOK", 1, 3, "40"},
    };
    for (const Case& c : cases) {
        // Starts on page 3 with "40", which the four presets that set a limit all change. The
        // AICANCEL row expects just these values back, so that button leaves the form as it was.
        SearchLimitText primary = TextOf({LIMIT_TOURNAMENT, 40, 120}, false);
        SearchLimitText secondary;
        PageView after;
        CSearchLimitDlg dialog(top, &origin, &primary, &secondary);
        backend.Script([&] { ClickButton("PRESETS"); });
        backend.Script([&] {
            EXPECT_EQ(Top().ScriptName(), "aipresets");
            Shot("aipresets");
            ClickButton(c.preset);
        });
        backend.Script([&] {
            after = View();
            ClickButton(c.closer);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.preset;
        EXPECT_EQ(primary.page, c.page) << c.preset;
        EXPECT_EQ(std::string(primary.text1), c.text1) << c.preset;
        // The dialog behind must redraw for the preset at once: GM gives page 2, so radio 2002 is
        // on.
        EXPECT_EQ(after.checked, 2000 + c.page) << c.preset;
        EXPECT_EQ(after.ply, c.text1) << c.preset;
    }
}

}  // namespace
}  // namespace optdlg
