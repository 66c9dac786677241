/*
 * Carries a game offer between two players through a pair of modal dialogs. Both send their
 * messages with SendNet and finish through EndOnce, whose result code tells how the offer ended. A
 * dialog can be ended by a button or by a message, so each message handler lets the base class act
 * first and then checks HasEnded. m_answering is set while a nested box is open, because messages
 * still arrive during its modal loop.
 */
#include "net/offer_dialogs.h"

// ---- an offer has arrived -------------------------------------------------------------

CNetNewDlg::CNetNewDlg(const std::string& offerer, const plat::Point* origin, NetSocketHolder* holder,
                       std::vector<std::string>* players, plat::Window* parent)
    : CNetDialog("net_new", holder, players, origin, parent), m_strOfferer(offerer) {}

bool CNetNewDlg::OnInitDialog() {
    const bool focusFirst = CNetDialog::OnInitDialog();
    SetStaticText("msg", m_strOfferer);
    return focusFirst;
}

bool CNetNewDlg::Decline() {
    SendNet(MSG_DECLINE, m_strOfferer);
    EndOnce(2);
    return true;
}

bool CNetNewDlg::OnButton(const std::string& name, unsigned /*id*/) {
    if (name == "NET_ACCEPT") {
        SendNet(MSG_ACCEPT, m_strOfferer);
        EndOnce(IDNET_ACCEPTED);
        return true;
    }
    if (name == "DONT_ACCEPT" || name == "NETNEW_CANCEL") return Decline();
    return false;
}

void CNetNewDlg::OnNetMessage(CMessage& message) {
    CNetDialog::OnNetMessage(message);
    // Only a withdrawal by this very offerer counts. A second one arriving while the box below is
    // open is dropped, or it would open another box on top.
    if (HasEnded() || m_answering || message.m_nType != MSG_WITHDRAW || message.m_strFrom != m_strOfferer)
        return;
    m_answering = true;
    ShowNetError(m_strOfferer + " change one mind");
    m_answering = false;
    if (HasEnded()) return;  // the connection broke under the box
    SendNet(MSG_WITHDRAW, "");
    EndOnce(IDNET_WITHDRAWN);
}

// ---- our offer waits ------------------------------------------------------------------

CNetOfferDlg::CNetOfferDlg(const std::string& opponent, NetSocketHolder* holder,
                           std::vector<std::string>* players, const plat::Point* origin, plat::Window* parent)
    : CNetDialog("net_error", holder, players, origin, parent), m_strOpponent(opponent) {}

bool CNetOfferDlg::OnInitDialog() {
    const bool focusFirst = CNetDialog::OnInitDialog();
    SetStaticText("msg", "Please wait for opponent.");
    // With no opponent named, this only announces that the player is waiting, and the MSG_OFFER
    // case below then accepts the first offer from anyone.
    if (m_strOpponent.empty())
        SendNet(MSG_WAITING, "");
    else
        SendNet(MSG_OFFER, m_strOpponent);
    return focusFirst;
}

bool CNetOfferDlg::Withdraw() {
    SendNet(MSG_WITHDRAW, m_strOpponent);
    EndOnce(2);
    return true;
}

bool CNetOfferDlg::OnButton(const std::string& name, unsigned /*id*/) {
    if (name == "NETMSG_OK") return Withdraw();
    return false;
}

void CNetOfferDlg::OnNetMessage(CMessage& message) {
    CNetDialog::OnNetMessage(message);
    if (HasEnded() || m_answering || message.m_strTo != m_strName) return;
    switch (message.m_nType) {
        case MSG_ACCEPT:
            // An acceptance from anybody but the player we asked is ignored and the wait goes on.
            if (message.m_strFrom == m_strOpponent) EndOnce(IDNET_AGREED);
            break;
        case MSG_DECLINE: {
            plat::Window* over = BoxParent();
            CSkinDialog box("dnt_agree", &FaceOrigin(), over, false, 1);
            // The box runs its own loop, so an acceptance or offer delivered meanwhile must not
            // end this dialog with a different result.
            m_answering = true;
            box.DoModal();
            m_answering = false;
            if (HasEnded()) return;  // the connection broke under the box
            SendNet(MSG_DECLINE, "");
            EndOnce(2);
            break;
        }
        case MSG_OFFER:
            // Our opponent's offer crossing ours, or any offer while we wait for one.
            // Someone else's offer does not take us away from the player we asked.
            if (!m_strOpponent.empty() && message.m_strFrom != m_strOpponent) {
                // The refusal goes to the sender alone; our own offer stays open and the dialog
                // keeps waiting.
                CMessage no;
                no.Set(MSG_DECLINE, m_strName.c_str(), message.m_strFrom.c_str(), nullptr, -1);
                if (CNetSocket* socket = Socket()) socket->Send(no);
                break;
            }
            // Stored before the answer is sent, since after a wait for anyone this is the only
            // place Opponent() gets its name from.
            m_strOpponent = message.m_strFrom;
            SendNet(MSG_ACCEPT, m_strOpponent);
            EndOnce(IDNET_ACCEPTED);
            break;
        default:
            break;
    }
}
