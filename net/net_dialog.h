#pragma once
// The base of the modal network dialogs. While one is open it, and not the
// document, receives what arrives on the connection: it binds itself to the
// document's socket for its lifetime, keeps the players list up to date and
// ends with IDNET_BROKEN when the connection breaks.

#include <memory>
#include <string>
#include <vector>

#include "net/net_sinks.h"
#include "net/net_socket.h"
#include "skinui/skin_dialog.h"

// The document owns the connection; dialogs reach it through the owner's address.
using NetSocketHolder = std::unique_ptr<CNetSocket>;

// Results of the network dialogs (besides 1 and 2).
constexpr int IDNET_BROKEN = kResultConnectionBroken;   // the socket has been deleted
constexpr int IDNET_ACCEPTED = kResultWeAccepted;       // this side accepted an offer
constexpr int IDNET_AGREED = kResultOpponentAccepted;   // the opponent accepted ours
constexpr int IDNET_WITHDRAWN = kResultOfferWithdrawn;  // the offerer withdrew
// The command a network dialog sends itself when its socket closes.
constexpr int ID_CONNECTION_BROKEN = 1013;

class CNetDialog : public CSkinDialog, public NetDialogSink {
public:
    // Binds the dialog to the socket, when there is one, and detaches the document.
    CNetDialog(const char* scriptName, NetSocketHolder* holder, std::vector<std::string>* players,
               const plat::Point* origin, plat::Window* parent);
    // Leaves holder and players for the subclass to set.
    CNetDialog(const char* scriptName, const plat::Point* origin, plat::Window* parent);
    // Unbinds; the caller gives the socket back to the document.
    ~CNetDialog() override;

    // MSG_LOGIN: the players list becomes the lines of everyone but us.
    void OnNetMessage(CMessage& message) override;
    void NotifyConnectionBroken() override;

    // A modal error box with text, at the face's origin over the main window.
    void ShowNetError(const std::string& text);

    std::string m_strName;     // own network name, set before the dialog runs
    std::string m_strPartner;  // partner named by a partner-finding service (never set here)
    std::vector<std::string>* m_pPlayers = nullptr;
    NetSocketHolder* m_ppSocket = nullptr;

protected:
    bool OnCommand(const plat::Command& command) override;
    // Deletes the socket, tells the user, ends with IDNET_BROKEN.
    virtual void OnConnectionBroken();

    CNetSocket* Socket() const { return m_ppSocket ? m_ppSocket->get() : nullptr; }
    // Sends a message without data from the own name; nothing without a socket.
    void SendNet(int type, const std::string& to);
    // Ends the dialog unless it has ended already: a nested box may have seen
    // the connection break, and its result must stand.
    bool EndOnce(int result);
    bool HasEnded() const { return Result() != -1; }
    // The window the error boxes stand over: the main window, else the parent.
    plat::Window* BoxParent() const;
    const plat::Point& FaceOrigin() const { return m_faceOrigin; }
    plat::Window* ParentWindow() const { return m_parent; }

    // Set while an answer's own box is open: messages that arrive meanwhile
    // must not start a second answer.
    bool m_answering = false;

private:
    plat::Point m_faceOrigin;
    plat::Window* m_parent = nullptr;
};

// The plain error box of network play: a text and NETMSG_OK (result 1).
class CNetErrorDlg : public CSkinDialog {
public:
    CNetErrorDlg(const std::string& text, const plat::Point* origin, plat::Window* parent);
    const std::string& Message() const { return m_strText; }

protected:
    bool OnInitDialog() override;

private:
    std::string m_strText;
};
