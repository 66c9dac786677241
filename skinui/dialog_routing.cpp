/*
 * Two functions without state: ClassifyCommand sorts a command by its notification code and id,
 * and RouteButtonClick turns a button's facts into an action and a result.
 */
#include "skinui/dialog_routing.h"

CommandPath ClassifyCommand(int id, int code, bool fromOwnButton) {
    if (code != 0) return CommandPath::Framework;
    if (id == kIdCancel) return CommandPath::CancelHook;
    if (id == kIdOk) return CommandPath::OkHook;
    // Both ends count as buttons: 2000 and 2100 pass, 2101 does not.
    if (id < kFirstButtonCommand || id > kLastButtonCommand) return CommandPath::Framework;
    return fromOwnButton ? CommandPath::Button : CommandPath::NotAButton;
}

ClickOutcome RouteButtonClick(const ButtonFacts& button) {
    if (button.state == -1) {
        // "OK" is looked for first, so a name holding both words ends with 1.
        if (button.name.find("OK") != std::string_view::npos) return {ClickAction::EndDialog, kIdOk};
        if (button.name.find("CANCEL") != std::string_view::npos) return {ClickAction::EndDialog, kIdCancel};
        return {ClickAction::OfferToSelectors, button.id};
    }
    // Push buttons have returned above, so the disabled look only holds back radio buttons and
    // check boxes.
    if (button.disabledLook) return {ClickAction::Nothing, 0};
    if (button.style == "radio") return {ClickAction::SwitchRadioOn, 0};
    if (button.style == "check") return {ClickAction::ToggleCheck, 0};
    return {ClickAction::Nothing, 0};
}
