#pragma once
// The two sides of a game offer: CNetNewDlg when an offer has arrived,
// CNetOfferDlg while our own offer waits for its answer.

#include <string>

#include "net/net_dialog.h"

// An offer from another player: accept (IDNET_ACCEPTED) or decline (2); the
// offerer may withdraw it meanwhile (IDNET_WITHDRAWN).
class CNetNewDlg : public CNetDialog {
public:
    CNetNewDlg(const std::string& offerer, const plat::Point* origin, NetSocketHolder* holder,
               std::vector<std::string>* players, plat::Window* parent);
    void OnNetMessage(CMessage& message) override;
    const std::string& Offerer() const { return m_strOfferer; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    // Enter and Escape decline, so that the offerer is not left waiting.
    bool OnOkCommand() override { return Decline(); }
    bool OnCancelCommand() override { return Decline(); }

private:
    bool Decline();

    std::string m_strOfferer;
};

// Our offer to the opponent (or, to nobody in particular, a wait for any
// offer): ends when the opponent accepts (IDNET_AGREED), when anyone declines
// (2), when the opponent's own offer crosses ours or an offer arrives while we
// wait for anyone (IDNET_ACCEPTED), or when the user withdraws it (2).
class CNetOfferDlg : public CNetDialog {
public:
    CNetOfferDlg(const std::string& opponent, NetSocketHolder* holder, std::vector<std::string>* players,
                 const plat::Point* origin, plat::Window* parent);
    void OnNetMessage(CMessage& message) override;
    // After IDNET_ACCEPTED: whom the game is with.
    const std::string& Opponent() const { return m_strOpponent; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    // Enter and Escape withdraw the offer, as the dialog's button does.
    bool OnOkCommand() override { return Withdraw(); }
    bool OnCancelCommand() override { return Withdraw(); }

private:
    bool Withdraw();

    std::string m_strOpponent;
};
