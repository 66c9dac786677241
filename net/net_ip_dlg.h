#pragma once
// The connect dialog: the server's address and the player's name; it makes
// the connection, logs in, and ends with 1 once the server has accepted the
// log-in (its players list arrives). The document then takes the socket over.

#include <string>

#include "net/net_dialog.h"

class CRegistryKey;

class CNetIpDlg : public CNetDialog {
public:
    CNetIpDlg(CRegistryKey& settings, NetSocketHolder* holder, std::vector<std::string>* players,
              const plat::Point* origin, plat::Window* parent);

    // One connection attempt with what the edits hold.
    void Connect();
    // Stores the password for the name and sends the log-in.
    void Login(const std::string& name, const std::string& password);
    // Runs the account dialog preset with name; on its OK both strings take
    // what was typed there and the answer is true; otherwise both stay.
    bool AskAccount(std::string& name, std::string& password);

    void OnNetMessage(CMessage& message) override;

    // How the sockets this dialog makes connect (the desktop is filled in).
    void SetSocketOptions(NetSocketOptions options) { m_socketOptions = std::move(options); }
    const std::string& Address() const { return m_strAddress; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnOkCommand() override;
    bool OnCancelCommand() override;

private:
    void Cancel();
    // False (and the user told) for a name the server cannot take apart.
    bool CheckName(const std::string& name);
    void Write(bool ok, const char* what);

    CRegistryKey& m_settings;
    NetSocketOptions m_socketOptions;
    std::string m_strAddress;
    std::string m_strTypedName;
};

// The settings value that keeps the password of a name.
std::string PasswordValueName(const std::string& name);
