/*
 * Runs each network dialog as one blocking call: build it on the stack, fill in the names, go
 * modal, then copy the results out before it is destroyed. The socket holder and the players list
 * are handed over by address, so the dialog works on the caller's own objects.
 */
#include "app/dialogs/net_game_dialogs.h"

#include "net/net_ip_dlg.h"
#include "net/offer_dialogs.h"
#include "net/send_message_dlg.h"

int RunNetConnectDialog(CRegistryKey& settings, const NetDialogPlace& place, NetSocketHolder& socket,
                        std::vector<std::string>& players, std::string& name,
                        const NetSocketOptions* options) {
    CNetIpDlg dialog(settings, &socket, &players, &place.origin, place.parent);
    // Set before DoModal, because the dialog connects while it runs.
    if (options) dialog.SetSocketOptions(*options);
    const int result = dialog.DoModal();
    // Copied whatever the result, so the caller should check the result before relying on the
    // name.
    name = dialog.m_strName;
    return result;
}

int RunNetNewOfferDialog(const NetDialogPlace& place, const std::string& offerer, const std::string& ownName,
                         NetSocketHolder& socket, std::vector<std::string>& players) {
    CNetNewDlg dialog(offerer, &place.origin, &socket, &players, place.parent);
    dialog.m_strName = ownName;
    return dialog.DoModal();
}

int RunNetOfferDialog(const NetDialogPlace& place, std::string& opponent, const std::string& ownName,
                      NetSocketHolder& socket, std::vector<std::string>& players) {
    CNetOfferDlg dialog(opponent, &socket, &players, &place.origin, place.parent);
    dialog.m_strName = ownName;
    const int result = dialog.DoModal();
    // The opponent is both input and output: it seeds the dialog and is overwritten even after a
    // cancel.
    opponent = dialog.Opponent();
    return result;
}

int RunNetSendMessageDialog(const NetDialogPlace& place, const std::string& ownName, NetSocketHolder& socket,
                            std::string& text) {
    // The private message takes no players list.
    CSendMessageDlg dialog(&socket, nullptr, &place.origin, place.parent);
    dialog.m_strName = ownName;
    const int result = dialog.DoModal();
    // Also replaced on a cancel; only the result tells whether the message was sent.
    text = dialog.Typed();
    return result;
}
