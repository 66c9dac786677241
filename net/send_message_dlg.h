#pragma once
// A private message to the opponent. It binds itself to the socket without
// detaching the document, so everything that arrives still reaches the game;
// only a broken connection is the dialog's (IDNET_BROKEN).

#include <string>

#include "net/net_dialog.h"

class CSendMessageDlg : public CNetDialog {
public:
    // The caller passes no players list.
    CSendMessageDlg(NetSocketHolder* holder, std::vector<std::string>* players, const plat::Point* origin,
                    plat::Window* parent);
    // Everything goes on to the document.
    void OnNetMessage(CMessage&) override {}
    // After SEND (result 2001): the text typed.
    const std::string& Typed() const { return m_strText; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;

private:
    std::string m_strText;
};
