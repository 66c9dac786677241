#pragma once
// What the connection hands its messages to. The network dialog bound to
// the socket receives first, then the document; each may end the connection
// (delete the socket) from inside its handler.

class CMessage;

// A network dialog as the socket sees it.
class NetDialogSink {
public:
    virtual void OnNetMessage(CMessage& message) = 0;
    // The connection has ended (the server closed it or it broke).
    virtual void NotifyConnectionBroken() = 0;

protected:
    ~NetDialogSink() = default;
};

// The document's network game flow as the socket sees it.
class NetDocumentSink {
public:
    virtual void OnNetMessage(CMessage& message) = 0;
    // The connection has ended while no network dialog was bound.
    virtual void Disconnect() = 0;

protected:
    ~NetDocumentSink() = default;
};
