#pragma once
// The connection to the game server. Every loop of the desktop services it
// (main, modal and the search's pump), so messages arrive whichever loop
// runs; each whole message goes to the bound dialog, then to the bound
// document. Handlers may run modal loops that receive further messages, and
// may delete the socket: the connection's state lives until the last
// handler on the stack has returned.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/message.h"
#include "net/message_types.h"
#include "net/net_sinks.h"
#include "platform/sock/tcp_client.h"
#include "platform/sock/wire_message.h"

namespace plat {
class Desktop;
}

struct NetSocketOptions {
    // The desktop whose loops service the socket (it must outlive the socket);
    // without one the owner calls Service().
    plat::Desktop* desktop = nullptr;
    std::uint16_t port = kNetServerPort;
    plat::ConnectTimeouts timeouts;
    plat::WireLimits limits = plat::kClientWireLimits;
    // Shows a notice such as "Server test" and returns when it is dismissed;
    // by default a message box on the desktop.
    std::function<void(const std::string&)> showNotice;
};

class CNetSocket {
public:
    explicit CNetSocket(NetDialogSink* dialog = nullptr, NetSocketOptions options = {});
    ~CNetSocket();
    CNetSocket(const CNetSocket&) = delete;
    CNetSocket& operator=(const CNetSocket&) = delete;

    // Connects to the host (an address or a name) on the options' port. The
    // window keeps painting meanwhile. False when it cannot: LastError() says why.
    bool Connect(const char* host);
    bool IsConnected() const;
    // Writes one message at once. Without a connection nothing happens (false).
    bool Send(const CMessage* message);
    bool Send(const CMessage& message) { return Send(&message); }
    // Reads what has arrived and hands out every whole message, then the
    // close notice once the connection has ended.
    void Service();
    const std::string& LastError() const;

    NetDialogSink* m_pDialog = nullptr;
    NetDocumentSink* m_pDoc = nullptr;

private:
    struct Core;
    std::shared_ptr<Core> m_core;
};
