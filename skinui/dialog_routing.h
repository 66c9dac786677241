#pragma once
// The rules by which a skinned dialog turns a command into a result: which
// hooks see it, what a push button's name means, and how radio buttons and
// check boxes change. Kept apart from the window so that they can be read (and
// tested) as the table they are.

#include <string_view>

#include "platform/wnd/message.h"

// Ids of the dialog manager's own commands.
using plat::kIdCancel;
using plat::kIdOk;
// Commands from script buttons; every one of them reaches the button hook.
constexpr int kFirstButtonCommand = 2000;
constexpr int kLastButtonCommand = 2100;
// Results that network dialogs end with; no script button may take them.
constexpr int kResultConnectionBroken = 1010;
constexpr int kResultWeAccepted = 1011;
constexpr int kResultOpponentAccepted = 1012;
constexpr int kResultOfferWithdrawn = 1014;
// The modal run of a dialog whose script is missing.
constexpr int kResultNoScript = -1;

// Where a command goes first. A notification code other than 0 (a double-click
// on a button, say) takes a command out of every range below.
enum class CommandPath {
    CancelHook,  // IDCANCEL: the subclass may keep the dialog open
    OkHook,      // IDOK: likewise
    Framework,   // outside the button range: the default handling
    NotAButton,  // in the range but sent by no button of the dialog: hook with "empty"
    Button,      // one of the dialog's buttons: hook with its name, then the rules below
};
CommandPath ClassifyCommand(int id, int code, bool fromOwnButton);

// What a click does once the button hook has declined it.
enum class ClickAction {
    EndDialog,         // with `result`
    OfferToSelectors,  // first scroll selector that takes the id ends the routing, else end with `result`
    SwitchRadioOn,     // this one on, every other radio button of the dialog off
    ToggleCheck,
    Nothing,  // a disabled check box or radio button
};
struct ClickOutcome {
    ClickAction action = ClickAction::Nothing;
    int result = 0;
    friend bool operator==(const ClickOutcome&, const ClickOutcome&) = default;
};

struct ButtonFacts {
    std::string_view name;
    int id = 0;
    int state = -1;  // -1 push button, 0 off, 1 on
    std::string_view style;
    bool disabledLook = false;
};
ClickOutcome RouteButtonClick(const ButtonFacts& button);
