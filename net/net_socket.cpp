#include "net/net_socket.h"

#include <utility>
#include <vector>

#include "net/notice_queue.h"
#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_encoder.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/message_box.h"

// Everything a receive pass touches. Handlers on the stack hold it, so a
// socket deleted from inside one of them leaves it alive until they return;
// owner is null from then on and the passes stop.
struct CNetSocket::Core {
    CNetSocket* owner = nullptr;
    NetSocketOptions options;
    plat::TcpClient client;
    plat::WireDecoder decoder;
    int pollHook = 0;
    // Until a connection is made there is nothing to read and nothing to notice.
    bool ended = true;         // no more bytes will arrive
    bool closeNoticed = true;  // the close notice has gone out
    std::string error;

    explicit Core(NetSocketOptions o) : options(std::move(o)), decoder(options.limits) {}

    void Unhook() {
        if (pollHook && options.desktop) options.desktop->RemovePollHook(pollHook);
        pollHook = 0;
    }

    // The box is modal and its loop services this socket: a notice that arrives while one is
    // open waits for it, and the same notice is not stacked.
    void ShowNotice(const std::string& text) {
        notices.Post(text, [this](const std::string& notice) {
            if (options.showNotice) {
                options.showNotice(notice);
            } else if (options.desktop) {
                plat::ShowMessageBox(*options.desktop, notice, "Korvendal");
            }
        });
    }
    NoticeQueue notices;

    static void Pass(const std::shared_ptr<Core>& self);
    static void Dispatch(const std::shared_ptr<Core>& self, CMessage& message);
    static void NoticeClose(const std::shared_ptr<Core>& self);
};

void CNetSocket::Core::Dispatch(const std::shared_ptr<Core>& self, CMessage& message) {
    if (message.m_nType == MSG_SERVER_TEST) self->ShowNotice("Server test");
    // The binding is read afresh at each step: a handler may rebind or delete the socket.
    if (!self->owner) return;
    if (NetDialogSink* dialog = self->owner->m_pDialog) dialog->OnNetMessage(message);
    if (!self->owner) return;
    if (NetDocumentSink* doc = self->owner->m_pDoc) doc->OnNetMessage(message);
}

void CNetSocket::Core::NoticeClose(const std::shared_ptr<Core>& self) {
    self->closeNoticed = true;
    self->Unhook();
    if (NetDialogSink* dialog = self->owner->m_pDialog) {
        dialog->NotifyConnectionBroken();
    } else if (NetDocumentSink* doc = self->owner->m_pDoc) {
        doc->Disconnect();
    }
}

void CNetSocket::Core::Pass(const std::shared_ptr<Core>& self) {
    Core& core = *self;
    if (!core.owner || core.closeNoticed) return;
    if (!core.ended) {
        std::vector<std::uint8_t> received;
        const bool open = core.client.Service(received);
        core.decoder.Feed(received);
        if (!open) {
            core.ended = true;
            core.error = core.client.Error();
        }
    }
    // Every whole message first, in order; a nested pass (from a handler's
    // modal loop) takes the ones after it from the same decoder.
    while (core.owner) {
        plat::WireMessage wire;
        const plat::DecodeStatus status = core.decoder.Next(wire);
        if (status == plat::DecodeStatus::Message) {
            CMessage message = CMessage::FromWire(std::move(wire));
            Dispatch(self, message);
            continue;
        }
        if (status == plat::DecodeStatus::Error && !core.ended) {
            // A malformed or oversized message: the stream cannot be trusted
            // past it, so the connection goes.
            core.client.Close();
            core.ended = true;
            core.error = "bad message from the server: " + core.decoder.ErrorText();
        }
        break;
    }
    // A message cut off by the end of the connection is dropped with it.
    if (core.owner && core.ended && !core.closeNoticed) NoticeClose(self);
}

CNetSocket::CNetSocket(NetDialogSink* dialog, NetSocketOptions options)
    : m_pDialog(dialog), m_core(std::make_shared<Core>(std::move(options))) {
    m_core->owner = this;
}

CNetSocket::~CNetSocket() {
    m_core->owner = nullptr;
    m_core->Unhook();
    m_core->client.Close();
}

bool CNetSocket::Connect(const char* host) {
    Core& core = *m_core;
    core.Unhook();
    core.client.Close();
    core.decoder = plat::WireDecoder(core.options.limits);
    core.ended = false;
    core.closeNoticed = false;
    core.error.clear();
    plat::Desktop* desktop = core.options.desktop;
    std::function<void()> paint;
    if (desktop) paint = [desktop] { desktop->PaintAndPresent(); };
    if (!core.client.Connect(host ? host : "", core.options.port, core.options.timeouts, paint)) {
        core.error = core.client.Error();
        core.ended = true;
        core.closeNoticed = true;  // never connected: nothing to notice
        return false;
    }
    if (desktop) {
        std::weak_ptr<Core> weak = m_core;
        core.pollHook = desktop->AddPollHook([weak] {
            if (auto self = weak.lock()) Core::Pass(self);
        });
    }
    return true;
}

bool CNetSocket::IsConnected() const {
    return m_core->client.IsOpen() && !m_core->ended;
}

bool CNetSocket::Send(const CMessage* message) {
    Core& core = *m_core;
    if (!message || !core.client.IsOpen() || core.ended) return false;
    return core.client.Send(plat::EncodeMessage(message->ToWire()));
}

void CNetSocket::Service() {
    // A copy: a handler may delete this socket, and m_core with it.
    const std::shared_ptr<Core> self = m_core;
    Core::Pass(self);
}

const std::string& CNetSocket::LastError() const {
    return m_core->error;
}
