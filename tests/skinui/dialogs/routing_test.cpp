/*
 * Pins, as tables of inputs and results, what a button click or a command leads to.
 * RouteButtonClick picks an action and a number from a button's name, id, state, style and
 * disabled flag, while ClassifyCommand picks a path from an id, a code and a flag. Both take plain
 * values, so no window is needed.
 */
#include "skinui/dialog_routing.h"

#include <gtest/gtest.h>

namespace {

// The number beside the action is the dialog result, 1 or 2, when the name decides, and otherwise
// the button's own id, here 2042.
TEST(DialogRouting, PushButtonNamesDecideTheResult) {
    struct Case {
        const char* name;
        ClickOutcome expected;
    } cases[] = {
        {"OK_EXIT", {ClickAction::EndDialog, 1}},
        {"PREF_OK", {ClickAction::EndDialog, 1}},
        {"SKINOK", {ClickAction::EndDialog, 1}},
        {"BOOK", {ClickAction::EndDialog, 1}},  // any name holding the two letters
        {"CANCEL_EXIT", {ClickAction::EndDialog, 2}},
        {"PREF_CANCEL", {ClickAction::EndDialog, 2}},
        {"CLOSECANCEL", {ClickAction::EndDialog, 2}},
        {"OK_CANCEL", {ClickAction::EndDialog, 1}},  // "OK" is tested first
        {"CANCEL_OK", {ClickAction::EndDialog, 1}},
        {"ok_exit", {ClickAction::OfferToSelectors, 2042}},  // the words are upper case
        {"UP", {ClickAction::OfferToSelectors, 2042}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouteButtonClick({c.name, 2042, -1, "", false}), c.expected) << c.name;
}

// The name OK_RADIO holds "OK" on purpose: with state 0 or 1 the style decides, and the name must
// not end the dialog.
TEST(DialogRouting, TwoStateButtons) {
    struct Case {
        const char* style;
        bool disabled;
        ClickAction expected;
    } cases[] = {
        {"radio", false, ClickAction::SwitchRadioOn},
        {"check", false, ClickAction::ToggleCheck},
        {"radio", true, ClickAction::Nothing},
        {"check", true, ClickAction::Nothing},
        {"left", false, ClickAction::Nothing},  // navigation word on a two-state button
    };
    for (int state : {0, 1})
        for (const Case& c : cases)
            EXPECT_EQ(RouteButtonClick({"OK_RADIO", 2001, state, c.style, c.disabled}).action, c.expected)
                << c.style << " disabled=" << c.disabled << " state=" << state;
    // A disabled push button still ends the dialog.
    EXPECT_EQ(RouteButtonClick({"X", 2005, -1, "", true}), (ClickOutcome{ClickAction::OfferToSelectors, 2005}));
}

// The button range is 2000 to 2100 with both ends included; 1999 and 2101 go to the framework even
// with the flag set. A non-zero code also goes there, whatever the id.
TEST(DialogRouting, CommandPaths) {
    struct Case {
        int id;
        int code;
        bool own;
        CommandPath expected;
    } cases[] = {
        {1, 0, false, CommandPath::OkHook},
        {2, 0, false, CommandPath::CancelHook},
        {1999, 0, true, CommandPath::Framework},
        {2000, 0, true, CommandPath::Button},
        {2100, 0, true, CommandPath::Button},
        {2101, 0, true, CommandPath::Framework},
        {2000, 0, false, CommandPath::NotAButton},
        {2050, 0, false, CommandPath::NotAButton},
        {2000, 5, true, CommandPath::Framework},  // a double-click notification
        {1, 1, false, CommandPath::Framework},
        {1010, 0, false, CommandPath::Framework},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyCommand(c.id, c.code, c.own), c.expected) << c.id << "/" << c.code << " own=" << c.own;
}

}  // namespace
