/*
 * Joins the game and the chat dialog in both directions: the dialog's requests are forwarded to
 * the game object, and the document's updates to the dialog. Neither class keeps chat state of its
 * own.
 */
#include "app/frame/chat_window_link.h"

#include "app/game/chess.h"
#include "net/chat_dlg.h"
#include "net/message.h"
#include "net/net_socket.h"
#include "platform/wnd/desktop.h"

const std::string& ChessChatDocument::GetNetName() const {
    return m_chess.GetNetName();
}

const std::string& ChessChatDocument::GetOpponent() const {
    return m_chess.GetOpponent();
}

void ChessChatDocument::Send(const CMessage& message) {
    // Without a connection there is no socket, and the message is dropped silently.
    if (CNetSocket* socket = m_chess.GetSocket()) socket->Send(message);
}

void ChessChatDocument::OfferGame(const std::string& name) {
    m_chess.OfferGame(name);
}

void ChessChatDocument::SendPrivateMessage(const std::string& name) {
    m_chess.SendPrivateMessage(name);
}

ChatWindowLink::ChatWindowLink(ChatDocument& document, plat::Point faceOrigin, plat::Window* parent,
                               const plat::ResourceModule* module)
    : m_dialog(std::make_unique<CChatDlg>(&document, &faceOrigin, parent, module)) {}

ChatWindowLink::~ChatWindowLink() {
    // Ownership passes to the desktop, which deletes the dialog later. A dialog that has no
    // desktop stays in m_dialog and is deleted at once with this object.
    if (plat::Desktop* desktop = m_dialog->GetDesktop()) desktop->DeleteLater(std::move(m_dialog));
}

void ChatWindowLink::AddChatLine(const std::string& from, const std::string& text) {
    m_dialog->AddChatLine(from, text);
}

void ChatWindowLink::SetPlayers(const std::vector<std::string>& players) {
    m_dialog->SetPlayers(players);
}

void ChatWindowLink::SetInfoText(const std::string& text) {
    m_dialog->SetInfoText(text);
}

void ChatWindowLink::Show(bool shown) {
    if (m_dialog->IsLive()) m_dialog->Show(shown);
}
